// StartQiro as a child process on a temporary installation made of test plug-ins.

#include "ChildProcess.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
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
    int run(const std::wstring& arguments)
    {
        host_test::ChildProcess program(L"\"" + folder_.file(L"StartQiro.exe") + L"\" " + arguments, folder_.path());
        if (!program.started()) ADD_FAILURE() << "CreateProcess error " << program.startError();
        return program.exitCode(60000);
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

} // namespace
