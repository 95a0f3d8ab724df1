// StartQiro as a child process on a temporary installation made of test plug-ins.

#include "ChildProcess.h"
#include "HostProgram.h"
#include "UiThread.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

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
    int run(const std::wstring& arguments, DWORD waitMilliseconds = 60000)
    {
        host_test::ChildProcess program(L"\"" + folder_.file(L"StartQiro.exe") + L"\" " + arguments, folder_.path());
        if (!program.started()) ADD_FAILURE() << "CreateProcess error " << program.startError();
        return program.exitCode(waitMilliseconds);
    }

    std::wstring file(const std::wstring& name) const { return folder_.file(name); }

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

} // namespace
