/*
 * The dependency dialog runs modally through the shared list dialog procedure, which calls
 * initialise on WM_INITDIALOG and later resizes the list with the margins measured there.
 */
#include "DependenciesDialog.h"

#include "ListDialog.h"
#include "ViewResources.h"

#include <commctrl.h>

namespace host {

INT_PTR DependenciesDialog::runModal(UserPrompts& prompts, HWND parent)
{
    return prompts.runDialog(IDD_DEPENDENCIES, parent, listDialogProcedure<DependenciesDialog>, reinterpret_cast<LPARAM>(this));
}

void DependenciesDialog::initialise(HWND dialog)
{
    SetWindowTextW(dialog, (name_ + L" dependencies").c_str());
    HWND list = GetDlgItem(dialog, IDC_DEPENDENCY_LIST);
    // These are measured from the dialog's initial layout, and WM_SIZE keeps these right and
    // bottom gaps afterwards.
    margins_ = measureMargins(dialog, list);
    addListColumn(list, 0, L"Plugin Name", false);
    addListColumn(list, 1, L"Status", false);
    addListColumn(list, 2, L"Type", false);
    for (const DependencyRow& row : rows_) {
        const int item = insertListItem(list, row.name);
        // A failed insert returns -1, so the row is skipped rather than having cells written to
        // that index.
        if (item < 0) continue;
        setListCell(list, item, 1, row.status);
        setListCell(list, item, 2, row.type);
    }
    for (int column = 0; column < 3; ++column) fitListColumn(list, column);
}

} // namespace host
