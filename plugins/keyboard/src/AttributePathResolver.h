#pragma once

// Resolves the attribute paths a desk names (with placeholders filled) through the host's
// registry. Paths into the mixer's channels ("Mixer\C...") are cached per channel name, since
// the registry's walk is a string-matching descent through the whole model.

#include "qiro/Model.h"
#include "qiro/Plugin.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace keyboard {

class AttributePathResolver {
public:
    // Set by the plug-in's start; null until then (every resolution then gives null).
    void setPlugins(qiro::Plugins* plugins) { plugins_ = plugins; }

    // Null when the registry finds nothing.
    qiro::Attribute* resolve(const std::string& path, const std::string& channel, const std::string& strip,
                             const std::string& bay, const std::string& bayName, const std::string& effect);
    // Only "%strip%" is filled (when the path holds a "%").
    qiro::Attribute* resolveStripOnly(const std::string& path, const std::string& strip);

    // Forgets every cached attribute: they belong to the model, which may go away after a stop.
    void clearCache() { cache_.clear(); }
    std::size_t cachedCount() const;

private:
    qiro::Attribute* lookUp(const std::string& path);

    qiro::Plugins* plugins_ = nullptr;
    std::map<std::string, std::map<std::uint64_t, qiro::Attribute*>> cache_;
};

// The library's one resolver.
AttributePathResolver& attributePathResolver();

} // namespace keyboard
