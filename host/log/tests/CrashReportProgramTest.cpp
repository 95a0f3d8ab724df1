// StartQiro as a child process: a plug-in that throws in start ends the program with exit
// code 1 and leaves an exception report in the data directory's "Exceptions" folder.

#include "ChildProcess.h"
#include "Win32Platform.h"

#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Exception reports below the folder (at most four levels down).
void findReports(const std::wstring& folder, int depth, std::vector<std::wstring>& reports)
{
    const bool exceptionsFolder = folder.size() >= 10 && folder.compare(folder.size() - 10, 10, L"Exceptions") == 0;
    for (const std::wstring& name : host::Win32Environment().listFolder(folder, L"*")) {
        const std::wstring path = folder + L"\\" + name;
        if (host::directoryExists(path)) {
            if (depth > 0) findReports(path, depth - 1, reports);
        } else if (exceptionsFolder && name.rfind(L"exception ", 0) == 0) {
            reports.push_back(path);
        }
    }
}

// Where the host may put them: below the data directory in the application data, or, in the
// modes without a data directory, on the data drive or the system drive.
std::vector<std::wstring> allReports()
{
    std::vector<std::wstring> reports;
    if (const std::optional<std::wstring> appData = host::Win32Environment().roamingAppDataFolder())
        findReports(*appData, 4, reports);
    findReports(L"d:\\Exceptions", 0, reports);
    findReports(L"c:\\Exceptions", 0, reports);
    return reports;
}

TEST(CrashReportProgram, ExceptionInAPlugInStartGivesExitCodeOneAndAReport)
{
    qiro_test::TemporaryDirectory installation;
    ASSERT_TRUE(CopyFileW((qiro_test::programDirectory() + L"\\StartQiro.exe").c_str(),
                          installation.file(L"StartQiro.exe").c_str(), FALSE));
    CreateDirectoryW(installation.file(L"bin_release").c_str(), nullptr);
    ASSERT_TRUE(CopyFileW(qiro_test::fixturePath(L"host\\QiroHostThrower.dll").c_str(),
                          installation.file(L"bin_release\\QiroHostThrower.dll").c_str(), FALSE));
    const std::vector<std::wstring> before = allReports();

    host_test::ChildProcess program(L"\"" + installation.file(L"StartQiro.exe") + L"\" /pluginswindow",
                                    installation.path());
    EXPECT_EQ(program.exitCode(60000), 1);

    std::vector<std::wstring> added;
    for (const std::wstring& report : allReports())
        if (std::find(before.begin(), before.end(), report) == before.end()) added.push_back(report);
    // Other tests running at the same time may add reports of their own: one complete report
    // of this exception must be among the new ones.
    ASSERT_FALSE(added.empty());
    bool complete = false;
    for (const std::wstring& report : added) {
        const std::string text = host::readWholeFile(report).value_or("");
        bool all = text.find("thrown by a test plug-in's start") != std::string::npos;
        for (const char* section : {"\r\nStart time: ", "[System Information]", "[Displays]", "[Modules]",
                                    "[Call Stack]", "[Memory Status]", "[System Log]", "[States History]"})
            all = all && text.find(section) != std::string::npos;
        complete = complete || all;
    }
    EXPECT_TRUE(complete);
}

} // namespace
