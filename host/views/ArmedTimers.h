#pragma once

// The one-shot timers a window has running, by id. Any program of the session can post or send
// WM_TIMER with any id to a window, so a window acts on a timer message only while that timer
// runs: it set the timer and the timer has not fired since. A message for any other id is
// forged and does nothing.

#include <cstdint>
#include <set>

namespace host {

class ArmedTimers {
public:
    // The window set the timer; setting a running one again still fires it once.
    void arm(std::uintptr_t id);
    // A timer message for the id arrived: true when the timer runs, and then it stops here (the
    // window kills it); false for a forged message.
    bool fire(std::uintptr_t id);

private:
    std::set<std::uintptr_t> running_;
};

} // namespace host
