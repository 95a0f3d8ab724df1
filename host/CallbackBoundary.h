#pragma once

// The one rule at every place where the system calls into the host (window and dialog
// procedures, hooks, timer callbacks, sort comparators): no exception goes further. One that
// arrives there is reported to the system log and the program ends with exit code 1, as an
// exception at the program's entry does: the main thread is asked to quit with that code, which
// stops the plug-ins and ends the window thread with it. Only the first failure is reported:
// after it the program is on its way out.

#include "HostServices.h"

#include <utility>

namespace host {

// Where failures go while it lives: the program's system log and its main thread. The program
// makes one at its entry; tests make their own.
class CallbackFailureTarget {
public:
    CallbackFailureTarget(SystemLogService& systemLog, unsigned long mainThreadId);
    ~CallbackFailureTarget();
    CallbackFailureTarget(const CallbackFailureTarget&) = delete;
    CallbackFailureTarget& operator=(const CallbackFailureTarget&) = delete;
};

// Inside a catch block: reports the exception and asks the program to end with exit code 1.
// With no target the process ends at once with exit code 1.
void callbackFailed() noexcept;

// Runs `body` and returns its result, or `onFailure` after an exception (handled as above).
template <class Result, class Body>
Result atCallbackBoundary(Result onFailure, Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        callbackFailed();
        return onFailure;
    }
}

template <class Body>
void atCallbackBoundary(Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (...) {
        callbackFailed();
    }
}

} // namespace host
