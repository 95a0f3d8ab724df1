// Strips of every size a strip may have, and files that are refused or cannot be read: each
// refusal names its file, and a list without images draws nothing.

#include "ResourceSet.h"
#include "controlslibrary/ControlsLibrary.h"
#include "qiro_testkit/Canvas.h"

#include <gtest/gtest.h>

#include <optional>

#include <psapi.h>

namespace controlslibrary {
namespace {

using controlslibrary_test::PngFile;
using controlslibrary_test::ResourceSet;
using qiro_testkit::Canvas;

// The colour of frame i of a test strip (opaque, different for every frame up to 520).
std::uint32_t FrameColour(int index)
{
    // Red is index * 37 % 256, green index / 7 % 256 and blue index % 251. Frame 519 gives
    // 0xFF034A11.
    return 0xFF000000u | static_cast<std::uint32_t>((index * 37 % 256) << 16 | (index / 7 % 256) << 8 | index % 251);
}

// Alpha is dropped, and the channels are repacked in COLORREF's order, red lowest.
COLORREF AsColorRef(std::uint32_t pixel) { return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF); }

std::string FramesPng(int frameWidth, int frameHeight, int count)
{
    const int width = frameWidth * count;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * frameHeight);
    // A pixel's column divided by the frame width is its frame: at 64 px per frame, column 33279
    // belongs to frame 519.
    for (size_t at = 0; at < pixels.size(); ++at) pixels[at] = FrameColour(static_cast<int>(at % width) / frameWidth);
    return PngFile(pixels, width, frameHeight);
}

// A library loaded from a set whose one list, "Strip", is cut from the bitmap file (written
// with `bytes` unless there are none); it keeps what the library reported.
struct OneStripSet {
    // With no bytes, no bitmap file is written, yet the list still names it, which the
    // missing-file case relies on. Create runs with product "Ky6".
    OneStripSet(const std::string& bitmap, const std::optional<std::string>& bytes, int count)
    {
        if (bytes) set.write(std::wstring(bitmap.begin(), bitmap.end()), *bytes);
        set.writeImageList("Strip", bitmap, count);
        created = library.Create(set.path(), L"Ky6");
    }
    qiro::ImageList* list() { return library.GetImageList(L"Strip"); }

    ResourceSet set;
    std::vector<std::wstring> lines;
    // The callback captures this and appends to lines, which is declared before library, so it
    // exists by the time the library can report.
    ControlsLibrary library{[this](const std::wstring& line) { lines.push_back(line); }};
    bool created = false;
};

// Frame 519 drawn at (8, 8) must give all 64 × 64 of its pixels in its colour, every one of them
// inside (8, 8)-(72, 72), in both plain and alpha drawing.
TEST(LargeStrips, FiveHundredTwentyFramesOf64PixelsDrawTheirLastFrame)
{
    OneStripSet loaded("gain.png", FramesPng(64, 64, 520), 520); // 33280 px wide
    ASSERT_TRUE(loaded.created);
    EXPECT_EQ(loaded.lines, std::vector<std::wstring>{});
    EXPECT_EQ(loaded.library.ImageListsWithoutImages(), std::vector<std::wstring>{});
    qiro::ImageList* list = loaded.list();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetImageWidth(), 64);
    EXPECT_EQ(list->GetImageHeight(), 64);
    const COLORREF last = AsColorRef(FrameColour(519));
    Canvas plain(80, 80, RGB(1, 2, 3)), alpha(80, 80, RGB(1, 2, 3));
    list->DrawImage(plain.dc(), 519, POINT{8, 8}, 0);
    list->DrawImageAlpha(alpha.dc(), 519, POINT{8, 8});
    for (const Canvas* canvas : {&plain, &alpha}) {
        EXPECT_EQ(canvas->count(last), 64 * 64);
        EXPECT_EQ(canvas->count(last, RECT{8, 8, 72, 72}), 64 * 64);
    }
}

