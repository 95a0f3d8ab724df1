#include "RepeatTimer.h"

#include "CallbackBoundary.h"
#include "CrashStack.h"
#include "HostMessages.h"

#include <windows.h>

namespace host {

namespace {

struct TimerContext {
    DWORD threadId;
    unsigned virtualKey;
    unsigned pressSerial;
};

// Runs on a timer-queue thread: touches only its context and posts.
void CALLBACK postKeyRepeat(void* parameter, BOOLEAN) noexcept
{
    reserveCrashHandlerStack();
    atCallbackBoundary([&] {
        const auto* context = static_cast<const TimerContext*>(parameter);
        PostThreadMessageW(context->threadId, MessageKeyRepeat, context->virtualKey, context->pressSerial);
    });
}

// A timer on the default timer queue, owning its context.
class TimerQueueTimer final : public RepeatTimer {
public:
    explicit TimerQueueTimer(std::unique_ptr<TimerContext> context) : context_(std::move(context)) {}
    ~TimerQueueTimer() override
    {
        // INVALID_HANDLE_VALUE: returns once a running callback has finished, so the context
        // can go.
        if (handle_ != nullptr) DeleteTimerQueueTimer(nullptr, handle_, INVALID_HANDLE_VALUE);
    }
    TimerQueueTimer(const TimerQueueTimer&) = delete;
    TimerQueueTimer& operator=(const TimerQueueTimer&) = delete;

    bool create(DWORD delay)
    {
        HANDLE created = nullptr;
        if (!CreateTimerQueueTimer(&created, nullptr, postKeyRepeat, context_.get(), delay, 0,
                                   WT_EXECUTEONLYONCE | WT_EXECUTELONGFUNCTION)) {
            return false;
        }
        handle_ = created;
        return true;
    }

private:
    std::unique_ptr<TimerContext> context_;
    HANDLE handle_ = nullptr;
};

} // namespace

std::unique_ptr<RepeatTimer> TimerQueueRepeatTimers::start(unsigned virtualKey, unsigned pressSerial)
{
    auto timer = std::make_unique<TimerQueueTimer>(
        std::make_unique<TimerContext>(TimerContext{mainThreadId_, virtualKey, pressSerial}));
    if (!timer->create(delayMilliseconds_)) return nullptr;
    return timer;
}

} // namespace host
