#pragma once

// How the plug-in manager reports loading, starting and stopping to the window that shows it.
// Implementations must not block: they are called in the middle of starting and stopping.

#include "qiro/PluginRecords.h"

#include <string>

struct HINSTANCE__;

namespace host {

class PluginsEventSink {
public:
    virtual void moduleLoading() = 0;
    virtual void moduleLoaded(const std::wstring& name, const qiro::PluginVersion& version, HINSTANCE__* module) = 0;
    virtual void pluginStarting(const std::wstring& name) = 0;
    virtual void pluginStartFinished(const std::wstring& name, const int& state) = 0;
    virtual void pluginStopping(const std::wstring& name) = 0;
    virtual void pluginStateChanged(const std::wstring& name, const int& state) = 0;
    virtual void allPluginsStarted() = 0;

protected:
    ~PluginsEventSink() = default;
};

} // namespace host
