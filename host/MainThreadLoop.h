#pragma once

#include "HostServices.h"
#include "MainThreadCalls.h"

#include <windows.h>

namespace host {

// The main thread's message loop: handles the host's thread messages, forwards WM_QUIT to the
// user-interface thread and returns when that thread has ended.
void mainThreadLoop(Plugins& registry, HostServices& services, MainThreadCalls& calls, HANDLE uiThread,
                    DWORD uiThreadId);

} // namespace host
