// StartQiro as a child process on a temporary installation made of test plug-ins.

#include "ChildProcess.h"
#include "HostProgram.h"
#include "UiThread.h"
#include "Win32Platform.h"
#include "qiro/ModuleVersion.h"
#include "qiro/Text.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Installation {
public:
    // Plug-in files copied into bin_release, or beside the program as *.plugin.
    explicit Installation(const std::vector<std::wstring>& plugins, bool asPluginFiles = false)
    {
        copy(qiro_test::programDirectory() + L"\\StartQiro.exe", folder_.file(L"StartQiro.exe"));
        if (!asPluginFiles) CreateDirectoryW(folder_.file(L"bin_release").c_str(), nullptr);
        for (const std::wstring& plugin : plugins) {
            const std::wstring target = asPluginFiles ? folder_.file(plugin.substr(0, plugin.size() - 4) + L".plugin")
                                                      : folder_.file(L"bin_release\\" + plugin);
            copy(qiro_test::fixturePath(L"host\\" + plugin), target);
        }
    }

    // Runs the program with the arguments; -1 when it did not start or end within the time limit.
    // Its standard output goes to the file "output.txt" of the installation.
    int run(const std::wstring& arguments, DWORD waitMilliseconds = 60000)
    {
        SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
        const host::FileHandle output(CreateFileW(file(L"output.txt").c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                                  &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        host_test::ChildProcess program(commandLine(arguments), folder_.path(), output ? output.get() : nullptr);
        if (!program.started()) ADD_FAILURE() << "CreateProcess error " << program.startError();
        return program.exitCode(waitMilliseconds);
    }

    std::wstring commandLine(const std::wstring& arguments) const
    {
        return L"\"" + folder_.file(L"StartQiro.exe") + L"\" " + arguments;
    }
    const std::wstring& folder() const { return folder_.path(); }
    std::wstring file(const std::wstring& name) const { return folder_.file(name); }
    std::string read(const std::wstring& name) const { return host::readWholeFile(file(name)).value_or(""); }
    void write(const std::wstring& name, const std::string& contents) const { folder_.write(name, contents); }

    void addFromProgramFolder(const std::wstring& name)
    {
        copy(qiro_test::programDirectory() + L"\\" + name, folder_.file(name));
    }

private:
    static void copy(const std::wstring& from, const std::wstring& to)
    {
        ASSERT_TRUE(CopyFileW(from.c_str(), to.c_str(), FALSE)) << "copy error " << GetLastError();
    }

    qiro_test::TemporaryDirectory folder_;
};

TEST(Program, SelfTestModeEndsWithZeroAndLoadsNoPlugin)
{
    Installation installation({L"QiroHostQuitter.dll"});
    EXPECT_EQ(installation.run(L"/selftest"), 0);
    EXPECT_FALSE(exists(installation.file(L"bin_release\\loaded-HostQuitter")));
}

// No QiroHooks.dll in any of these installations: the host runs without the keyboard hook.
TEST(Program, QuitFromAPluginEndsWithItsCodeAfterStop)
{
    for (const wchar_t* arguments : {L"", L"/pluginswindow", L"-splash ky5k l2"}) {
        Installation installation({L"QiroHostQuitter.dll"});
        EXPECT_EQ(installation.run(arguments), 3) << qiro_test::windowsPath(arguments).c_str();
        EXPECT_TRUE(exists(installation.file(L"bin_release\\loaded-HostQuitter")));
        EXPECT_TRUE(exists(installation.file(L"stopped-HostQuitter")));
    }
}

TEST(Program, KeyboardHookLibraryInstalledAndRemoved)
{
    Installation installation({L"QiroHostQuitter.dll"});
    installation.addFromProgramFolder(L"QiroHooks.dll");
    EXPECT_EQ(installation.run(L"/pluginswindow"), 3);
    EXPECT_TRUE(exists(installation.file(L"stopped-HostQuitter")));
}

TEST(Program, PluginFilesBesideTheProgramWithoutReleaseFolder)
{
    Installation installation({L"QiroHostQuitter.dll"}, true);
    EXPECT_EQ(installation.run(L"/pluginswindow"), 3);
    EXPECT_TRUE(exists(installation.file(L"stopped-HostQuitter")));
}

// The program's version record names its release line as the special build text, which the
// maintenance window's title, the start window's version line and every report's first line
// show ("Ky6 - Release 6.1 (Qiro 6.1.0.262)", "Ky6 - 6.1.0, Release 6.1").
TEST(Program, VersionRecordNamesTheReleaseLine)
{
    qiro::ModuleVersion version;
    qiro::readModuleVersion(version, (qiro_test::programDirectory() + L"\\StartQiro.exe").c_str());
    ASSERT_NE(version.productVersion[0], 0u) << "no version record";
    EXPECT_EQ(version.specialBuild,
              L"Release " + std::to_wstring(version.productVersion[0]) + L"." + std::to_wstring(version.productVersion[1]));
    EXPECT_EQ(version.privateBuild.rfind(L"Qiro ", 0), 0u) << qiro::narrow(version.privateBuild);
}

TEST(Program, ExceptionFromAPluginStartEndsWithOne)
{
    Installation installation({L"QiroHostThrower.dll"});
    EXPECT_EQ(installation.run(L"/pluginswindow"), 1);
}

// A demo run (the window saved once every plug-in has started, then exit code 0) on an
// installation without plug-ins: the start is over at once, so the run ends only when the
// window was the registry's sink before the start began.
int demoRun(Installation& installation)
{
    SetEnvironmentVariableW(host::demoSnapshotVariable, installation.file(L"window.bmp").c_str());
    const int exitCode = installation.run(L"/pluginswindow", 20000);
    SetEnvironmentVariableW(host::demoSnapshotVariable, nullptr);
    return exitCode;
}

// Any process of the session may set "StartPluginsNow": here it is set before the host runs.
TEST(Program, StartPluginsNowSetByAnotherProcessDoesNotHangTheStart)
{
    const host::KernelHandle early(CreateEventW(nullptr, FALSE, TRUE, host::startPluginsEventName));
    ASSERT_TRUE(early);
    Installation installation({});
    EXPECT_EQ(demoRun(installation), 0);
}

// ... or wait on it first and take the host's own set.
TEST(Program, StartPluginsNowTakenByAnotherProcessDoesNotHangTheStart)
{
    const host::KernelHandle shared(CreateEventW(nullptr, FALSE, FALSE, host::startPluginsEventName));
    const host::KernelHandle stop(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ASSERT_TRUE(shared && stop);
    std::atomic<int> taken{0};
    std::thread other([&] {
        const HANDLE waitFor[] = {stop.get(), shared.get()};
        while (WaitForMultipleObjects(2, waitFor, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) ++taken;
    });
    Installation installation({});
    EXPECT_EQ(demoRun(installation), 0);
    SetEvent(stop.get());
    other.join();
    EXPECT_GE(taken.load(), 1); // the host's set went to the other waiter
}

// The reports of a console model in the folders of the plug-ins window mode (the data drive,
// else the system drive): their first line begins with the model.
std::vector<std::wstring> reportsOf(const std::string& model)
{
    std::vector<std::wstring> reports;
    for (const std::wstring folder : {L"d:\\Exceptions", L"c:\\Exceptions"}) {
        for (const std::wstring& name : host::Win32Environment().listFolder(folder, L"*.txt")) {
            const std::wstring path = folder + L"\\" + name;
            const std::string head = host::readWholeFile(path).value_or("").substr(0, 64);
            if (contains(head, model + " - ")) reports.push_back(path);
        }
    }
    return reports;
}

// The process's top-level window of that class, waiting for it at most that long; null when
// none came.
HWND waitForWindow(DWORD processId, const wchar_t* className, DWORD waitMilliseconds)
{
    for (DWORD waited = 0;; waited += 50) {
        for (HWND window = FindWindowExW(nullptr, nullptr, className, nullptr); window != nullptr;
             window = FindWindowExW(nullptr, window, className, nullptr)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == processId) return window;
        }
        if (waited >= waitMilliseconds) return nullptr;
        Sleep(50);
    }
}

// Another program of the session posts and sends timer messages to every window of a running
// maintenance session that was not asked for a demo run: the ids of the demo run's timers, ids
// no window uses, and callbacks that would end the process. None of them does anything: the
// host runs on, writes no report and ends with the code it is asked to end with. A demo run
// still saves its window and ends with 0.
TEST(Program, ForgedTimerMessagesDoNothing)
{
    Installation installation({});
    const std::string model = "KyForgedTimers";
    installation.write(L"Qiro.ini", "ProductName=" + model + "\r\n");
    const std::vector<std::wstring> reportsBefore = reportsOf(model);
    {
        host_test::ChildProcess program(installation.commandLine(L"/pluginswindow"), installation.folder());
        ASSERT_TRUE(program.started()) << program.startError();
        // The power window is made once the plug-ins have started.
        ASSERT_NE(waitForWindow(program.processId(), L"QiroPowerMessages", 30000), nullptr);
        host_test::ChildProcess forger(L"\"" + qiro_test::testDirectory() + L"\\forge_window_messages.exe\" --timers " +
                                       std::to_wstring(program.processId()));
        EXPECT_EQ(forger.exitCode(60000), 0);
        // A demo run ends with 0 about a second after its first timer; a callback ends the
        // process with whatever it was given.
        EXPECT_FALSE(program.ended(2000));
        PostThreadMessageW(program.mainThreadId(), WM_QUIT, 3, 0);
        EXPECT_EQ(program.exitCode(30000), 3);
    }
    EXPECT_EQ(reportsOf(model), reportsBefore);

    EXPECT_EQ(demoRun(installation), 0);
    EXPECT_TRUE(exists(installation.file(L"window.bmp")));
}

// Another program holds "StartPluginsNow" as an object of another kind, so the host cannot
// make its event. The start goes on without it (it goes by the user-interface thread's own
// record), and the host says so once on the debugger output (a demo run copies that to its
// standard output) and once in the message log.
TEST(Program, StartPluginsNowHeldAsAMutexDoesNotStopTheStart)
{
    const host::KernelHandle held(CreateMutexW(nullptr, FALSE, host::startPluginsEventName));
    ASSERT_TRUE(held);
    const host::KernelHandle refused(CreateEventW(nullptr, FALSE, FALSE, host::startPluginsEventName));
    const DWORD error = GetLastError();
    ASSERT_FALSE(refused);

    Installation installation({});
    installation.addFromProgramFolder(L"bin_release\\QiroMessageLog.dll");
    installation.addFromProgramFolder(L"bin_release\\QiroEvents.dll");
    const std::string model = "KyHeldStartName";
    installation.write(L"Qiro.ini", "ProductName=" + model + "\r\n");
    // The model's own data directory, which only this test uses.
    const std::optional<std::wstring> appData = host::Win32Environment().roamingAppDataFolder();
    ASSERT_TRUE(appData);
    const std::wstring dataDirectory = *appData + L"\\Calyra Ky\\" + std::wstring(model.begin(), model.end());
    std::error_code ignored;
    std::filesystem::remove_all(dataDirectory, ignored);

    EXPECT_EQ(demoRun(installation), 0);
    const std::string output = installation.read(L"output.txt");
    EXPECT_TRUE(contains(output, "  Events: loaded\n")) << output;
    EXPECT_TRUE(contains(output, "  MessageLog: loaded\n")) << output;
    EXPECT_TRUE(exists(installation.file(L"window.bmp")));
    const std::string line = "Could not create the event \"StartPluginsNow\", error " + std::to_string(error) +
                             "; the plug-ins are started without it";
    EXPECT_TRUE(contains(output, line + "\n")) << output;
    const std::string log = host::readWholeFile(dataDirectory + L"\\Logfiles\\Qiro.log").value_or("");
    EXPECT_TRUE(contains(log, "StartQiro: " + line + "\r\n")) << log;
    std::filesystem::remove_all(dataDirectory, ignored);
}

} // namespace
