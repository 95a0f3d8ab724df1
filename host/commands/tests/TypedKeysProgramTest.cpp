// A command typed on the console's keyboard, end to end: StartQiro runs the demo installation
// and gets the key messages the keyboard hook would post to its main thread.

#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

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

void typeKey(DWORD threadId, wchar_t key)
{
    const UINT scanCode = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    PostThreadMessageW(threadId, WM_KEYDOWN, key, scanCode);
    PostThreadMessageW(threadId, WM_KEYUP, key, scanCode);
}

TEST(TypedKeys, ShutdownTypedWithNoiseEndsTheProgramWithTwo)
{
    const std::wstring program = qiro_test::programDirectory() + L"\\StartQiro.exe";
    std::wstring commandLine = L"\"" + program + L"\" /splash";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    ASSERT_TRUE(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               qiro_test::programDirectory().c_str(), &startup, &started))
        << GetLastError();
    CloseHandle(started.hThread);

    bool running = false;
    for (int attempt = 0; attempt < 600 && !running; ++attempt) {
        running = powerWindowOf(started.dwProcessId) != nullptr;
        if (!running && WaitForSingleObject(started.hProcess, 100) == WAIT_OBJECT_0) break;
    }
    EXPECT_TRUE(running) << "the host's main loop did not start";

    // A leading letter and a digit in between do not keep the word from being recognised.
    for (wchar_t key : std::wstring(L"QSHUT7DOWN")) typeKey(started.dwThreadId, key);

    DWORD exitCode = 0xFFFFFFFF;
    if (WaitForSingleObject(started.hProcess, 60000) == WAIT_OBJECT_0) {
        GetExitCodeProcess(started.hProcess, &exitCode);
    } else {
        TerminateProcess(started.hProcess, 99);
        WaitForSingleObject(started.hProcess, 5000);
    }
    CloseHandle(started.hProcess);
    EXPECT_EQ(exitCode, 2u);
}

} // namespace
