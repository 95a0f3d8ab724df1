/*
 * Turns raw resource-file text and bitmap facts into values for the loader. Every function here is
 * pure and keeps no state, so they can be called in any order. Integer parsing saturates rather
 * than failing. Size and mask choices fall back to a default instead of reporting an error.
 */
#include "controlslibrary/ResourceValues.h"

#include <algorithm>
#include <climits>

namespace controlslibrary {

// Skips leading blanks, takes one optional sign, then reads digits up to the first non-digit,
// ignoring the rest; text with no digits gives 0, and " -15x" gives -15.
int ParseResourceInteger(std::wstring_view text)
{
    size_t at = 0;
    auto isBlank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f'; };
    while (at < text.size() && isBlank(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == L'+' || text[at] == L'-')) negative = text[at++] == L'-';
    long long value = 0;
    while (at < text.size() && text[at] >= L'0' && text[at] <= L'9') {
        value = value * 10 + (text[at++] - L'0');
        // Capping at INT_MAX + 1 keeps the long long from overflowing on long digit runs and still
        // lets "-2147483648" reach INT_MIN; "99999999999" caps here and returns INT_MAX below.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Trims only space, tab, CR and LF, a narrower set than ParseResourceInteger skips; all-blank or
// empty text gives an empty string.
std::wstring TrimWhiteSpace(std::wstring_view text)
{
    constexpr std::wstring_view whiteSpace = L" \t\r\n";
    const size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::wstring_view::npos) return std::wstring();
    return std::wstring(text.substr(first, text.find_last_not_of(whiteSpace) - first + 1));
}

// An absent attribute matches every product, an empty one matches none, otherwise a case-sensitive
// substring test, so "Ky6" also matches an attribute of "Ky6 Ky7".
bool ProductMatches(const std::optional<std::wstring>& productNameAttribute, const std::wstring& productName)
{
    if (!productNameAttribute) return true;
    return !productNameAttribute->empty() && productNameAttribute->find(productName) != std::wstring::npos;
}

// A size is used only when both width and height are nonzero; otherwise the bitmap is split into
// count equal columns, e.g. 400 x 40 with count 10 gives 40 x 40, and a count of 0 or less gives
// nothing.
std::optional<ImageSize> ImageSizeOf(int width, int height, int count, int bitmapWidth, int bitmapHeight)
{
    if (width != 0 && height != 0) return ImageSize{width, height};
    if (count <= 0) return std::nullopt;
    return ImageSize{bitmapWidth / count, bitmapHeight};
}

// Multi-image strips take the mask colour at pixel (1, 1) of the second image, e.g. width 20 gives
// (21, 1); single images use (1, 1); a point outside the bitmap falls back to (0, 0).
PixelPoint MaskPixel(int imageWidth, int count, int bitmapWidth, int bitmapHeight)
{
    // long long so that imageWidth INT_MAX plus 1 cannot overflow.
    const long long x = count > 1 ? static_cast<long long>(imageWidth) + 1 : 1;
    const bool inside = x >= 0 && x < bitmapWidth && 1 < bitmapHeight;
    return inside ? PixelPoint{static_cast<int>(x), 1} : PixelPoint{0, 0};
}

// Finds ".png" anywhere in the path, not only at its end, folding only ASCII capitals.
bool IsPngPath(const std::wstring& path)
{
    constexpr std::wstring_view png = L".png";
    const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; };
    return std::search(path.begin(), path.end(), png.begin(), png.end(),
                       [&](wchar_t inPath, wchar_t inPng) { return lower(inPath) == inPng; }) != path.end();
}

// Scales each colour channel by alpha / 255 with truncation and keeps alpha: 0x80FF0000 gives red
// 255 * 128 / 255 = 128, so 0x80800000.
std::uint32_t Premultiply(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    auto channel = [&](int shift) { return (((pixel >> shift) & 0xFF) * alpha / 255) << shift; };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

} // namespace controlslibrary
