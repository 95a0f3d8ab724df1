/*
 * Fills the module details dialog. The process's modules are listed with the system calls,
 * moduleRows turns them into rows with totals, and the rows go into a two-column list whose title
 * gives the module count.
 */
#include "ModuleDetailsDialog.h"

#include "ListDialog.h"
#include "ViewResources.h"

#include <commctrl.h>
#include <psapi.h>

#include <algorithm>

namespace host {

std::vector<ModuleEntry> modulesOfThisProcess()
{
    // This process itself: a process found by its name could be another one.
    HANDLE process = GetCurrentProcess();
    // Room for 1024 handles; when the process has more, needed exceeds the buffer and only the
    // first 1024 are read.
    std::vector<HMODULE> modules(1024);
    DWORD needed = 0;
    if (!EnumProcessModules(process, modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed))
        return {};
    modules.resize(std::min<std::size_t>(modules.size(), needed / sizeof(HMODULE)));
    std::vector<ModuleEntry> entries;
    for (HMODULE module : modules) {
        MODULEINFO info = {};
        wchar_t name[MAX_PATH];
        // A module whose information or name cannot be read is skipped, and so is not counted in
        // the title either.
        if (!GetModuleInformation(process, module, &info, sizeof info)) continue;
        const DWORD length = GetModuleBaseNameW(process, module, name, MAX_PATH);
        if (length == 0) continue;
        entries.push_back({std::wstring(name, length), info.SizeOfImage});
    }
    return entries;
}

INT_PTR ModuleDetailsDialog::runModal(UserPrompts& prompts, HWND parent)
{
    // The dialog object goes to the shared procedure as its parameter, so it must live until the
    // modal run returns.
    return prompts.runDialog(IDD_MODULE_DETAILS, parent, listDialogProcedure<ModuleDetailsDialog>, reinterpret_cast<LPARAM>(this));
}

void ModuleDetailsDialog::initialise(HWND dialog)
{
    HWND list = GetDlgItem(dialog, IDC_MODULE_LIST);
    margins_ = measureMargins(dialog, list);
    addListColumn(list, 0, L"Dll Name", false);
    addListColumn(list, 1, L"Size", true);
    const std::vector<ModuleEntry> modules = modulesOfThisProcess();
    int at = 0;
    for (const ModuleRow& row : moduleRows(modules)) {
        const int item = insertListItem(list, row.name, at++);
        // The size cell is written only when the name row was inserted.
        if (item >= 0) setListCell(list, item, 1, row.size);
    }
    for (int column = 0; column < 2; ++column) fitListColumn(list, column);
    SetWindowTextW(dialog, moduleDetailsTitle(modules.size()).c_str());
}

} // namespace host
