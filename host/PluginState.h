#pragma once

// The states of a registered plug-in and the texts the windows show for them.

namespace qiro {
class Plugin;
}

namespace host {

enum PluginState : int {
    StateRegistered = 0,
    StateStarting = 1, // shown only
    StateStarted = 2,
    StateStartFailed = 3,
    StateMissingDependencies = 4,
    StateMissingExtensions = 5,
    StateExcluded = 6,
    StateStopping = 7, // shown only
    StateStopped = 8,
};

// "not loaded", "loaded", ...; the empty text for the excluded state and unknown values.
const wchar_t* pluginStateText(int state);

struct PluginEntry {
    qiro::Plugin* plugin = nullptr;
    int state = StateRegistered;
};

} // namespace host
