#pragma once

// The dialog procedure shared by the modal list dialogs: WM_INITDIALOG fills the list, WM_SIZE
// keeps the list's right and bottom margins, IDCANCEL ends the dialog; an exception is
// reported and ends the program (the callback boundary). Dialog provides
// initialise(HWND), listId and margins().

#include "CallbackBoundary.h"
#include "ListControls.h"
#include "WindowObject.h"

#include <windows.h>

namespace host {

template <class Dialog>
INT_PTR CALLBACK listDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    return atCallbackBoundary(INT_PTR(FALSE), [&]() -> INT_PTR {
        if (forgedPointerMessage(dialog, message, DWLP_USER)) return FALSE;
        auto* self = dialogObject<Dialog>(dialog, message, lParam);
        if (self == nullptr) return FALSE;
        switch (message) {
        case WM_INITDIALOG: self->initialise(dialog); return TRUE;
        case WM_SIZE: applyMargins(dialog, GetDlgItem(dialog, Dialog::listId), self->margins()); return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) != IDCANCEL) return FALSE;
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        default: return FALSE;
        }
    });
}

} // namespace host
