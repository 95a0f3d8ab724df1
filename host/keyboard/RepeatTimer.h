#pragma once

// The one-shot key-repeat timer started by a key's first press. When it fires it only posts the
// key-repeat message (wParam: the virtual-key code, lParam: the press serial) to the main thread.
// Destroying a timer cancels it and waits for a callback already running, so only the main
// thread ever deletes one and no callback outlives its context.

#include <memory>

namespace host {

class RepeatTimer {
public:
    virtual ~RepeatTimer() = default;
};

class RepeatTimerFactory {
public:
    // Null when the timer could not be created.
    virtual std::unique_ptr<RepeatTimer> start(unsigned virtualKey, unsigned pressSerial) = 0;

protected:
    ~RepeatTimerFactory() = default;
};

// The timer-queue timers of the program, posting to `mainThreadId` after `delayMilliseconds`.
class TimerQueueRepeatTimers final : public RepeatTimerFactory {
public:
    explicit TimerQueueRepeatTimers(unsigned long mainThreadId, unsigned long delayMilliseconds = 500)
        : mainThreadId_(mainThreadId), delayMilliseconds_(delayMilliseconds)
    {
    }
    std::unique_ptr<RepeatTimer> start(unsigned virtualKey, unsigned pressSerial) override;

private:
    unsigned long mainThreadId_;
    unsigned long delayMilliseconds_;
};

} // namespace host
