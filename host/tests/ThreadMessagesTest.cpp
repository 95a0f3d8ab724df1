// The power window's forwarding and calls run on the main thread for another thread.

#include "HostMessages.h"
#include "HostServices.h"
#include "MainThreadCalls.h"
#include "PowerMessageWindow.h"
#include "Win32Handles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>

namespace {

// The next thread message of this thread within a bounded wait; WM_NULL when none came.
MSG nextThreadMessage()
{
    MSG message = {};
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (PeekMessageW(&message, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE)) return message;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    }
    return MSG{};
}

TEST(PowerMessageWindow, TurnsBroadcastsIntoThreadMessages)
{
    host::PowerMessageWindow window(GetCurrentThreadId());
    ASSERT_TRUE(window.created());
    HWND handle = FindWindowW(L"QiroPowerMessages", nullptr);
    ASSERT_NE(handle, nullptr);

    struct Case {
        UINT sent;
        UINT expected;
    };
    const Case cases[] = {
        {WM_POWERBROADCAST, host::MessagePowerBroadcast},
        {host::prepareHibernateMessage(), host::MessagePrepareHibernate},
        {host::startHibernateMessage(), host::MessageStartHibernate},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SendMessageW(handle, c.sent, 7, 8), 0);
        const MSG message = nextThreadMessage();
        EXPECT_EQ(message.message, c.expected);
        EXPECT_EQ(message.wParam, 7u);
        EXPECT_EQ(message.lParam, 8);
    }
    // Other messages are not forwarded.
    SendMessageW(handle, WM_USER + 100, 1, 2);
    MSG none;
    EXPECT_FALSE(PeekMessageW(&none, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
}

TEST(MainThreadCalls, RunOnTheMainThreadAndUnknownKeysAreIgnored)
{
    MSG queue;
    PeekMessageW(&queue, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    host::MainThreadCalls calls(GetCurrentThreadId());
    DWORD ranOn = 0;
    std::thread asker([&] { calls.runOnMainThread([&] { ranOn = GetCurrentThreadId(); }); });

    const MSG request = nextThreadMessage();
    ASSERT_EQ(request.message, host::MessageMainThreadCall);
    calls.runRequest(request.wParam + 1000); // a forged key does nothing
    calls.runRequest(request.wParam);
    asker.join();
    EXPECT_EQ(ranOn, GetCurrentThreadId());

    // Once the main loop has ended, a caller returns without the call being run.
    calls.close();
    bool ran = false;
    std::thread late([&] { calls.runOnMainThread([&] { ran = true; }); });
    late.join();
    EXPECT_FALSE(ran);
}

// The asking thread is told to end while its call is pending: a call still waiting is given up
// and never run; a call the main thread has begun is waited for, since it may use the asker's
// objects. Either way the asker's own loop still gets its quit message.
TEST(MainThreadCalls, AskerToldToEndGivesUpOnlyCallsNotYetBegun)
{
    MSG queue;
    PeekMessageW(&queue, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    host::MainThreadCalls calls(GetCurrentThreadId());
    for (const bool begunBeforeQuit : {false, true}) {
        SCOPED_TRACE(begunBeforeQuit ? "begun" : "waiting");
        const host::KernelHandle askerReady(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        const host::KernelHandle askerReturned(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        bool ranWhenReturned = false;
        bool quitKept = false;
        std::atomic<bool> ran{false};
        DWORD askerId = 0;
        std::thread asker([&] {
            askerId = GetCurrentThreadId();
            MSG own;
            PeekMessageW(&own, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
            SetEvent(askerReady.get());
            calls.runOnMainThread([&] {
                if (begunBeforeQuit) {
                    PostThreadMessageW(askerId, WM_QUIT, 5, 0);
                    Sleep(300); // the asker sees its quit message meanwhile
                }
                ran = true;
            });
            ranWhenReturned = ran;
            SetEvent(askerReturned.get());
            MSG quit;
            quitKept = PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) && quit.wParam == 5;
        });
        WaitForSingleObject(askerReady.get(), 5000);
        const MSG request = nextThreadMessage();
        ASSERT_EQ(request.message, host::MessageMainThreadCall);
        if (!begunBeforeQuit) {
            PostThreadMessageW(askerId, WM_QUIT, 5, 0);
            // The asker gives the call up and returns before the main thread gets to it.
            EXPECT_EQ(WaitForSingleObject(askerReturned.get(), 10000), WAIT_OBJECT_0);
        }
        calls.runRequest(request.wParam);
        asker.join();
        EXPECT_EQ(ran, begunBeforeQuit);
        EXPECT_EQ(ranWhenReturned, begunBeforeQuit);
        EXPECT_TRUE(quitKept);
    }
}

} // namespace
