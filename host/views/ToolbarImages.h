#pragma once

// Cutting one image out of a tool bar strip for a menu item: the strip's pixels are
// 0x00RRGGBB rows, top row first; pixels of the key colour become transparent, all others
// opaque, which gives a premultiplied 32-bit image.

#include <cstdint>
#include <vector>

namespace host {

constexpr std::uint32_t toolbarKeyColour = 0x00FF00FF; // magenta marks the background

// The image at `index` (imageWidth wide, the strip's height tall), top row first; empty when
// the strip does not hold that image.
std::vector<std::uint32_t> cutToolbarImage(const std::vector<std::uint32_t>& strip, int stripWidth, int stripHeight,
                                           int index, int imageWidth);

} // namespace host
