#pragma once

// The rows of the dependency dialog for one plug-in: what it depends on, what extends it and
// what depends on it directly or indirectly, each with the other plug-in's state.

#include "qiro/PluginRecords.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

struct DependencyRow {
    std::wstring name;
    std::wstring status;
    std::wstring type;
    bool operator==(const DependencyRow&) const = default;
};

// What the registry knows about the plug-in and its neighbours, read on the main thread.
struct DependencyFacts {
    std::optional<qiro::PluginInfo> info;                                  // when the plug-in is started
    std::vector<std::pair<std::wstring, qiro::PluginInfo>> startedPlugins; // in start order
    qiro::DependencySet directDependants;
    qiro::DependencySet indirectDependants;
    std::function<int(const std::wstring&)> state; // 0 for a name that is not registered
};

// "not loaded" ... "missing extensions"; "missing" for any other state.
std::wstring dependencyStatusText(int state);
std::vector<DependencyRow> dependencyRows(const std::wstring& pluginName, const DependencyFacts& facts);

} // namespace host
