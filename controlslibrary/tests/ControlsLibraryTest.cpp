// The resource loader against the committed edge sets, under the real MSXML and GDI+.

#include "controlslibrary/ControlsLibrary.h"
#include "qiro_test/paths.h"
#include "qiro_testkit/Canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <commctrl.h>

namespace controlslibrary {
namespace {

using qiro_testkit::Canvas;

// Edge sets are read from the source tree, not the build output.
std::wstring EdgeSet(const std::wstring& name) { return qiro_test::sourcePath(L"controlslibrary/samples/edge/" + name); }

// Channels equal within 1 (AlphaBlend rounds).
::testing::AssertionResult Near(COLORREF actual, COLORREF expected)
{
    // A tolerance of one per channel absorbs the rounding of blended draws.
    auto close = [](int a, int b) { return std::abs(a - b) <= 1; };
    if (close(GetRValue(actual), GetRValue(expected)) && close(GetGValue(actual), GetGValue(expected)) &&
        close(GetBValue(actual), GetBValue(expected))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << std::hex << "colour " << actual << " is not near " << expected;
}

// If GetObjectW fails, the returned LOGFONTW stays all zero, so the checks on it fail instead of
// reading garbage.
LOGFONTW FontInfo(HFONT font)
{
    LOGFONTW info{};
    GetObjectW(font, sizeof(info), &info);
    return info;
}

// The products set is loaded once for the whole suite; every test in it reads the same library, so
// none may change it.
class ProductsSet : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        library = new ControlsLibrary();
        // "Ky6" is the product name that decides which product-specific entries are kept.
        created = library->Create(EdgeSet(L"products"), L"Ky6");
    }
    static void TearDownTestSuite()
    {
        delete library;
        library = nullptr;
    }
    static ControlsLibrary* library;
    static bool created;
};
ControlsLibrary* ProductsSet::library = nullptr;
bool ProductsSet::created = false;

TEST_F(ProductsSet, LoadsAllThreeFiles) { EXPECT_TRUE(created); }

TEST_F(ProductsSet, ColoursKeepTheLowBitsTheFirstEntryAndTheProductsVariants)
{
    // Absent names must read as RGB(0, 0, 0); the lowercase "white" being absent shows colour
    // lookup is case-sensitive.
    const struct {
        const wchar_t* name;
        bool present;
        COLORREF colour;
    } cases[] = {
        {L"Wrapped", true, RGB(44, 255, 0)},  {L"White", true, RGB(1, 1, 1)},     {L"Both", true, RGB(10, 0, 0)},
        {L"Other", false, RGB(0, 0, 0)},      {L"Plain", true, RGB(12, 0, 0)},    {L"Sub", true, RGB(13, 0, 0)},
        {L"Empty Product", false, RGB(0, 0, 0)}, {L"Variant", true, RGB(16, 0, 0)}, {L"Two Reds", true, RGB(18, 0, 0)},
        {L"Loose Numbers", true, RGB(0, 12, 7)}, {L"white", false, RGB(0, 0, 0)},
    };
    for (const auto& c : cases) {
        // Labels each failure with the case's name, since the loop runs many cases in one test.
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        EXPECT_EQ(library->HasColour(c.name), c.present);
        EXPECT_EQ(library->GetColor(c.name), c.colour);
    }
}

TEST_F(ProductsSet, FontsAsTheFileDescribesThem)
{
    const LOGFONTW italicZero = FontInfo(library->GetFont(L"Italic Zero"));
    EXPECT_TRUE(italicZero.lfItalic);
    EXPECT_EQ(italicZero.lfHeight, 20);
    EXPECT_EQ(italicZero.lfWeight, FW_NORMAL);
    EXPECT_STREQ(italicZero.lfFaceName, L"Liberation Sans");
    EXPECT_FALSE(FontInfo(library->GetFont(L"Upright")).lfItalic);
    const LOGFONTW bold = FontInfo(library->GetFont(L"Bold"));
    EXPECT_EQ(bold.lfWeight, FW_BOLD);
    EXPECT_EQ(bold.lfHeight, -12);
    EXPECT_EQ(bold.lfCharSet, ANSI_CHARSET);
    // "Twice" appears more than once in the file; this height pins which entry the loader keeps.
    EXPECT_EQ(FontInfo(library->GetFont(L"Twice")).lfHeight, 10);
    // An unknown name gives the stock GUI font, the same every time.
    EXPECT_EQ(library->GetFont(L"No Such Font"), GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_FALSE(library->HasFont(L"No Such Font"));
}

TEST_F(ProductsSet, ListsPresentAndAbsent)
{
    // Lists that exist but hold no images report 0 x 0; "strip" in lowercase is absent, so list
    // lookup is case-sensitive too.
    const struct {
        const wchar_t* name;
        bool present;
        bool is32Bit;
        int width, height;
    } cases[] = {
        {L"Strip", true, true, 40, 40},          {L"BMP 24", true, false, 20, 16},
        {L"BMP 32", true, true, 20, 16},          {L"Masked 4", true, false, 20, 10},
        {L"Unreadable", true, false, 0, 0},       {L"Missing File", true, false, 0, 0},
        {L"Count Zero", true, false, 0, 0},       {L"Count Zero Sized", true, true, 40, 40},
        {L"Twice", true, true, 40, 40},           {L"Other Product", false, false, 0, 0},
        {L"Bitmap Per Product", true, true, 40, 40}, {L"Long Bitmap", true, false, 0, 0},
        {L"strip", false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        qiro::ImageList* list = library->GetImageList(c.name);
        // ASSERT rather than EXPECT: when presence is wrong, the size checks below would
        // dereference a null list.
        ASSERT_EQ(list != nullptr, c.present);
        if (!list) continue;
        EXPECT_EQ(list->Is32Bit(), c.is32Bit);
        EXPECT_EQ(list->GetImageWidth(), c.width);
        EXPECT_EQ(list->GetImageHeight(), c.height);
    }
}

TEST_F(ProductsSet, AlphaDrawOfFrameThreeTakesSourceColumns120To159)
{
    qiro::ImageList* strip = library->GetImageList(L"Strip");
    ASSERT_NE(strip, nullptr);
    // The wide canvas holds all ten 40-pixel frames side by side; the black one holds frame 3
    // alone, offset by (10, 10).
    Canvas frames(400, 40), single(60, 60, RGB(0, 0, 0));
    for (int i = 0; i < 10; ++i) strip->DrawImageAlpha(frames.dc(), i, POINT{i * 40, 0});
    strip->DrawImageAlpha(single.dc(), 3, POINT{10, 10});
    // The pictures are written out only for inspection; nothing below reads them back.
    frames.writePng(qiro_testkit::PicturePath(L"strip-frames"));
    single.writePng(qiro_testkit::PicturePath(L"strip-frame-3"));
    // The drawn frame is exactly the strip's columns 120-159.
    for (int y = 0; y < 40; y += 3) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(single.pixel(10 + x, 10 + y), frames.pixel(120 + x, y)) << x << "," << y;
        }
    }
    // Columns 9 and 50 lie just outside the frame drawn at x = 10 with width 40, so the draw must
    // not spill over them.
    EXPECT_EQ(single.pixel(9, 20), RGB(0, 0, 0));
    EXPECT_EQ(single.pixel(50, 20), RGB(0, 0, 0));
    // Frames are upright (white bar on top) and differ from their neighbours.
    EXPECT_EQ(frames.pixel(130, 0), RGB(255, 255, 255));
    // Frame 3 is compared with frame 4 (columns 160 to 199) and frame 2 (columns 80 to 119).
    EXPECT_NE(frames.pixel(130, 30), frames.pixel(170, 30));
    EXPECT_NE(frames.pixel(130, 30), frames.pixel(90, 30));
}

// Windows file names are case-blind: a strip named .PNG is a PNG strip like one named .png.
TEST_F(ProductsSet, PngAlphaIsPremultipliedWhateverTheCaseOfPng)
{
    const struct {
        const wchar_t* name;
        int red;
    } cases[] = {{L"Half Red", 128}, {L"Half Red Upper", 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        Canvas canvas(8, 8, RGB(0, 0, 0));
        // No null check: a missing list crashes the test instead of failing it.
        library->GetImageList(c.name)->DrawImageAlpha(canvas.dc(), 0, POINT{0, 0});
        EXPECT_TRUE(Near(canvas.pixel(4, 4), RGB(c.red, 0, 0)));
    }
}

TEST_F(ProductsSet, InvertFlipsPngStripsWhateverTheCaseOfPng)
{
    const struct {
        const wchar_t* name;
        bool flipped;
    } cases[] = {{L"Upright", false}, {L"Inverted", true}, {L"Inverted BMP", false}, {L"Inverted Upper", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        qiro::ImageList* list = library->GetImageList(c.name);
        ASSERT_NE(list, nullptr);
        // Both the alpha draw and the list draw must show the same orientation.
        Canvas alpha(20, 20, RGB(0, 255, 0)), plain(20, 20, RGB(0, 255, 0));
        list->DrawImageAlpha(alpha.dc(), 0, POINT{0, 0});
        list->DrawImage(plain.dc(), 0, POINT{0, 0}, ILD_NORMAL);
        const COLORREF top = c.flipped ? RGB(0, 0, 255) : RGB(255, 0, 0);
        const COLORREF bottom = c.flipped ? RGB(255, 0, 0) : RGB(0, 0, 255);
        EXPECT_EQ(alpha.pixel(10, 2), top);
        EXPECT_EQ(alpha.pixel(10, 17), bottom);
        EXPECT_EQ(plain.pixel(10, 2), top);
        EXPECT_EQ(plain.pixel(10, 17), bottom);
    }
}

TEST_F(ProductsSet, TwentyFourBitStripsDrawThroughTheImageList)
{
    qiro::ImageList* bmp = library->GetImageList(L"BMP 24");
    qiro::ImageList* bmp32 = library->GetImageList(L"BMP 32");
    ASSERT_NE(bmp, nullptr);
    ASSERT_NE(bmp32, nullptr);
    Canvas viaAlpha(20, 16, RGB(0, 0, 0)), viaList(20, 16, RGB(0, 0, 0)), opaque32(20, 16, RGB(0, 0, 0));
    bmp->DrawImageAlpha(viaAlpha.dc(), 2, POINT{0, 0});
    bmp->DrawImage(viaList.dc(), 2, POINT{0, 0}, ILD_NORMAL);
    bmp32->DrawImageAlpha(opaque32.dc(), 2, POINT{0, 0});
    // For an opaque 24-bit strip, the alpha path must give the same pixels as the list draw.
    EXPECT_EQ(viaAlpha.pixels(), viaList.pixels());
    EXPECT_NE(viaAlpha.pixel(10, 12), RGB(0, 0, 0));
    // A 32-bit BMP has no alpha of its own: it draws opaque, like the 24-bit one.
    EXPECT_EQ(opaque32.pixel(10, 12), viaList.pixel(10, 12));
}

// An image whose pixels are all opaque is copied from the strip; the picture is the one the
// platform's own list draw gives (ILD_IMAGE takes that draw), on any paper.
TEST_F(ProductsSet, OpaqueImagesDrawAsThePlatformsListDoes)
{
    // Each opaque list draws images 0 and 2 at (7, 5) in three ways, which must agree pixel for
    // pixel.
    for (const wchar_t* name : {L"Strip", L"BMP 24", L"BMP 32"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        qiro::ImageList* list = library->GetImageList(name);
        ASSERT_NE(list, nullptr);
        for (int index : {0, 2}) {
            const COLORREF paper = RGB(0, 90, 200);
            Canvas plain(60, 60, paper), alpha(60, 60, paper), platform(60, 60, paper);
            list->DrawImage(plain.dc(), index, POINT{7, 5}, ILD_NORMAL);
            list->DrawImageAlpha(alpha.dc(), index, POINT{7, 5});
            list->DrawImage(platform.dc(), index, POINT{7, 5}, ILD_IMAGE);
            EXPECT_EQ(plain.pixels(), platform.pixels());
            EXPECT_EQ(alpha.pixels(), platform.pixels());
            // Fewer than 3500 paper-coloured pixels proves the draw put at least 100 pixels of its
            // own on the canvas.
            EXPECT_LT(platform.count(paper), 60 * 60 - 100);
        }
    }
}

// An image with pixels that are not opaque is still blended over what is there.
TEST_F(ProductsSet, ImagesWithAlphaStillBlendOverThePaper)
{
    qiro::ImageList* list = library->GetImageList(L"Half Red");
    ASSERT_NE(list, nullptr);
    Canvas plain(8, 8, RGB(0, 255, 0)), alpha(8, 8, RGB(0, 255, 0));
    list->DrawImage(plain.dc(), 0, POINT{0, 0}, ILD_NORMAL);
    list->DrawImageAlpha(alpha.dc(), 0, POINT{0, 0});
    // Green 127 on the alpha draw is the 255 green paper showing through about half.
    EXPECT_TRUE(Near(alpha.pixel(4, 4), RGB(128, 127, 0)));
    // The platform's list draw blends too (its red is its own affair): the paper shows through.
    EXPECT_NEAR(GetGValue(plain.pixel(4, 4)), 127, 2);
}

TEST_F(ProductsSet, MaskedPixelsKeepTheDestination)
{
    // ILD_TRANSPARENT must leave the navy paper wherever a pixel has the mask colour.
    const COLORREF paper = RGB(0, 0, 128);
    Canvas one(20, 10, paper), four(20, 10, paper);
    library->GetImageList(L"Masked 1")->DrawImage(one.dc(), 0, POINT{0, 0}, ILD_TRANSPARENT);
    library->GetImageList(L"Masked 4")->DrawImage(four.dc(), 0, POINT{0, 0}, ILD_TRANSPARENT);
    one.writePng(qiro_testkit::PicturePath(L"masked-1"));
    four.writePng(qiro_testkit::PicturePath(L"masked-4"));
    EXPECT_EQ(one.pixel(1, 1), paper);       // magenta, the mask colour at (1, 1)
    EXPECT_EQ(one.pixel(10, 5), RGB(0, 255, 0));
    EXPECT_EQ(four.pixel(0, 0), paper);      // cyan, the mask colour taken at (21, 1)
    EXPECT_EQ(four.pixel(1, 1), RGB(255, 255, 0));
    EXPECT_EQ(four.pixel(10, 5), RGB(0, 255, 0));
}

TEST_F(ProductsSet, ListsWithoutImagesDrawNothing)
{
    // Each of these lists exists but has no images, so all three draw calls must leave all 400
    // pixels untouched.
    for (const wchar_t* name : {L"Unreadable", L"Missing File", L"Count Zero", L"Long Bitmap"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        qiro::ImageList* list = library->GetImageList(name);
        ASSERT_NE(list, nullptr);
        Canvas canvas(20, 20, RGB(9, 9, 9));
        list->DrawImage(canvas.dc(), 0, POINT{0, 0}, 0);
        list->DrawImageEx(canvas.dc(), 0, POINT{0, 0}, CLR_NONE, CLR_NONE, 0);
        list->DrawImageAlpha(canvas.dc(), 0, POINT{0, 0});
        EXPECT_EQ(canvas.count(RGB(9, 9, 9)), 400);
    }
}

TEST_F(ProductsSet, IndexesOutsideTheStripDrawNothing)
{
    qiro::ImageList* strip = library->GetImageList(L"Strip");
    Canvas canvas(40, 40, RGB(9, 9, 9));
    // -1 is below the first frame and 10 is one past the last; 1 << 30 makes a column offset, 40
    // times the index, that does not fit in an int.
    for (int index : {-1, 10, 1 << 30}) {
        strip->DrawImageAlpha(canvas.dc(), index, POINT{0, 0});
        strip->DrawImage(canvas.dc(), index, POINT{0, 0}, 0);
    }
    // 1600 is the whole 40 x 40 canvas.
    EXPECT_EQ(canvas.count(RGB(9, 9, 9)), 1600);
}

// Loading stops at the entry that lacks a child: entries before it are kept, while it, the entries
// after it and the later files are not read.
TEST(ControlsLibraryFailures, AnEntryWithoutARequiredChildStopsLoadingThere)
{
    ControlsLibrary library;
    EXPECT_FALSE(library.Create(EdgeSet(L"missing-child"), L"Ky6"));
    EXPECT_TRUE(library.HasImageList(L"Only"));
    EXPECT_TRUE(library.HasColour(L"Before"));
    EXPECT_FALSE(library.HasColour(L"No Blue"));
    EXPECT_FALSE(library.HasColour(L"After"));
    EXPECT_FALSE(library.HasFont(L"Never Read"));
}

TEST(ControlsLibraryFailures, AMissingPaletteKeepsTheListsAndReadsNoFonts)
{
    std::vector<std::wstring> lines;
    // The constructor takes a report sink, and here it collects lines so the exact text can be
    // compared.
    ControlsLibrary library([&lines](const std::wstring& line) { lines.push_back(line); });
    EXPECT_FALSE(library.Create(EdgeSet(L"missing-palette"), L"Ky6"));
    // The expected path comes from JoinPath itself; if the join fails, "?" makes the mismatch
    // visible.
    EXPECT_EQ(lines, std::vector<std::wstring>{JoinPath(EdgeSet(L"missing-palette"), L"Palette.xml").value_or(L"?") +
                                               L": no such file"});
    EXPECT_TRUE(library.HasImageList(L"Only"));
    EXPECT_FALSE(library.HasFont(L"Never Read"));
    EXPECT_EQ(library.GetColor(L"Anything"), RGB(0, 0, 0));
}

// Because the image-list file comes first, a broken one keeps the palette and the fonts from being
// read at all.
TEST(ControlsLibraryFailures, ABrokenFirstFileLoadsNothing)
{
    ControlsLibrary library;
    EXPECT_FALSE(library.Create(EdgeSet(L"broken-lists"), L"Ky6"));
    EXPECT_FALSE(library.HasColour(L"Never Read"));
    EXPECT_FALSE(library.HasFont(L"Never Read"));
}

// Create still succeeds when the containers belong to another product; the image lists and colours
// come out empty, while the fonts' "Hidden" entry is still read.
TEST(ControlsLibraryFailures, ContainersOfAnotherProductGiveEmptyFiles)
{
    ControlsLibrary library;
    EXPECT_TRUE(library.Create(EdgeSet(L"other-container"), L"Ky6"));
    EXPECT_FALSE(library.HasImageList(L"Only"));
    EXPECT_FALSE(library.HasColour(L"Hidden"));
    EXPECT_TRUE(library.HasFont(L"Hidden"));
}

TEST(ControlsLibraryFailures, ADirectoryTooLongForAPathFailsCleanly)
{
    ControlsLibrary library;
    // 270 characters are beyond MAX_PATH by themselves; 250 fit, but not once a file name is
    // joined on.
    EXPECT_FALSE(library.Create(L"C:\\" + std::wstring(270, L'd'), L"Ky6"));
    EXPECT_FALSE(library.Create(L"C:\\" + std::wstring(250, L'd'), L"Ky6")); // the file name no longer fits
    EXPECT_EQ(library.GetImageList(L"Only"), nullptr);
}

TEST(ControlsLibraryFailures, NoDirectoryAtAll)
{
    // A directory with none of the three files makes Create fail.
    qiro_test::TemporaryDirectory empty;
    ControlsLibrary library;
    EXPECT_FALSE(library.Create(empty.path(), L"Ky6"));
}

// JoinPath removes doubled separators and ".." segments; a directory or a file name of 300
// characters gives no path.
TEST(JoinPath, AppendsLikeTheShell)
{
    EXPECT_EQ(JoinPath(L"C:\\res", L"a.png").value_or(L"?"), L"C:\\res\\a.png");
    EXPECT_EQ(JoinPath(L"C:\\res\\", L"a.png").value_or(L"?"), L"C:\\res\\a.png");
    EXPECT_EQ(JoinPath(L"C:\\res\\sub\\..", L"bitmaps\\a.png").value_or(L"?"), L"C:\\res\\bitmaps\\a.png");
    EXPECT_FALSE(JoinPath(std::wstring(300, L'a'), L"b").has_value());
    EXPECT_FALSE(JoinPath(L"C:\\res", std::wstring(300, L'b')).has_value());
}

} // namespace
} // namespace controlslibrary
