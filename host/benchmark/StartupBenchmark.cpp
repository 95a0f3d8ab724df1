// Prints how long the plug-in manager takes to find, register and start the plug-ins of the
// built installation, next to the time of merely loading and freeing the same libraries, and
// the wall time of a whole StartQiro run in the plug-ins window mode. Medians of N rounds.
// Usage: host_startup_benchmark.exe [rounds] [program folder]
// rounds: 1 to 1000 (default 10); anything else is named on standard error and ends with 2.

#include "HostProgram.h"
#include "Plugins.h"
#include "Win32Platform.h"
#include "qiro_tools/NumberArgument.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// Milliseconds on the performance counter's scale; only the difference between two calls means
// anything.
double nowMilliseconds()
{
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double median(std::vector<double> values)
{
    // An empty list gives 0. For an even count, the upper middle value is taken: 1, 2, 3, 9 gives
    // 3.
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::wstring defaultProgramFolder()
{
    // QIRO_PROGRAM_DIR_W is put after drive "Z:", and every '/' becomes '\'.
    std::wstring folder = L"Z:" QIRO_PROGRAM_DIR_W;
    std::replace(folder.begin(), folder.end(), L'/', L'\\');
    return folder;
}

double bootRegistry(const std::wstring& programFolder)
{
    host::Win32Environment environment;
    host::Win32ModuleLoader loader;
    host::Plugins plugins(environment, loader);
    // Only init through startAllPlugins is timed; stopping and clearing fall outside the
    // measurement.
    const double begin = nowMilliseconds();
    plugins.init(programFolder, GetCurrentThreadId(), L"", 0);
    plugins.findPluginModules(programFolder + L"\\bin_release", L"*.dll");
    plugins.loadPlugins();
    plugins.startAllPlugins();
    const double elapsed = nowMilliseconds() - begin;
    plugins.stopAllPlugins();
    plugins.clear();
    // A plug-in's quit lands in this thread's queue; drop it.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    return elapsed;
}

double loadAndFree(const std::vector<std::wstring>& paths)
{
    const double begin = nowMilliseconds();
    std::vector<HMODULE> modules;
    // Every library is loaded before any is freed. One that fails to load stays as nullptr and is
    // skipped when freeing.
    for (const auto& path : paths) modules.push_back(LoadLibraryW(path.c_str()));
    for (HMODULE module : modules) {
        if (module != nullptr) FreeLibrary(module);
    }
    return nowMilliseconds() - begin;
}

double runProgram(const std::wstring& programFolder)
{
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    // The snapshot path reaches the child through the environment variable. It is removed along
    // with the file once the run ends.
    const std::wstring snapshot = std::wstring(temporary) + L"qiro-benchmark.bmp";
    SetEnvironmentVariableW(host::demoSnapshotVariable, snapshot.c_str());
    std::wstring commandLine = L"\"" + programFolder + L"\\StartQiro.exe\" /pluginswindow";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES; // no standard handles: the run's report stays quiet
    PROCESS_INFORMATION process = {};
    const double begin = nowMilliseconds();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, programFolder.c_str(),
                        &startup, &process)) {
        return -1;
    }
    CloseHandle(process.hThread);
    // A run still going after 60 seconds is ended with exit code 99 and reported as -1.
    const bool ended = WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hProcess);
    SetEnvironmentVariableW(host::demoSnapshotVariable, nullptr);
    DeleteFileW(snapshot.c_str());
    // -1 marks a run that could not start or did not end in time; it still counts toward the
    // median.
    return ended ? nowMilliseconds() - begin : -1;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    constexpr const char* program = "host_startup_benchmark";
    constexpr long long maxRounds = 1000;
    int rounds = 10;
    if (argc > 1) {
        // Rounds outside 1 to 1000, or text that is not a whole number, end the program with the
        // usage exit code.
        const std::optional<long long> asked = qiro_tools::ReadWholeNumber(program, "rounds", argv[1], 1, maxRounds);
        if (!asked) return qiro_tools::usageExitCode;
        rounds = static_cast<int>(*asked);
    }
    // Only two arguments are taken, rounds and then the folder, so a third one is refused.
    if (argc > 3) {
        std::fprintf(stderr, "%s\n", qiro_tools::UnknownArgument(program, argv[3]).c_str());
        return qiro_tools::usageExitCode;
    }
    const std::wstring programFolder = argc > 2 ? argv[2] : defaultProgramFolder();

    host::Win32Environment environment;
    std::vector<std::wstring> paths;
    // The paths come from the environment's own listing, sorted by name, as in a plain run.
    for (const auto& name : environment.listFolder(programFolder + L"\\bin_release", L"*.dll")) {
        paths.push_back(programFolder + L"\\bin_release\\" + name);
    }

    std::vector<double> boots;
    std::vector<double> loads;
    std::vector<double> programs;
    for (int round = 0; round < rounds; ++round) {
        // Within each round, the plain load runs just before the boot, so both time the same
        // libraries one after the other.
        loads.push_back(loadAndFree(paths));
        boots.push_back(bootRegistry(programFolder));
    }
    // At most 5 whole-program runs, since each one starts a process and shows a window.
    const int programRounds = std::min(rounds, 5);
    for (int round = 0; round < programRounds; ++round) programs.push_back(runProgram(programFolder));

    const double load = median(loads);
    const double boot = median(boots);
    std::printf("Plug-in libraries: %zu in %ls\\bin_release, %d rounds\n", paths.size(), programFolder.c_str(), rounds);
    std::printf("  load and free only:              median %8.2f ms\n", load);
    // The ratio of boot time to plain load time, or 0 when the load took no time. For example, 12
    // ms against 4 ms prints 3.0 x.
    std::printf("  find, register and start:        median %8.2f ms (%.1f x)\n", boot, load > 0 ? boot / load : 0.0);
    std::printf("  whole StartQiro /pluginswindow:  median %8.2f ms (%d rounds, process and window included)\n",
                median(programs), programRounds);
    return 0;
}
