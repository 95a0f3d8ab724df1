#pragma once

#include "HostServices.h"

namespace host {

// The body of the program: reads the command line, initialises the plug-in manager, and in
// modes 0 to 3 starts the user-interface thread and the plug-ins and runs the main loop.
// Returns the exit code.
int Run(HostServices& services);

// The program's environment switch for unattended runs (the demo run): the path of a bitmap
// the window is saved to once every plug-in has started, after which the program ends with 0.
constexpr const wchar_t* demoSnapshotVariable = L"QIRO_DEMO_SNAPSHOT";

} // namespace host
