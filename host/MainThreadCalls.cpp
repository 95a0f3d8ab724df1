#include "MainThreadCalls.h"

#include "HostMessages.h"
#include "Win32Handles.h"

#include <mutex>
#include <optional>

namespace host {

// A call the main thread has begun must finish before its caller leaves: the work may refer to
// the caller's own objects. Only a call still waiting in the table may be given up.
struct MainThreadCalls::Call {
    enum class State { Waiting, Running, Done, GivenUp };

    std::function<void()> work;
    KernelHandle done{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    std::mutex mutex;
    State state = State::Waiting;

    bool begin()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (state != State::Waiting) return false;
        state = State::Running;
        return true;
    }
    void finish()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        state = State::Done;
        SetEvent(done.get());
    }
    bool giveUp()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (state != State::Waiting) return false;
        state = State::GivenUp;
        return true;
    }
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
    std::optional<int> quitCode;
    bool leaving = false;
    for (;;) {
        const DWORD woken = MsgWaitForMultipleObjects(1, &done, FALSE, 200, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0) break;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // The thread's own loop ends on it: handed back once this wait is over.
                quitCode = static_cast<int>(message.wParam);
                leaving = true;
                break;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (closed_) leaving = true;
        if (leaving) {
            calls_.discard(key);
            if (call->giveUp()) break;
            // Already running on the main thread: keep pumping until it is done.
        }
    }
    if (quitCode) PostQuitMessage(*quitCode);
}

void MainThreadCalls::runRequest(std::uintptr_t key)
{
    std::optional<std::shared_ptr<Call>> taken = calls_.take(key);
    if (!taken) return;
    const std::shared_ptr<Call>& call = *taken;
    if (!call->begin()) return;
    struct FinishWhenDone {
        Call& call;
        ~FinishWhenDone() { call.finish(); }
    } finish{*call};
    call->work();
}

void MainThreadCalls::close() { closed_ = true; }

RequestTable<std::wstring>& pluginNameRequests()
{
    static RequestTable<std::wstring> requests;
    return requests;
}

} // namespace host
