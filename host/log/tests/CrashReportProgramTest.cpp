// StartQiro as a child process: a plug-in that throws in start, or overflows its stack, ends the
// program with exit code 1 and leaves an exception report in the "Exceptions" folder: the data
// directory's in normal mode, the data drive's (else the system drive's) in the other modes.

#include "ChildProcess.h"
#include "Win32Platform.h"

#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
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

struct Report {
    std::wstring path;
    std::string text;
};

struct CrashRun {
    int exitCode = -1;
    std::vector<Report> newReports;
};

// StartQiro (plug-ins window mode unless told otherwise) on an installation holding one fixture
// plug-in and, when given, a Qiro.ini; the reports that appeared meanwhile.
CrashRun runInstallationWith(const std::wstring& plugin, DWORD waitMilliseconds,
                             const std::wstring& arguments = L"/pluginswindow", const std::string& settings = "")
{
    CrashRun run;
    qiro_test::TemporaryDirectory installation;
    EXPECT_TRUE(CopyFileW((qiro_test::programDirectory() + L"\\StartQiro.exe").c_str(),
                          installation.file(L"StartQiro.exe").c_str(), FALSE));
    CreateDirectoryW(installation.file(L"bin_release").c_str(), nullptr);
    EXPECT_TRUE(CopyFileW(qiro_test::fixturePath(L"host\\" + plugin).c_str(),
                          installation.file(L"bin_release\\" + plugin).c_str(), FALSE));
    if (!settings.empty()) installation.write(L"Qiro.ini", settings);
    const std::vector<std::wstring> before = allReports();

    host_test::ChildProcess program(L"\"" + installation.file(L"StartQiro.exe") + L"\" " + arguments,
                                    installation.path());
    run.exitCode = program.exitCode(waitMilliseconds);
    for (const std::wstring& report : allReports())
        if (std::find(before.begin(), before.end(), report) == before.end())
            run.newReports.push_back({report, host::readWholeFile(report).value_or("")});
    return run;
}

std::wstring lowerCase(std::wstring text)
{
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// Other tests running at the same time may add reports of their own: one complete report with
// the text must be among the new ones, in the folder when one is given.
bool hasCompleteReport(const CrashRun& run, const char* text, const std::wstring& folder = std::wstring())
{
    for (const auto& [path, report] : run.newReports) {
        if (!folder.empty() && lowerCase(path).rfind(lowerCase(folder + L"\\"), 0) != 0) continue;
        bool all = report.find(text) != std::string::npos;
        for (const char* section : {"\r\nStart time: ", "[System Information]", "[Displays]", "[Modules]",
                                    "[Call Stack]", "[Memory Status]", "[System Log]", "[States History]"})
            all = all && report.find(section) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// The drive of the modes without a data directory: D: when it can be written, as the host decides.
std::wstring reportsDrive()
{
    const HANDLE probe = CreateFileW(L"d:\\check.exists", GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return L"c:";
    CloseHandle(probe);
    return L"d:";
}

TEST(CrashReportProgram, ExceptionInAPlugInStartGivesExitCodeOneAndAReport)
{
    const CrashRun run = runInstallationWith(L"QiroHostThrower.dll", 60000);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(hasCompleteReport(run, "thrown by a test plug-in's start", reportsDrive() + L"\\Exceptions"));
}

// In normal mode the report goes to the data directory of the console model, in the user's
// application data (no embedded-system key in the test prefix).
TEST(CrashReportProgram, ExceptionInAPlugInStartInNormalModeReportsInTheDataDirectory)
{
    const std::optional<std::wstring> appData = host::Win32Environment().roamingAppDataFolder();
    ASSERT_TRUE(appData);
    const std::wstring model = L"KyThrowerNormal";
    const std::wstring dataDirectory = *appData + L"\\Calyra Ky\\" + model;
    std::error_code ignored;
    std::filesystem::remove_all(dataDirectory, ignored);

    const CrashRun run = runInstallationWith(L"QiroHostThrower.dll", 60000, L"", "ProductName=KyThrowerNormal\r\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(hasCompleteReport(run, "thrown by a test plug-in's start", dataDirectory + L"\\Exceptions"));
    std::filesystem::remove_all(dataDirectory, ignored);
}

// The overflowed thread has almost no stack left: the report is written by the reporter thread
// and the process ends, instead of the thread vanishing and the windows staying up.
TEST(CrashReportProgram, StackOverflowInAPlugInStartGivesExitCodeOneAndAReport)
{
    const CrashRun run = runInstallationWith(L"QiroHostOverflow.dll", 30000);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(hasCompleteReport(run, "0xC00000FD"));
    // The call stack is the overflowed thread's: the recursion, not the reporter's own frames.
    const auto recursionShown = [](const Report& newReport) {
        const std::string& report = newReport.text;
        const std::size_t stack = report.find("[Call Stack]");
        return stack != std::string::npos &&
               report.find("QiroHostOverflow.dll+0x", report.find("QiroHostOverflow.dll+0x", stack) + 1) !=
                   std::string::npos;
    };
    EXPECT_TRUE(std::any_of(run.newReports.begin(), run.newReports.end(), recursionShown));
}

} // namespace
