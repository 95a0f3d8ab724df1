/*
 * Checks the pure value rules used when resource files are read: integer parsing, white-space
 * trimming, product filtering, strip image size, mask pixel, PNG path test and premultiplying.
 * Each test runs a table of cases through one function and prints the failing input beside the
 * mismatch.
 */
#include "controlslibrary/ResourceValues.h"

#include <gtest/gtest.h>

#include <climits>

namespace controlslibrary {
namespace {

// Leading white space and one sign are skipped, then digits are read up to the first non-digit. No
// digits gives 0, and "0x10" stops at the x. Out-of-range values saturate at INT_MAX or INT_MIN.
TEST(ResourceValues, IntegersFollowTheRuntimeRule)
{
    const struct {
        const wchar_t* text;
        int value;
    } cases[] = {
        {L"300", 300},   {L"-1", -1},      {L"", 0},           {L"  42", 42},          {L"+7", 7},
        {L" 12abc", 12}, {L"abc", 0},      {L"-", 0},          {L"1 2", 1},            {L"\t\n-5x", -5},
        {L"0x10", 0},    {L"99999999999", INT_MAX}, {L"-99999999999", INT_MIN}, {L"2147483647", INT_MAX},
        {L"-2147483648", INT_MIN},
    };
    for (const auto& c : cases) {
        // PrintToString shows the tab and newline of a failing input escaped, where plain output
        // would show them as blank space.
        EXPECT_EQ(ParseResourceInteger(c.text), c.value) << "text \"" << testing::PrintToString(std::wstring(c.text)) << "\"";
    }
}

// Only space, tab, CR and LF are cut, and only at the ends. Runs inside the text and the no-break
// space U+00A0 stay.
TEST(ResourceValues, WhiteSpaceAroundTextIsTrimmedInsideKept)
{
    const struct {
        const wchar_t* text;
        const wchar_t* trimmed;
    } cases[] = {
        {L"White", L"White"},
        {L"\n      White\n    ", L"White"},
        {L"\r\n\t Field  Bright \t\r\n", L"Field  Bright"},
        {L"  255", L"255"},
        {L"", L""},
        {L" \t\r\n ", L""},
        {L"a", L"a"},
        {L"\u00A0No-break\u00A0", L"\u00A0No-break\u00A0"}, // not XML white space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrimWhiteSpace(c.text), c.trimmed) << testing::PrintToString(std::wstring(c.text));
    }
}

// Matched against "Ky6": no attribute matches, and a space-separated list containing Ky6 matches.
// An empty attribute, lower case "ky6" and the bare prefix "Ky" do not.
TEST(ResourceValues, ProductFilter)
{
    const struct {
        std::optional<std::wstring> attribute;
        bool matches;
    } cases[] = {
        {std::nullopt, true}, {L"Ky6", true}, {L"Ky6 Ky7k", true}, {L"Ky5k", false}, {L"Ky6h", true},
        {L"", false},         {L"ky6", false}, {L"Ky", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProductMatches(c.attribute, L"Ky6"), c.matches) << testing::PrintToString(c.attribute.value_or(L"<none>"));
    }
}

// A zero width takes both sizes from the bitmap, width being bitmapWidth / count truncated: 100 /
// 3 gives 33, and the given height 10 gives way to the bitmap's 40. A zero count with no width
// gives none, as does a negative one. 500 frames in 400 px give width 0.
TEST(ResourceValues, ImageSizeFromTheBitmapOrAsGiven)
{
    const struct {
        int width, height, count, bitmapWidth, bitmapHeight;
        std::optional<ImageSize> size;
    } cases[] = {
        {0, 0, 10, 400, 40, ImageSize{40, 40}}, {20, 10, 4, 80, 10, ImageSize{20, 10}},
        {0, 10, 3, 100, 40, ImageSize{33, 40}}, {20, 0, 4, 80, 10, ImageSize{20, 10}},
        {0, 0, 0, 400, 40, std::nullopt},       {0, 0, -2, 400, 40, std::nullopt},
        {40, 40, 0, 400, 40, ImageSize{40, 40}}, {0, 0, 500, 400, 40, ImageSize{0, 40}},
    };
    for (const auto& c : cases) {
        const auto size = ImageSizeOf(c.width, c.height, c.count, c.bitmapWidth, c.bitmapHeight);
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_EQ(size->width, c.size->width);
            EXPECT_EQ(size->height, c.size->height);
        }
    }
}

// The expected points are (1, 1) of frame 0 for one frame and (1, 1) of frame 1 (20 + 1) for four.
// Every point that would fall outside the bitmap expects (0, 0): a 21 px bitmap has no column 21,
// and INT_MAX must not wrap.
TEST(ResourceValues, MaskPixel)
{
    const struct {
        int imageWidth, count, bitmapWidth, bitmapHeight, x, y;
    } cases[] = {
        {20, 1, 20, 10, 1, 1}, {20, 4, 80, 10, 21, 1}, {20, 4, 21, 10, 0, 0}, {20, 1, 1, 1, 0, 0},
        {INT_MAX, 2, 80, 10, 0, 0},
    };
    for (const auto& c : cases) {
        const PixelPoint at = MaskPixel(c.imageWidth, c.count, c.bitmapWidth, c.bitmapHeight);
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
    }
}

// ".png" matches in any letter case and anywhere in the path, a directory name included. Without
// the dot, or cut to ".pn", it does not.
TEST(ResourceValues, PngTestIgnoresLetterCaseAnywhereInThePath)
{
    const struct {
        const wchar_t* path;
        bool png;
    } cases[] = {
        {L"C:\\res\\strip.png", true},  {L"C:\\res.png\\strip.bmp", true}, {L"C:\\res\\STRIP.PNG", true},
        {L"C:\\res\\Status.Png", true}, {L"C:\\RES.PNG\\STRIP.BMP", true}, {L"C:\\res\\strip.bmp", false},
        {L"C:\\res\\strip.pn", false},  {L"C:\\res\\stripPNG", false},     {L"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPngPath(c.path), c.png) << testing::PrintToString(std::wstring(c.path));
}

// Each colour channel becomes channel * alpha / 255 truncated: 0xFF * 0x80 / 255 = 0x80. With
// alpha 1, only channels of 0xFF survive, as 1. Alpha 0 clears the colour.
TEST(ResourceValues, PremultiplyTruncates)
{
    EXPECT_EQ(Premultiply(0x80FF0000u), 0x80800000u);
    EXPECT_EQ(Premultiply(0xFF123456u), 0xFF123456u);
    EXPECT_EQ(Premultiply(0x00FFFFFFu), 0x00000000u);
    EXPECT_EQ(Premultiply(0x01FF0102u), 0x01010000u);
}

} // namespace
} // namespace controlslibrary
