#pragma once

// The timers a window has running, by id. Any program of the session can post or send WM_TIMER
// with any id to a window, so a window acts on a timer message only while that timer runs: it
// set the timer and has not killed it since, and a one-shot timer has not fired yet. A message
// for any other id is forged and does nothing.

#include <cstdint>
#include <map>

namespace host {

class ArmedTimers {
public:
    enum class Firing { Once, Repeatedly };
    // What a timer message for an id means to the window.
    enum class Fired {
        NotRunning, // forged: nothing to do
        Again,      // a repeating timer: it runs on
        LastTime,   // a one-shot: it stops here, and the window kills it
    };

    // The window set the timer; setting it again replaces how it fires.
    void arm(std::uintptr_t id, Firing firing);
    // The window killed it.
    void disarm(std::uintptr_t id);
    // A timer message for the id arrived.
    Fired fire(std::uintptr_t id);

private:
    std::map<std::uintptr_t, Firing> running_;
};

} // namespace host
