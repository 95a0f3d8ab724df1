#pragma once

// What the maintenance windows ask of the rest of the program, the calls that wait for the
// user and the taskbar's notification area. All are interfaces so that tests drive the
// windows without a plug-in manager, without ever blocking on a menu or dialog and without
// the shell.

#include "DependencyRows.h"

#include <windows.h>

#include <optional>
#include <string>

namespace host {

// Requests about plug-ins; the program sends them to the main thread.
class PluginCommands {
public:
    virtual bool isStarted(const std::wstring& name) = 0;
    virtual void runSelfTest(const std::wstring& name) = 0;
    virtual void runAllSelfTests() = 0;
    virtual void unloadPlugin(const std::wstring& name) = 0;
    virtual void reloadPlugins() = 0;
    virtual void toggleEmulation() = 0;
    virtual void loadPlugin(const std::wstring& path) = 0;
    virtual DependencyFacts dependencyFacts(const std::wstring& name) = 0;

protected:
    ~PluginCommands() = default;
};

// Calls that wait for the user.
class UserPrompts {
public:
    // The chosen command of a popup menu whose top-left corner is at a screen point (a context
    // menu at the mouse), 0 when none.
    virtual UINT trackPopupMenu(HMENU menu, POINT at, HWND owner) = 0;
    // The same for the menu of an icon in the notification area, whose bottom-right corner is at
    // the point. Its owner comes to the front first and gets the benign message after, or the
    // menu would not close on a click elsewhere.
    virtual UINT trackNotificationMenu(HMENU menu, POINT at, HWND owner) = 0;
    // The chosen command of a menu dropped down below a button (screen rectangle), 0 when none.
    virtual UINT trackDropDownMenu(HMENU menu, const RECT& button, HWND owner) = 0;
    // The plug-in file the user chose, none when cancelled.
    virtual std::optional<std::wstring> choosePluginFile(HWND owner) = 0;
    // A modal dialog from the program's resources.
    virtual INT_PTR runDialog(int resource, HWND parent, DLGPROC procedure, LPARAM parameter) = 0;

protected:
    ~UserPrompts() = default;
};

// The real prompts: TrackPopupMenu, the open-file dialog and DialogBoxParam.
UserPrompts& systemPrompts();

// The icons of windows in the notification area of the taskbar.
class NotificationArea {
public:
    // False when the icon could not be added.
    virtual bool addIcon(HWND window, UINT id, UINT callbackMessage, HICON icon, const std::wstring& tip) = 0;
    virtual void removeIcon(HWND window, UINT id) = 0;

protected:
    ~NotificationArea() = default;
};

// The taskbar's notification area through Shell_NotifyIcon.
NotificationArea& systemNotificationArea();

} // namespace host
