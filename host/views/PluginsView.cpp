/*
 * Mirrors PluginListModel in a report list-view control. applyEvent lets the model apply each
 * notification and copies the changed row into the control. It finds the item by its text, which
 * is the plug-in name, or inserts a new one, then writes the other cells and sizes the columns
 * that columnsToFit names. Column clicks sort the items by cell text, but only once the model
 * reports all plug-ins started. The context menu offers actions for the selected plug-in, enabled
 * by whether PluginCommands reports it started.
 */
#include "PluginsView.h"

#include "CallbackBoundary.h"
#include "DependenciesDialog.h"
#include "ModuleDetailsDialog.h"
#include "ViewResources.h"
#include "ListControls.h"
#include "ViewHandles.h"

#include <commctrl.h>

namespace host {

HWND PluginsView::create(HWND parent)
{
    list_ = CreateWindowExW(WS_EX_CLIENTEDGE | WS_EX_TRANSPARENT, WC_LISTVIEWW, L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | LVS_REPORT | LVS_SINGLESEL |
                                LVS_SHOWSELALWAYS | LVS_SORTASCENDING,
                            0, 0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (list_ == nullptr) return nullptr;
    for (int column = 0; column < PluginListColumnCount; ++column) {
        // The load time and load order columns are right-aligned.
        const bool right = column == ColumnLoadTime || column == ColumnLoadOrder;
        addListColumn(list_, column, pluginListHeaders[column], right);
    }
    return list_;
}

int PluginsView::findItem(const std::wstring& name) const
{
    LVFINDINFOW find = {};
    find.flags = LVFI_STRING;
    find.psz = name.c_str();
    // Searching from -1 covers the list from its first item; the result is -1 when no item has
    // this text.
    return static_cast<int>(SendMessageW(list_, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

void PluginsView::showRow(const PluginListModel::Row& row, PluginEvent::Kind kind)
{
    int item = findItem(row.name());
    if (item < 0) item = insertListItem(list_, row.name());
    // When the item cannot be inserted, the row stays only in the model.
    if (item < 0) return;
    // Column 0 already holds the name from insertion, so only the remaining five cells are
    // written.
    for (int column = 1; column < PluginListColumnCount; ++column) setListCell(list_, item, column, row.cells[column]);
    for (const ColumnFit& fit : columnsToFit(kind)) {
        // The header gets the new running total before sizing, so a fit that includes the header
        // measures, say, "Load Time (12 s)".
        if (fit.column == ColumnLoadTime) setListColumnText(list_, ColumnLoadTime, model_.loadTimeHeader());
        sizeListColumn(list_, fit.column, fit.withHeader);
    }
}

void PluginsView::applyEvent(const PluginEvent& event)
{
    if (const PluginListModel::Row* row = model_.apply(event)) {
        // Before create, or when create failed, the model still records the event but nothing is
        // shown.
        if (list_ != nullptr) showRow(*row, event.kind);
    }
}

std::wstring PluginsView::selectedName() const
{
    const int item = static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    return item < 0 ? std::wstring() : listCellText(list_, item, ColumnName);
}

namespace {

struct SortContext {
    HWND list;
    int column;
};

int CALLBACK compareItems(LPARAM first, LPARAM second, LPARAM context) noexcept
{
    return atCallbackBoundary(0, [&] {
        const auto& sort = *reinterpret_cast<const SortContext*>(context);
        // LVM_SORTITEMSEX passes item indices, not item data, so each cell is read back from the
        // control by index.
        return compareCellTexts(listCellText(sort.list, static_cast<int>(first), sort.column),
                                listCellText(sort.list, static_cast<int>(second), sort.column));
    });
}

} // namespace

bool PluginsView::notify(const NMHDR& header)
{
    if (header.code != LVN_COLUMNCLICK || header.hwndFrom != list_) return false;
    // Clicks before all plug-ins have started are consumed without sorting.
    if (!model_.allStarted()) return true;
    const auto& click = reinterpret_cast<const NMLISTVIEW&>(header);
    // The context lives on this stack frame; SendMessageW returns only after the sort is finished,
    // so the pointer stays valid throughout.
    SortContext context{list_, click.iSubItem};
    SendMessageW(list_, LVM_SORTITEMSEX, reinterpret_cast<WPARAM>(&context), reinterpret_cast<LPARAM>(compareItems));
    return true;
}

bool PluginsView::contextMenu(POINT at)
{
    const std::wstring name = selectedName();
    if (name.empty()) return false;
    // A menu opened from the keyboard appears at the cursor.
    if (at.x == -1 && at.y == -1) GetCursorPos(&at);
    MenuHandle menu(LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_PLUGINS_MENU)));
    if (!menu) return true;
    HMENU popup = GetSubMenu(menu.get(), 0);
    // Self test and stop are enabled only for a started plug-in, restart only for one that is not,
    // and dependencies always.
    const bool started = commands_.isStarted(name);
    const UINT whenStarted = started ? MF_ENABLED : MF_GRAYED;
    EnableMenuItem(popup, ID_PLUGIN_TEST, MF_BYCOMMAND | whenStarted);
    EnableMenuItem(popup, ID_PLUGIN_STOP, MF_BYCOMMAND | whenStarted);
    EnableMenuItem(popup, ID_PLUGIN_DEPENDENCIES, MF_BYCOMMAND | MF_ENABLED);
    EnableMenuItem(popup, ID_PLUGIN_RESTART, MF_BYCOMMAND | (started ? MF_GRAYED : MF_ENABLED));
    // The chosen command's id, or something no case matches, which does nothing.
    const UINT chosen = prompts_.trackPopupMenu(popup, keptOnMonitor(at), GetParent(list_));
    switch (chosen) {
    case ID_PLUGIN_TEST: commands_.runSelfTest(name); break;
    case ID_PLUGIN_DEPENDENCIES: showDependencies(name); break;
    case ID_PLUGIN_STOP: commands_.unloadPlugin(name); break;
    case ID_PLUGIN_RESTART: commands_.reloadPlugins(); break;
    default: break;
    }
    return true;
}

bool PluginsView::command(UINT id)
{
    switch (id) {
    case ID_MODULE_DETAILS: showModuleDetails(); return true;
    case ID_TEST_ALL: commands_.runAllSelfTests(); return true;
    default: return false;
    }
}

void PluginsView::showDependencies(const std::wstring& name)
{
    DependenciesDialog dialog(name, commands_.dependencyFacts(name));
    dialog.runModal(prompts_, GetActiveWindow());
}

void PluginsView::showModuleDetails()
{
    ModuleDetailsDialog dialog;
    dialog.runModal(prompts_, GetActiveWindow());
}

} // namespace host
