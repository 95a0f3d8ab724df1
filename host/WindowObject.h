#pragma once

// The object behind a window or dialog of the host: stored once, from the creation parameter of
// WM_NCCREATE (a window) or WM_INITDIALOG (a dialog), and read back for every later message;
// null before.
//
// Some messages carry a pointer in lParam that the host's windows read: creation, a dialog's
// start, control notifications and owner drawing. The system delivers them only through calls of
// the window's own thread. One that another thread or program sends, or a second creation or
// start after the object is set, is forged: it is dropped unread (posted ones, see
// PostedPointerFilter in the views).

#include <windows.h>

namespace host {

inline bool readsPointer(UINT message)
{
    switch (message) {
    case WM_NCCREATE:
    case WM_CREATE:
    case WM_INITDIALOG:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM: return true;
    default: return false;
    }
}

// `slot` is GWLP_USERDATA for a window, DWLP_USER for a dialog.
inline bool forgedPointerMessage(HWND window, UINT message, int slot)
{
    if (!readsPointer(message)) return false;
    if ((InSendMessageEx(nullptr) & ISMEX_SEND) != 0) return true; // sent by another thread
    const bool start = message == WM_NCCREATE || message == WM_INITDIALOG;
    return start && GetWindowLongPtrW(window, slot) != 0;
}

template <class Owner>
Owner* windowObject(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE && GetWindowLongPtrW(window, GWLP_USERDATA) == 0) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

template <class Owner>
Owner* dialogObject(HWND dialog, UINT message, LPARAM lParam)
{
    if (message == WM_INITDIALOG && GetWindowLongPtrW(dialog, DWLP_USER) == 0)
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    return reinterpret_cast<Owner*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

} // namespace host
