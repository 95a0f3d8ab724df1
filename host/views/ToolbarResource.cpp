/*
 * Reads a table of little-endian 16-bit words into a ToolbarLayout and maps a command id to its
 * image's position in the strip.
 */
#include "ToolbarResource.h"

namespace host {

namespace {

std::uint16_t wordAt(const std::uint8_t* data, std::size_t index)
{
    // Low byte first: the bytes 0x0A, 0x80 give 0x800A.
    return static_cast<std::uint16_t>(data[2 * index] | (data[2 * index + 1] << 8));
}

} // namespace

int ToolbarLayout::imageIndex(unsigned command) const
{
    // Zero marks a separator, so it never names an image.
    if (command == 0) return -1;
    int image = 0;
    // Separators do not advance the image count; for {32778, 0, 32779}, 32779 has image 1.
    for (const std::uint16_t entry : commands) {
        if (entry == command) return image;
        if (entry != 0) ++image;
    }
    return -1;
}

std::optional<ToolbarLayout> parseToolbarResource(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t headerWords = 4;
    if (data == nullptr || size < 2 * headerWords) return std::nullopt;
    if (wordAt(data, 0) != 1) return std::nullopt;
    ToolbarLayout layout;
    layout.imageWidth = wordAt(data, 1);
    layout.imageHeight = wordAt(data, 2);
    const std::size_t count = wordAt(data, 3);
    if (layout.imageWidth == 0 || layout.imageHeight == 0) return std::nullopt;
    // Compared in whole words, so a trailing odd byte is ignored: 17 bytes hold 8 words, which is
    // enough for the header and 4 entries.
    if (size / 2 < headerWords + count) return std::nullopt;
    layout.commands.reserve(count);
    for (std::size_t entry = 0; entry < count; ++entry) layout.commands.push_back(wordAt(data, headerWords + entry));
    return layout;
}

} // namespace host
