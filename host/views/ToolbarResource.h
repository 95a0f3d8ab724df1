#pragma once

// The layout of a tool bar resource (type 241): a version word (1), the image width and
// height, the count of entries and one command id per entry, 0 for a separator; all words
// little-endian. The images of the bitmap of the same number follow the non-zero ids in order.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace host {

struct ToolbarLayout {
    int imageWidth = 0;
    int imageHeight = 0;
    std::vector<std::uint16_t> commands; // 0: a separator

    // The index of the command's image in the strip, -1 when the command has none.
    int imageIndex(unsigned command) const;
};

// None when the data is not a version 1 layout, is cut short or has an empty image size.
std::optional<ToolbarLayout> parseToolbarResource(const std::uint8_t* data, std::size_t size);

} // namespace host
