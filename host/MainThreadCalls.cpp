#include "MainThreadCalls.h"

#include "HostMessages.h"
#include "Win32Handles.h"

namespace host {

struct MainThreadCalls::Call {
    std::function<void()> work;
    KernelHandle done{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

void MainThreadCalls::runOnMainThread(const std::function<void()>& work)
{
    if (closed_) return;
    auto call = std::make_shared<Call>();
    call->work = work;
    if (!call->done) return;
    const std::uintptr_t key = calls_.add(call);
    if (!PostThreadMessageW(mainThreadId_, MessageMainThreadCall, key, 0)) {
        calls_.discard(key);
        return;
    }
    const HANDLE done = call->done.get();
    for (;;) {
        const DWORD woken = MsgWaitForMultipleObjects(1, &done, FALSE, 200, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0) return;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // The thread's own loop ends on it; give it back and stop waiting.
                PostQuitMessage(static_cast<int>(message.wParam));
                calls_.discard(key);
                return;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (closed_) {
            calls_.discard(key);
            return;
        }
    }
}

void MainThreadCalls::runRequest(std::uintptr_t key)
{
    std::optional<std::shared_ptr<Call>> call = calls_.take(key);
    if (!call) return;
    struct SignalWhenDone {
        HANDLE event;
        ~SignalWhenDone() { SetEvent(event); }
    } signal{(*call)->done.get()};
    (*call)->work();
}

void MainThreadCalls::close() { closed_ = true; }

RequestTable<std::wstring>& pluginNameRequests()
{
    static RequestTable<std::wstring> requests;
    return requests;
}

} // namespace host
