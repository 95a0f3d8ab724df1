#pragma once

// Running plug-ins' self tests into a self-test output (main thread).

#include "qiro/Plugin.h"

#include <string>
#include <utility>
#include <vector>

namespace host {

// One plug-in: beginPlugin, its selfTest when it is started, endPlugin. An exception from the
// plug-in is recorded as a failed test case rather than ending the program.
void runSelfTest(qiro::Plugins& registry, const std::wstring& name, qiro::SelfTest& output);
// Every registered plug-in in name order, given with its state; a plug-in whose object an unload
// released (stopped) is passed over.
void runAllSelfTests(qiro::Plugins& registry, const std::vector<std::pair<std::wstring, int>>& registered,
                     qiro::SelfTest& output);

} // namespace host
