/*
 * Sets one-shot timers, recording each id in armed_ only when SetTimer succeeds, and kills a timer
 * the first time armed_ accepts its firing.
 */
#include "WindowTimers.h"

namespace host {

bool WindowTimers::start(HWND window, UINT_PTR id, UINT milliseconds)
{
    if (SetTimer(window, id, milliseconds, nullptr) == 0) return false;
    armed_.arm(id);
    return true;
}

bool WindowTimers::fired(HWND window, WPARAM id, LPARAM callback)
{
    if (callback != 0 || !armed_.fire(id)) return false;
    KillTimer(window, id);
    return true;
}

} // namespace host
