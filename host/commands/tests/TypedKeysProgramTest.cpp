// A command typed on the console's keyboard, end to end: StartQiro runs the demo installation
// and gets the key messages the keyboard hook would post to its main thread.

#include "ChildProcess.h"
#include "qiro/Text.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

std::set<std::wstring> filesIn(const std::wstring& folder)
{
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.insert(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

std::string readFile(const std::wstring& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct PowerWindowSearch {
    DWORD processId;
    HWND found;
};

// The host's hidden power window exists only while its main loop runs: keys posted earlier
// could meet a plug-in's own message pump instead.
HWND powerWindowOf(DWORD processId)
{
    PowerWindowSearch search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& search = *reinterpret_cast<PowerWindowSearch*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t className[64] = {};
            GetClassNameW(window, className, 64);
            if (owner != search.processId || std::wstring(className) != L"QiroPowerMessages") return TRUE;
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Waits until the program's main loop runs (at most a minute); false when it ended before.
bool mainLoopRuns(const host_test::ChildProcess& program)
{
    for (int attempt = 0; attempt < 600; ++attempt) {
        if (powerWindowOf(program.processId()) != nullptr) return true;
        if (program.ended(100)) return false;
    }
    return false;
}

void typeKey(DWORD threadId, wchar_t key)
{
    const UINT scanCode = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    PostThreadMessageW(threadId, WM_KEYDOWN, key, scanCode);
    PostThreadMessageW(threadId, WM_KEYUP, key, scanCode);
}

TEST(TypedKeys, ShutdownTypedWithNoiseEndsTheProgramWithTwo)
{
    const std::wstring folder = qiro_test::programDirectory();
    host_test::ChildProcess program(L"\"" + folder + L"\\StartQiro.exe\" /splash", folder);
    ASSERT_TRUE(program.started()) << program.startError();
    EXPECT_TRUE(mainLoopRuns(program)) << "the host's main loop did not start";

    // A leading letter and a digit in between do not keep the word from being recognised.
    for (wchar_t key : std::wstring(L"QSHUT7DOWN")) typeKey(program.mainThreadId(), key);

    EXPECT_EQ(program.exitCode(60000), 2);
}

// LOADTESTING reaches a plug-in's start through the key handling: a start that throws ends the
// program with 1 and an exception report, as any plug-in start does. The installation holds the
// program, the "Status" stand-in with the demo model (keys count only while it runs) and the
// throwing plug-in where LOADTESTING looks for it.
TEST(TypedKeys, LoadTestingWithAThrowingPluginEndsWithOneAndAReport)
{
    const std::wstring demo = qiro_test::programDirectory();
    qiro_test::TemporaryDirectory folder;
    for (const wchar_t* sub : {L"bin_release", L"system", L"system\\status"})
        ASSERT_TRUE(CreateDirectoryW(folder.file(sub).c_str(), nullptr));
    const std::pair<std::wstring, std::wstring> copies[] = {
        {demo + L"\\StartQiro.exe", L"StartQiro.exe"},
        {demo + L"\\bin_release\\QiroStatus.dll", L"bin_release\\QiroStatus.dll"},
        {demo + L"\\system\\status\\Model.xml", L"system\\status\\Model.xml"},
        {qiro_test::fixturePath(L"host\\throwing\\QiroTestEnvironment.dll_"), L"bin_release\\QiroTestEnvironment.dll_"},
    };
    for (const auto& [from, to] : copies)
        ASSERT_TRUE(CopyFileW(from.c_str(), folder.file(to).c_str(), FALSE)) << qiro::narrow(to);
    const std::wstring reports = L"D:\\Exceptions";
    const std::set<std::wstring> reportsBefore = filesIn(reports);

    host_test::ChildProcess program(L"\"" + folder.file(L"StartQiro.exe") + L"\" /splash", folder.path());
    ASSERT_TRUE(program.started()) << program.startError();
    ASSERT_TRUE(mainLoopRuns(program)) << "the host's main loop did not start";

    // A host that swallowed the failure would go on and take EXITQIRO: exit code 0.
    for (wchar_t key : std::wstring(L"LOADTESTINGEXITQIRO")) typeKey(program.mainThreadId(), key);
    EXPECT_EQ(program.exitCode(60000), 1);

    // The report names the failure, with the folder the plug-in's message holds.
    const std::string folderText = qiro::narrow(folder.path());
    bool reported = false;
    for (const std::wstring& name : filesIn(reports)) {
        if (reportsBefore.count(name) != 0 || name.find(L"exception") != 0) continue;
        reported = reported || readFile(reports + L"\\" + name).find(folderText) != std::string::npos;
    }
    EXPECT_TRUE(reported) << "no new exception report names the throwing plug-in";
}

} // namespace
