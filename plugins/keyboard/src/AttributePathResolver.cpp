/*
 * Resolves paths through the host's registry with lookUp, which gives null while no registry is
 * set. Placeholders are filled first when the path holds a percent sign. Paths containing Mixer\C
 * take a second route, which caches found attributes per channel name and per pathKey of the
 * unfilled path. A repeated resolve for the same channel then skips the registry. Callers share
 * the single resolver from attributePathResolver, and clearCache empties the cache before the
 * model those attributes belong to goes away.
 */
#include "AttributePathResolver.h"

#include "PathKey.h"
#include "Placeholders.h"

namespace keyboard {

namespace {

bool hasPercent(const std::string& path) { return path.find('%') != std::string::npos; }

} // namespace

qiro::Attribute* AttributePathResolver::lookUp(const std::string& path)
{
    return plugins_ != nullptr ? plugins_->getAttribute(path) : nullptr;
}

qiro::Attribute* AttributePathResolver::resolve(const std::string& path, const std::string& channel,
                                                const std::string& strip, const std::string& bay,
                                                const std::string& bayName, const std::string& effect)
{
    // Other paths are never cached; all five placeholders are filled in turn before the lookup.
    if (path.find("Mixer\\C") == std::string::npos) {
        if (!hasPercent(path)) return lookUp(path);
        std::string filled = replacePlaceholder(path, channel, PlaceholderChannel);
        filled = replacePlaceholder(filled, strip, PlaceholderStrip);
        filled = replacePlaceholder(filled, bay, PlaceholderBay);
        filled = replacePlaceholder(filled, bayName, PlaceholderBayName);
        filled = replacePlaceholder(filled, effect, PlaceholderEffect);
        return lookUp(filled);
    }

    const std::uint64_t key = pathKey(path);
    const auto channelEntry = cache_.find(channel);
    if (channelEntry != cache_.end()) {
        const auto hit = channelEntry->second.find(key);
        // A hit returns before any string work; null results are never stored, so a failed lookup
        // is tried again each time.
        if (hit != channelEntry->second.end()) return hit->second;
    }
    const bool percent = hasPercent(path);
    // On this route only the channel placeholder is filled.
    qiro::Attribute* attribute = lookUp(percent ? replacePlaceholder(path, channel, PlaceholderChannel) : path);
    // A path with other placeholders but no channel one depends on more than the channel name.
    if (attribute != nullptr && (!percent || path.find(placeholderText(PlaceholderChannel)) != std::string::npos)) {
        // For example, a Mixer\C path holding only %strip% is looked up each time, since a cached
        // result could belong to another strip.
        cache_[channel][key] = attribute;
    }
    return attribute;
}

qiro::Attribute* AttributePathResolver::resolveStripOnly(const std::string& path, const std::string& strip)
{
    return lookUp(hasPercent(path) ? replacePlaceholder(path, strip, PlaceholderStrip) : path);
}

std::size_t AttributePathResolver::cachedCount() const
{
    std::size_t count = 0;
    // Counts entries across all channels, so one path cached for two channels counts twice.
    for (const auto& entry : cache_) count += entry.second.size();
    return count;
}

AttributePathResolver& attributePathResolver()
{
    // Created on first use and kept for the rest of the program.
    static AttributePathResolver resolver;
    return resolver;
}

} // namespace keyboard
