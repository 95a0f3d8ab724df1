#pragma once

// The object behind a window of the host: stored at WM_NCCREATE from the creation parameter,
// read back for every later message; null before WM_NCCREATE.

#include <windows.h>

namespace host {

template <class Owner>
Owner* windowObject(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

} // namespace host
