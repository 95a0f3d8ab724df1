#include "controlslibrary/StripHeader.h"

#include <algorithm>

namespace controlslibrary {

namespace {

std::uint32_t BigEndian16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return (std::uint32_t{bytes[at]} << 8) | bytes[at + 1];
}

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return (BigEndian16(bytes, at) << 16) | BigEndian16(bytes, at + 2);
}

std::uint32_t LittleEndian16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return bytes[at] | (std::uint32_t{bytes[at + 1]} << 8);
}

std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return LittleEndian16(bytes, at) | (LittleEndian16(bytes, at + 2) << 16);
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view magic)
{
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin(),
                                                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// The signature, then the IHDR chunk: length, type, width, height (big-endian).
std::optional<StripHeader> PngHeader(std::span<const std::uint8_t> head)
{
    if (head.size() < 24 || !StartsWith(head.subspan(12), "IHDR")) return std::nullopt;
    return StripHeader{BigEndian32(head, 16), BigEndian32(head, 20), 0};
}

// The file header (14 bytes), then an OS/2 core header (12 bytes, 16-bit sizes) or an info
// header (40 bytes or more, 32-bit signed sizes; a negative height is a top-down bitmap).
std::optional<StripHeader> BmpHeader(std::span<const std::uint8_t> head)
{
    if (head.size() < 26) return std::nullopt;
    const std::uint32_t infoSize = LittleEndian32(head, 14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bitsPerPixel = 0, compression = 0;
    if (infoSize == 12) {
        width = LittleEndian16(head, 18);
        height = LittleEndian16(head, 20);
        bitsPerPixel = LittleEndian16(head, 24);
    } else if (infoSize >= 40 && head.size() >= 34) {
        width = static_cast<std::int32_t>(LittleEndian32(head, 18));
        height = static_cast<std::int32_t>(LittleEndian32(head, 22));
        bitsPerPixel = LittleEndian16(head, 28);
        compression = LittleEndian32(head, 30);
    } else {
        return std::nullopt;
    }
    height = height < 0 ? -height : height;
    StripHeader header{width, height, 0};
    // BI_RGB, BI_BITFIELDS and BI_ALPHABITFIELDS keep one padded row per line; run-length and
    // embedded JPEG or PNG data can be far smaller than their pixels.
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    if (uncompressed && width > 0 && height > 0 && bitsPerPixel > 0 && bitsPerPixel <= 32) {
        const std::uint64_t rowBits = static_cast<std::uint64_t>(width) * bitsPerPixel;
        const std::uint64_t stride = (rowBits + 31) / 32 * 4;
        header.uncompressedBytes = 14 + infoSize + stride * static_cast<std::uint64_t>(height - 1) + (rowBits + 7) / 8;
    }
    return header;
}

// "GIF87a" or "GIF89a", then the logical screen's width and height (little-endian).
std::optional<StripHeader> GifHeader(std::span<const std::uint8_t> head)
{
    if (head.size() < 10) return std::nullopt;
    return StripHeader{LittleEndian16(head, 6), LittleEndian16(head, 8), 0};
}

bool IsFrameMarker(std::uint8_t marker)
{
    // SOF0-SOF15 without DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments after SOI up to the first frame header: length, precision, height, width.
std::optional<StripHeader> JpegHeader(std::span<const std::uint8_t> head)
{
    std::size_t at = 2;
    while (at + 4 <= head.size()) {
        if (head[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = head[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt; // image end or scan before any frame
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // stand-alone markers
            at += 2;
            continue;
        }
        const std::uint32_t length = BigEndian16(head, at + 2);
        if (length < 2) return std::nullopt;
        if (IsFrameMarker(marker)) {
            // A height of 0 is given later in the scan (DNL): the header does not tell.
            if (at + 9 > head.size() || BigEndian16(head, at + 5) == 0) return std::nullopt;
            return StripHeader{BigEndian16(head, at + 7), BigEndian16(head, at + 5), 0};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<StripHeader> ReadStripHeader(std::span<const std::uint8_t> head)
{
    if (StartsWith(head, "\x89PNG\r\n\x1a\n")) return PngHeader(head);
    if (StartsWith(head, "BM")) return BmpHeader(head);
    if (StartsWith(head, "GIF87a") || StartsWith(head, "GIF89a")) return GifHeader(head);
    if (StartsWith(head, "\xFF\xD8")) return JpegHeader(head);
    return std::nullopt;
}

std::optional<std::wstring> StripRefusal(const StripHeader& header, std::uint64_t fileSize)
{
    const std::wstring size = std::to_wstring(header.width) + L" x " + std::to_wstring(header.height) + L" pixels";
    if (header.width <= 0 || header.height <= 0) return L"its header claims " + size;
    if (header.width > MaxStripPixels / header.height) {
        return L"its header claims " + size + L", more than the " + std::to_wstring(MaxStripPixels) +
               L" a strip may have";
    }
    if (header.uncompressedBytes > fileSize) {
        return L"its header claims " + size + L", more than its " + std::to_wstring(fileSize) + L" bytes can hold";
    }
    return std::nullopt;
}

} // namespace controlslibrary
