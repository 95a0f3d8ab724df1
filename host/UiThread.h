#pragma once

// The user-interface thread: its window (the plug-ins window in mode 0, the splash role in
// modes 1 to 3) becomes the registry's event sink, then "StartPluginsNow" is set and the
// thread runs its message loop until WM_QUIT, whose wParam is the thread's exit code.

#include "HostServices.h"

#include "views/PluginStatesWindow.h"

#include <windows.h>

#include <memory>
#include <string>

namespace host {

struct UiThreadContext {
    Plugins* registry = nullptr;
    int hostMode = 2;
    DWORD mainThreadId = 0;
    std::wstring snapshotPath;
    SystemLogService* systemLog = nullptr;
    // Made by the thread; owned here so that it outlives every notification of the main
    // thread (the thread destroys only its window when it ends).
    std::unique_ptr<PluginStatesWindow> window;
};

DWORD WINAPI PluginsWindowUiThread(void* context) noexcept;
DWORD WINAPI SplashUiThread(void* context) noexcept;

constexpr const wchar_t* startPluginsEventName = L"StartPluginsNow";

} // namespace host
