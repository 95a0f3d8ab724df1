#pragma once

// The one-shot timers of one window, set through here so that the window's record of the
// running ones stays true. The window's WM_TIMER handler asks `fired` first and acts only on a
// yes: a timer message for an id it does not run comes from another program.

#include "ArmedTimers.h"

#include <windows.h>

namespace host {

class WindowTimers {
public:
    // SetTimer without a callback, for one firing; false, and nothing recorded, when the system
    // refuses.
    bool start(HWND window, UINT_PTR id, UINT milliseconds);
    // For WM_TIMER: true when the window runs this timer, which is killed here. A message that
    // names a callback is never the window's: it sets none.
    bool fired(HWND window, WPARAM id, LPARAM callback);

private:
    ArmedTimers armed_;
};

} // namespace host
