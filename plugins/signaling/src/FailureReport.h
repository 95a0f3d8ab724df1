#pragma once

// Notifications from the model and the event service must not let an exception escape into the
// service that called them; the handlers catch everything and say it on the debugger output.

#include <string>

namespace signaling {

// Call inside a catch block: writes "Signaling: <where>: <what was caught>" to the debugger output.
void reportCaughtFailure(const std::wstring& where) noexcept;

// Runs `body`, reporting anything it throws.
template <class Body>
void guarded(const std::wstring& where, Body&& body) noexcept
{
    try {
        body();
    } catch (...) {
        reportCaughtFailure(where);
    }
}

} // namespace signaling
