#pragma once

// What a window asks of its thread's message loop: a first look at every message before it is
// translated and dispatched, and a call whenever the queue has run empty.

#include <windows.h>

namespace host {

class MessageLoopHooks {
public:
    // True when the message has been handled and must not be dispatched.
    virtual bool preTranslateMessage(MSG& message) = 0;
    // The queue is empty; the loop waits for the next message afterwards.
    virtual void onIdle() = 0;

protected:
    ~MessageLoopHooks() = default;
};

} // namespace host
