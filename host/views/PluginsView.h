#pragma once

// The plug-in list: a report list-view control in the maintenance window showing the rows of
// PluginListModel, with its context menu (self test, dependencies, stop, restart) and sorting
// by a clicked column once every plug-in has started.

#include "PluginEventPoster.h"
#include "PluginListModel.h"
#include "ViewServices.h"

#include <windows.h>

namespace host {

class PluginsView {
public:
    PluginsView(PluginCommands& commands, UserPrompts& prompts) : commands_(commands), prompts_(prompts) {}

    // The list control as a child of the given window; null when it could not be created.
    HWND create(HWND parent);
    HWND handle() const { return list_; }
    const PluginListModel& model() const { return model_; }

    // One notification taken from the event queue.
    void applyEvent(const PluginEvent& event);
    // WM_NOTIFY from the list or its header.
    bool notify(const NMHDR& header);
    // WM_CONTEXTMENU at a screen point (-1, -1 from the keyboard).
    bool contextMenu(POINT at);
    // Commands of the frame's menu that concern the list.
    bool command(UINT id);

    // The name of the selected item, empty when none.
    std::wstring selectedName() const;

private:
    int findItem(const std::wstring& name) const;
    void showRow(const PluginListModel::Row& row, PluginEvent::Kind kind);
    void showDependencies(const std::wstring& name);
    void showModuleDetails();

    PluginCommands& commands_;
    UserPrompts& prompts_;
    PluginListModel model_;
    HWND list_ = nullptr;
};

} // namespace host
