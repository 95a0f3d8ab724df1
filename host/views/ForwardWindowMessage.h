#pragma once

// The body of the window procedures of the host's windows: the object behind the window
// handles each message, inside the callback boundary (an exception is reported and ends the
// program); a forged pointer message is dropped first.

#include "CallbackBoundary.h"
#include "WindowObject.h"

#include <windows.h>

namespace host {

template <class Owner>
LRESULT forwardWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                             LRESULT (Owner::*handle)(HWND, UINT, WPARAM, LPARAM)) noexcept
{
    return atCallbackBoundary(LRESULT(0), [&]() -> LRESULT {
        if (forgedPointerMessage(window, message, GWLP_USERDATA)) return 0;
        Owner* self = windowObject<Owner>(window, message, lParam);
        if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
        return (self->*handle)(window, message, wParam, lParam);
    });
}

} // namespace host
