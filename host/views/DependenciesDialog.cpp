#include "DependenciesDialog.h"

#include "ViewResources.h"

#include <commctrl.h>

namespace host {

INT_PTR DependenciesDialog::runModal(UserPrompts& prompts, HWND parent)
{
    return prompts.runDialog(IDD_DEPENDENCIES, parent, procedure, reinterpret_cast<LPARAM>(this));
}

void DependenciesDialog::initialise(HWND dialog)
{
    SetWindowTextW(dialog, (name_ + L" dependencies").c_str());
    HWND list = GetDlgItem(dialog, IDC_DEPENDENCY_LIST);
    margins_ = measureMargins(dialog, list);
    addListColumn(list, 0, L"Plugin Name", false);
    addListColumn(list, 1, L"Status", false);
    addListColumn(list, 2, L"Type", false);
    for (const DependencyRow& row : rows_) {
        const int item = insertListItem(list, row.name);
        if (item < 0) continue;
        setListCell(list, item, 1, row.status);
        setListCell(list, item, 2, row.type);
    }
    for (int column = 0; column < 3; ++column) SendMessageW(list, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE_USEHEADER);
}

INT_PTR CALLBACK DependenciesDialog::procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    try {
        if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        auto* self = reinterpret_cast<DependenciesDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (self == nullptr) return FALSE;
        switch (message) {
        case WM_INITDIALOG: self->initialise(dialog); return TRUE;
        case WM_SIZE: applyMargins(dialog, GetDlgItem(dialog, IDC_DEPENDENCY_LIST), self->margins_); return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
        }
    } catch (...) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
}

} // namespace host
