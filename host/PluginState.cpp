/*
 * Maps a plug-in state number to the text the windows show for it. StateExcluded has no case, so
 * it falls to the empty text, as any unknown number does.
 */
#include "PluginState.h"

namespace host {

const wchar_t* pluginStateText(int state)
{
    switch (state) {
    case StateRegistered: return L"not loaded";
    case StateStarting: return L"loading ...";
    case StateStarted: return L"loaded";
    case StateStartFailed: return L"failed to load";
    case StateMissingDependencies: return L"missing dependencies";
    case StateMissingExtensions: return L"missing extensions";
    case StateStopping: return L"stopping ...";
    case StateStopped: return L"stopped";
    default: return L"";
    }
}

} // namespace host
