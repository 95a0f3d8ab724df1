#pragma once

// The user-interface thread: its window (the maintenance window in mode 0, the start window
// in modes 1 to 3) receives the registry's notifications through the event poster, then
// "StartPluginsNow" is set and the thread runs its message loop until WM_QUIT, whose wParam is
// the thread's exit code.

#include "HostServices.h"

#include "views/PluginEventPoster.h"

#include <windows.h>

#include <string>

namespace host {

struct UiThreadContext {
    Plugins* registry = nullptr;
    int hostMode = 2;
    DWORD mainThreadId = 0;
    std::wstring snapshotPath;
    SystemLogService* systemLog = nullptr;
    // The registry's sink: owned here so that it outlives every notification of the main
    // thread; the thread only sets and clears the window it posts to.
    PluginEventPoster events;
};

DWORD WINAPI PluginsWindowUiThread(void* context) noexcept;
DWORD WINAPI SplashUiThread(void* context) noexcept;

constexpr const wchar_t* startPluginsEventName = L"StartPluginsNow";

} // namespace host
