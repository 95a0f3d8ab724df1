#pragma once

// The host's command line: start mode switches, the console model word and the DSP capacity level.

#include <string>

namespace host {

enum HostMode : int {
    ModePluginsWindow = 0,
    ModeSplash = 1,
    ModeNormal = 2,
    ModeHibernate = 3,
    ModeSelfTest = 5,
};

struct CommandLine {
    int hostMode = ModeNormal;
    std::wstring modelWord;          // "Ky1" ... "Ky7k", empty when none was given
    std::wstring dspCapacityLevel = L"0";
    bool hibernateSwitch = false;    // "hibernate" was given at least once: the marker file is due
};

// The arguments of a full process command line: the program path is skipped by the Windows
// quoting rule (a quoted path ends at the next quote, an unquoted one at the first blank or tab).
std::wstring argumentsOf(const std::wstring& processCommandLine);

// Lower-cases the arguments, splits them at blanks and reads switches, model words and levels.
CommandLine parseCommandLine(const std::wstring& processCommandLine);

// The start mode handed to the plug-in manager: 0 splash, 1 hibernate, 2 every other mode.
int startModeFor(int hostMode);

} // namespace host
