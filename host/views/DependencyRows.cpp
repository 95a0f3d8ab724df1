/*
 * Builds the dependency dialog's rows in a fixed order: the plug-in's own dependencies, then
 * started plug-ins that extend it, then direct and indirect dependants. Each row is labelled with
 * the other plug-in's status text.
 */
#include "DependencyRows.h"

#include "PluginState.h"

namespace host {

std::wstring dependencyStatusText(int state)
{
    // Only states from StateRegistered to StateMissingExtensions get their own text, and every
    // other value reads as missing.
    if (state >= StateRegistered && state <= StateMissingExtensions) return pluginStateText(state);
    return L"missing";
}

std::vector<DependencyRow> dependencyRows(const std::wstring& pluginName, const DependencyFacts& facts)
{
    std::vector<DependencyRow> rows;
    const auto add = [&](const std::wstring& name, const wchar_t* type) {
        // Without a state function, each name is looked up as 0.
        rows.push_back({name, dependencyStatusText(facts.state ? facts.state(name) : 0), type});
    };
    if (facts.info) {
        for (const qiro::DependencyEntry& dependency : facts.info->dependencies)
            add(dependency.name, dependency.kind == qiro::DependencyStrong ? L"strong" : L"weak");
    }
    for (const auto& [name, info] : facts.startedPlugins) {
        if (info.extendedPlugins.count(qiro::DependencyEntry(pluginName)) != 0) add(name, L"extension");
    }
    for (const qiro::DependencyEntry& dependant : facts.directDependants) add(dependant.name, L"direct dependant");
    for (const qiro::DependencyEntry& dependant : facts.indirectDependants) add(dependant.name, L"indirect dependant");
    return rows;
}

} // namespace host
