#pragma once

// The message loop of a window's thread, and what the window asks of it: a first look at every
// message before it is translated and dispatched, and a call whenever the queue has run empty.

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

// Handles every queued message (the hooks, when given, see each first), then calls the idle
// hook and waits for more; returns WM_QUIT's wParam.
int runMessageLoop(MessageLoopHooks* hooks);

} // namespace host
