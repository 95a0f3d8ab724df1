#include "WindowTimers.h"

namespace host {

bool WindowTimers::start(HWND window, UINT_PTR id, UINT milliseconds, ArmedTimers::Firing firing)
{
    if (SetTimer(window, id, milliseconds, nullptr) == 0) return false;
    armed_.arm(id, firing);
    return true;
}

void WindowTimers::stop(HWND window, UINT_PTR id)
{
    KillTimer(window, id);
    armed_.disarm(id);
}

bool WindowTimers::fired(HWND window, WPARAM id, LPARAM callback)
{
    if (callback != 0) return false;
    switch (armed_.fire(id)) {
    case ArmedTimers::Fired::NotRunning: return false;
    case ArmedTimers::Fired::Again: return true;
    case ArmedTimers::Fired::LastTime: KillTimer(window, id); return true;
    }
    return false;
}

} // namespace host
