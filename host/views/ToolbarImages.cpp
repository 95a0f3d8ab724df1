/*
 * Copies one image's columns out of a strip of rows, drops each pixel's top byte, and turns the
 * key colour into fully transparent zero and every other colour into an opaque pixel.
 */
#include "ToolbarImages.h"

#include <cstddef>

namespace host {

std::vector<std::uint32_t> cutToolbarImage(const std::vector<std::uint32_t>& strip, int stripWidth, int stripHeight,
                                           int index, int imageWidth)
{
    // Sizes of zero or less, or a negative index, give an empty image.
    if (stripWidth <= 0 || stripHeight <= 0 || imageWidth <= 0 || index < 0) return {};
    if (strip.size() < static_cast<std::size_t>(stripWidth) * static_cast<std::size_t>(stripHeight)) return {};
    // Computed in long long so that index times width cannot overflow int. For example, index 2
    // and width 2 give left 4, and 4 + 2 > 4 rejects that image for a strip 4 wide.
    const long long left = static_cast<long long>(index) * imageWidth;
    if (left + imageWidth > stripWidth) return {};
    std::vector<std::uint32_t> image;
    image.reserve(static_cast<std::size_t>(imageWidth) * static_cast<std::size_t>(stripHeight));
    for (int y = 0; y < stripHeight; ++y) {
        for (int x = 0; x < imageWidth; ++x) {
            const std::uint32_t pixel =
                strip[static_cast<std::size_t>(y) * static_cast<std::size_t>(stripWidth) + static_cast<std::size_t>(left + x)] &
                0x00FFFFFF;
            image.push_back(pixel == toolbarKeyColour ? 0u : 0xFF000000u | pixel);
        }
    }
    return image;
}

} // namespace host
