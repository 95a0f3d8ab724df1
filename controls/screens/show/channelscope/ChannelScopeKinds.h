#pragma once

// The colours of the three strip and bus kinds that both channel scope controls show. Pure.

#include <array>
#include <optional>

namespace qiro::channelscope {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr std::array<Rgb, 3> kKindColours{{{128, 64, 0}, {38, 128, 38}, {6, 128, 106}}};

// The colour of kind 0, 1 or 2; none for any other kind.
constexpr std::optional<Rgb> KindColour(int kind)
{
    if (kind < 0 || kind > 2) return std::nullopt;
    return kKindColours[static_cast<std::size_t>(kind)];
}

} // namespace qiro::channelscope