TEST(LargeStrips, AStripTallerThan32767PixelsDrawsItsLowestRows)
{
    const int width = 16, height = 40000;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height, 0xFF204060u);
    // width * 10 pixels from the end are exactly the lowest ten rows.
    std::fill(pixels.end() - width * 10, pixels.end(), 0xFFC08000u); // the lowest ten rows
    OneStripSet loaded("tall.png", PngFile(pixels, width, height), 1);
    ASSERT_TRUE(loaded.created);
    EXPECT_EQ(loaded.lines, std::vector<std::wstring>{});
    qiro::ImageList* list = loaded.list();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetImageHeight(), height);
    Canvas plain(16, 20, RGB(1, 2, 3)), alpha(16, 20, RGB(1, 2, 3));
    // y = 20 - 40000 = -39980 puts rows 39980 to 39999 on the 20-row canvas: ten rows of the first
    // colour, then the ten lowest rows in the second, 16 × 10 = 160 pixels each.
    list->DrawImage(plain.dc(), 0, POINT{0, 20 - height}, 0);
    list->DrawImageAlpha(alpha.dc(), 0, POINT{0, 20 - height});
    for (const Canvas* canvas : {&plain, &alpha}) {
        EXPECT_EQ(canvas->count(RGB(0x20, 0x40, 0x60), RECT{0, 0, 16, 10}), 160);
        EXPECT_EQ(canvas->count(RGB(0xC0, 0x80, 0x00), RECT{0, 10, 16, 20}), 160);
    }
}

// A 354-byte BMP whose header claims width x height pixels of 24 bits.
std::string LyingBitmap(std::uint32_t width, std::uint32_t height)
{
    // File size 354 and pixel offset 54 in the file header. Then header size 40, width, height, 1
    // plane, 24 bits and 24 zero bytes complete the 40-byte info header. The remaining 300 bytes
    // are filled with 0x7F.
    std::string bytes = "BM";
    auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    put(354, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(width, 4);
    put(height, 4);
    put(1, 2);
    put(24, 2);
    put(0, 24);
    bytes.resize(354, '\x7F');
    return bytes;
}

// The peak never goes down, so a later reading minus an earlier one is the growth in between. If
// the call fails, the zeroed counters give 0.
std::size_t PeakWorkingSet()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize;
}

// A list without images reports 0 × 0 and not 32-bit. Drawing index 0 both ways must leave all 400
// pixels of the 20 × 20 background.
void ExpectDrawsNothing(qiro::ImageList& list)
{
    EXPECT_EQ(list.GetImageWidth(), 0);
    EXPECT_EQ(list.GetImageHeight(), 0);
    EXPECT_FALSE(list.Is32Bit());
    Canvas canvas(20, 20, RGB(9, 9, 9));
    list.DrawImage(canvas.dc(), 0, POINT{0, 0}, 0);
    list.DrawImageAlpha(canvas.dc(), 0, POINT{0, 0});
    EXPECT_EQ(canvas.count(RGB(9, 9, 9)), 400);
}

