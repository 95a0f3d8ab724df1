#pragma once

// Records a plug-in hands to the host, and the host's product information.

#include <cstdint>
#include <set>
#include <string>

namespace qiro {

enum DependencyKind : std::int32_t {
    DependencyStrong = 0, // a missing or failing plug-in of this name stops the dependant's start
    DependencyWeak = 1,   // tolerated
};

struct DependencyEntry {
    DependencyEntry(const std::wstring& pluginName = std::wstring(), std::int32_t dependencyKind = DependencyStrong,
                    const std::wstring& modelFilter = std::wstring())
        : name(pluginName), kind(dependencyKind), models(modelFilter)
    {
    }
    DependencyEntry(const wchar_t* pluginName) : DependencyEntry(std::wstring(pluginName)) {}

    std::wstring name;
    std::int32_t kind;
    // Empty: every console model; else the entry counts when the model occurs in it as a substring.
    std::wstring models;
};

struct DependencyEntryLess {
    bool operator()(const DependencyEntry& a, const DependencyEntry& b) const { return a.name < b.name; }
};

// Ordered and made unique by name; inserting an equal name keeps the first entry.
using DependencySet = std::set<DependencyEntry, DependencyEntryLess>;

struct PluginInfo {
    DependencySet dependencies;
    DependencySet extendedPlugins;
    std::set<std::wstring> models; // empty: every model
};

enum BuildKind : std::int32_t {
    BuildRelease = 1,
};

struct PluginVersion {
    PluginVersion() = default;
    PluginVersion(const std::uint32_t (&file)[4], const std::uint32_t (&product)[4], const std::wstring& special,
                  std::int32_t kind)
        : buildKind(kind), specialBuild(special)
    {
        for (int i = 0; i < 4; ++i) {
            fileVersion[i] = file[i];
            productVersion[i] = product[i];
        }
    }

    std::int32_t buildKind = BuildRelease;
    std::uint32_t fileVersion[4] = {0, 0, 0, 0};
    std::uint32_t productVersion[4] = {0, 0, 0, 0};
    std::wstring specialBuild;
};

// The host's product information; the first four fields have the layout of PluginVersion.
struct ProductInfo {
    int buildKind = BuildRelease;
    int fileVersion[4] = {0, 0, 0, 0};
    int productVersion[4] = {0, 0, 0, 0};
    std::wstring specialBuild;
    int platformVersion[4] = {0, 0, 0, 0};
    std::wstring model;
    std::wstring dspConfig;
    std::wstring privateBuild;
    int startMode = 0;
};

} // namespace qiro
