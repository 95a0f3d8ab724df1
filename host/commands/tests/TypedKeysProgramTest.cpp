// A command typed on the console's keyboard, end to end: StartQiro runs the demo installation
// and gets the key messages the keyboard hook would post to its main thread.

#include "ChildProcess.h"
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
    const std::wstring folder = qiro_test::programDirectory();
    host_test::ChildProcess program(L"\"" + folder + L"\\StartQiro.exe\" /splash", folder);
    ASSERT_TRUE(program.started()) << program.startError();

    bool running = false;
    for (int attempt = 0; attempt < 600 && !running; ++attempt) {
        running = powerWindowOf(program.processId()) != nullptr;
        if (!running && program.ended(100)) break;
    }
    EXPECT_TRUE(running) << "the host's main loop did not start";

    // A leading letter and a digit in between do not keep the word from being recognised.
    for (wchar_t key : std::wstring(L"QSHUT7DOWN")) typeKey(program.mainThreadId(), key);

    EXPECT_EQ(program.exitCode(60000), 2);
}

} // namespace
