#pragma once

// What a strip file claims before anything is decoded: the picture size from the first bytes of
// a PNG, BMP, GIF or JPEG file, and whether a strip of that size may be decoded at all. Pure
// functions, no platform calls.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace controlslibrary {

// The most pixels one strip may have: 64 MiB as 32-bit pixels, far above any screen's strips
// (520 frames of 64 x 64 are 2.1 million), far below what a lying header can ask for.
constexpr std::int64_t MaxStripPixels = std::int64_t{1} << 24;

// How many leading bytes of a file ReadStripHeader looks at.
constexpr std::size_t StripHeaderBytes = 64 * 1024;

struct StripHeader {
    std::int64_t width = 0;
    std::int64_t height = 0;
    // For a format that stores its pixels uncompressed: the fewest bytes the file needs to hold
    // them (headers and pixel rows, the last row without its padding); 0 otherwise.
    std::uint64_t uncompressedBytes = 0;
};

// The size the header claims; nothing when the bytes are none of the four formats or their
// header is cut short (a JPEG whose frame header lies beyond the bytes given included).
std::optional<StripHeader> ReadStripHeader(std::span<const std::uint8_t> head);

// Why a strip with this header must not be decoded (without the file's name): a size of no
// pixels, more pixels than MaxStripPixels, or more pixel bytes than the file holds. Nothing
// when it may be decoded.
std::optional<std::wstring> StripRefusal(const StripHeader& header, std::uint64_t fileSize);

} // namespace controlslibrary
