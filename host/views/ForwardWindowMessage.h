#pragma once

// The body of the window procedures of the windows that receive plug-in events: the object
// behind the window handles each message; an exception stops here and goes to the object's
// failure handler.

#include "WindowObject.h"

#include <windows.h>

namespace host {

template <class Owner>
LRESULT forwardWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                             LRESULT (Owner::*handle)(HWND, UINT, WPARAM, LPARAM), void (Owner::*failed)()) noexcept
{
    Owner* self = windowObject<Owner>(window, message, lParam);
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    try {
        return (self->*handle)(window, message, wParam, lParam);
    } catch (...) {
        (self->*failed)(); // inside the handler, so that it can look at the exception
        return 0;
    }
}

} // namespace host