// 2000 × 2000 = 4000000 pixels is under the limit, but 24-bit rows of 6000 bytes need 12000054
// bytes, far beyond 354, so the byte check refuses it.
TEST(LyingStrips, ATinyBitmapClaimingHugeSizesIsRefusedBeforeDecoding)
{
    const struct {
        std::uint32_t width, height;
        const wchar_t* refusal;
    } cases[] = {
        {30000, 30000, L"its header claims 30000 x 30000 pixels, more than the 16777216 a strip may have"},
        {2000, 2000, L"its header claims 2000 x 2000 pixels, more than its 354 bytes can hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const std::size_t peakBefore = PeakWorkingSet();
        OneStripSet loaded("liar.bmp", LyingBitmap(c.width, c.height), 1);
        // Decoding 30000 x 30000 took 2.7 GB before it failed.
        EXPECT_LT(PeakWorkingSet() - peakBefore, std::size_t{256} << 20);
        ASSERT_TRUE(loaded.created);
        EXPECT_EQ(loaded.lines,
                  std::vector<std::wstring>{loaded.set.file(L"liar.bmp") + L": refused before decoding: " + c.refusal});
        qiro::ImageList* list = loaded.list();
        ASSERT_NE(list, nullptr);
        ExpectDrawsNothing(*list);
    }
}

TEST(BrokenStrips, EachIsReportedByItsFileAndDrawsNothing)
{
    // The signature and the start of the IHDR chunk, cut after 26 bytes: too short to be read as a
    // picture.
    const std::string cutPng("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x06", 26);
    const struct {
        std::string bitmap;
        std::optional<std::string> content; // none: no such file
        int count;
        const wchar_t* why;
    } cases[] = {
        {"garbage.png", "this is not a picture\n", 1, L"cannot be read as a picture"},
        {"cut.png", cutPng, 1, L"cannot be read as a picture"},
        {"missing.png", std::nullopt, 1, L"no such file"},
        {"frames.png", FramesPng(4, 4, 2), 0, L"no image size: ImageCount is 0 and no size is given"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bitmap);
        OneStripSet loaded(c.bitmap, c.content, c.count);
        ASSERT_TRUE(loaded.created);
        EXPECT_EQ(loaded.lines,
                  std::vector<std::wstring>{loaded.set.file(std::wstring(c.bitmap.begin(), c.bitmap.end())) + L": " + c.why});
        // The list still exists and is named as having no images.
        EXPECT_EQ(loaded.library.ImageListsWithoutImages(), std::vector<std::wstring>{L"Strip"});
        qiro::ImageList* list = loaded.list();
        ASSERT_NE(list, nullptr);
        ExpectDrawsNothing(*list);
    }
}

TEST(BrokenStrips, OnlyTheListsWithoutImagesAreNamed)
{
    ResourceSet set;
    set.write(L"good.png", FramesPng(4, 4, 2));
    set.write(L"ImageListLibrary.xml",
              "<ImageLists>"
              "<ImageList><Name>Good</Name><Bitmap>good.png</Bitmap><ImageCount>2</ImageCount></ImageList>"
              "<ImageList><Name>Missing</Name><Bitmap>missing.png</Bitmap><ImageCount>1</ImageCount></ImageList>"
              "<ImageList><Name>Also Good</Name><Bitmap>GOOD.PNG</Bitmap><ImageCount>1</ImageCount></ImageList>"
              "<ImageList><Name>Count Zero</Name><Bitmap>good.png</Bitmap><ImageCount>0</ImageCount></ImageList>"
              "</ImageLists>");
    ControlsLibrary library([](const std::wstring&) {});
    ASSERT_TRUE(library.Create(set.path(), L"Ky6"));
    // "GOOD.PNG" loads as good.png, so only the two failing lists are named. They are expected in
    // alphabetical order, not in the order the XML lists them.
    EXPECT_EQ(library.ImageListsWithoutImages(), (std::vector<std::wstring>{L"Count Zero", L"Missing"}));
}

// Art often arrives with upper-case file names, and Windows file names are case-blind: a strip
// named .PNG is prepared for alpha drawing as the same strip named .png is, so both draw the
// same pixels: the colour blended over the paper by its alpha, not added to it.
TEST(StripNames, AnUpperCasePngStripWithAlphaDrawsAsTheLowerCaseOne)
{
    // Alpha 1 and 0 test the edges of premultiplying, where colour nearly or fully vanishes.
    const std::uint32_t alphas[] = {255, 200, 128, 64, 1, 0};
    const int width = 6, height = 2;
    std::vector<std::uint32_t> pixels;
    // Row 0 is the colour under each alpha and row 1 is white under each, 6 × 2 pixels.
    for (const std::uint32_t colour : {0x67C884u, 0xFFFFFFu}) { // (103, 200, 132) and white
        for (const std::uint32_t alpha : alphas) pixels.push_back(alpha << 24 | colour);
    }
    const std::string png = PngFile(pixels, width, height);
    // The same bytes go under two names that differ only in the letter case of the extension.
    OneStripSet lower("Status.png", png, 1), upper("Status.PNG", png, 1);
    ASSERT_NE(lower.list(), nullptr);
    ASSERT_NE(upper.list(), nullptr);
    const COLORREF paper = RGB(40, 60, 80);
    Canvas lowerDrawn(width, height, paper), upperDrawn(width, height, paper);
    lower.list()->DrawImageAlpha(lowerDrawn.dc(), 0, POINT{0, 0});
    upper.list()->DrawImageAlpha(upperDrawn.dc(), 0, POINT{0, 0});
    // Both names must draw exactly the same pixels, not merely pixels within tolerance.
    EXPECT_EQ(upperDrawn.pixels(), lowerDrawn.pixels());
    // Each pixel is its colour over the paper by its alpha (AlphaBlend rounds: within 1).
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixels[static_cast<size_t>(y * width + x)];
            const std::uint32_t alpha = pixel >> 24;
            auto over = [&](int shift, int under) {
                // For red 103 at alpha 128 over 40: 103 * 128 / 255 truncates to 51, 40 * 127 /
                // 255.0 is 19.92, and the sum truncates to 70.
                return static_cast<int>(((pixel >> shift) & 0xFF) * alpha / 255 + under * (255 - alpha) / 255.0);
            };
            const COLORREF drawn = upperDrawn.pixel(x, y);
            const int expected[] = {over(16, GetRValue(paper)), over(8, GetGValue(paper)), over(0, GetBValue(paper))};
            const int got[] = {GetRValue(drawn), GetGValue(drawn), GetBValue(drawn)};
            for (int channel = 0; channel < 3; ++channel) {
                EXPECT_NEAR(got[channel], expected[channel], 1) << x << "," << y << " channel " << channel;
            }
        }
    }
}

} // namespace
} // namespace controlslibrary
