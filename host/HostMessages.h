#pragma once

// The thread messages of the main thread and the registered messages of the power window.

#include <windows.h>

namespace host {

enum HostMessage : UINT {
    MessageSelfTestOne = WM_USER + 1,    // wParam: key of a plug-in name (pluginNameRequests)
    MessageSelfTestAll = WM_USER + 2,
    MessageUnloadPlugin = WM_USER + 3,   // wParam: key of a plug-in name
    MessageReloadPlugins = WM_USER + 4,  // wParam: key of a plug-in name (not used)
    MessageToggleEmulation = WM_USER + 5,
    MessagePowerBroadcast = WM_USER + 6,
    MessagePrepareHibernate = WM_USER + 7,
    MessageStartHibernate = WM_USER + 8,
    MessageKeyRepeat = WM_USER + 9,
    MessageSystemLogDump = WM_USER + 10,
    // The host's own: wParam is the key of a call the user-interface thread asks the main
    // thread to run (MainThreadCalls).
    MessageMainThreadCall = WM_USER + 11,
};

// "QiroPrepareHibernate" and "QiroStartHibernate", registered once per process.
UINT prepareHibernateMessage();
UINT startHibernateMessage();

} // namespace host
