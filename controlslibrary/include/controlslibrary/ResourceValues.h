#pragma once

// The value rules of the resource files and image strips. Pure functions, no platform calls.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace controlslibrary {

// The runtime's wide-string-to-integer rule: leading blanks, an optional sign, decimal digits;
// anything else ends the number, no digits give 0. Beyond the int range it saturates.
int ParseResourceInteger(std::wstring_view text);

// The text without the XML white space (blank, tab, carriage return, line feed) before and
// after it; white space inside stays.
std::wstring TrimWhiteSpace(std::wstring_view text);

// Whether an element takes part for the product: no ProductName attribute, or one that holds
// the product name as a substring. A present but empty attribute excludes the element.
bool ProductMatches(const std::optional<std::wstring>& productNameAttribute, const std::wstring& productName);

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The size of one image: the given size, or, when either is 0, the bitmap's width divided by the
// count and its height. Nothing when the size would come from a count of 0 or less.
std::optional<ImageSize> ImageSizeOf(int width, int height, int count, int bitmapWidth, int bitmapHeight);

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// Where a masked strip takes its mask colour: (width + 1, 1) with more than one image, (1, 1)
// otherwise; (0, 0) when that pixel lies outside the bitmap.
PixelPoint MaskPixel(int imageWidth, int count, int bitmapWidth, int bitmapHeight);

// Whether a strip is prepared for alpha drawing: its path holds ".png" in any letter case, as
// Windows file names are case-blind and art often arrives with upper-case names.
bool IsPngPath(const std::wstring& path);

// Premultiplies one 0xAARRGGBB pixel by its alpha (truncating), alpha unchanged.
std::uint32_t Premultiply(std::uint32_t pixel);

} // namespace controlslibrary
