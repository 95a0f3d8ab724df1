#pragma once

// The user-interface thread: its window (the maintenance window in mode 0, the start window
// in modes 1 to 3) receives the registry's notifications through the event poster, then the
// thread records that in process, sets "StartPluginsNow" and runs its message loop until
// WM_QUIT, whose wParam is the thread's exit code.

#include "HostServices.h"
#include "Win32Handles.h"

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
    // Set (manual reset, unnamed) once the window is the registry's sink. The main thread goes
    // on by this record only: any process of the session can set or take the named event.
    KernelHandle windowIsSink{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

DWORD WINAPI PluginsWindowUiThread(void* context) noexcept;
DWORD WINAPI SplashUiThread(void* context) noexcept;

constexpr const wchar_t* startPluginsEventName = L"StartPluginsNow";

} // namespace host
