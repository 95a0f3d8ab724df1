/*
 * Tests PaintSurface and KeptResources. PaintSurface::Prepare(target, width, height) returns a
 * memory context with a bitmap of that size selected. It keeps the bitmap while the size and the
 * target's pixel format stay the same, and makes a new one, deleting the old, when either changes.
 * BitmapsMade counts the bitmaps made, and an empty or negative size gives a context with no
 * bitmap that is not counted. KeptResources wraps a resource library and asks it once per name,
 * answering later requests, null answers included, from what it kept.
 */
#include "qiro/KeptResources.h"
#include "qiro/PaintSurface.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP info{};
    // Returns (−1, −1) when GetObjectW fails, for example on a handle that has already been
    // deleted.
    if (GetObjectW(bitmap, sizeof(info), &info) == 0) return SIZE{-1, -1};
    return SIZE{info.bmWidth, info.bmHeight};
}

int BitsPerPixel(HBITMAP bitmap)
{
    BITMAP info{};
    return GetObjectW(bitmap, sizeof(info), &info) != 0 ? info.bmBitsPixel : -1;
}

// A memory DC holding a DIB section of the given depth, as a target of another format.
class DibTarget {
public:
    DibTarget(int width, int height, int bitsPerPixel) : dc_(nullptr)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A negative height makes the DIB section top-down.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = static_cast<WORD>(bitsPerPixel);
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        previous_ = SelectObject(dc_.get(), bitmap_.get());
    }
    // Puts back the earlier object before the members are destroyed, so the bitmap is no longer
    // selected in the DC.
    ~DibTarget() { SelectObject(dc_.get(), previous_); }
    HDC dc() const { return dc_.get(); }

private:
    qiro::Bitmap bitmap_;
    qiro::MemoryDeviceContext dc_;
    HGDIOBJ previous_ = nullptr;
};

TEST(PaintSurface, KeptWhileSizeAndFormatStayMadeAgainWhenEitherChanges)
{
    Canvas canvas(300, 200);
    qiro::PaintSurface surface;
    const HDC first = surface.Prepare(canvas.dc(), 100, 50);
    ASSERT_NE(first, nullptr);
    const HBITMAP firstBitmap = surface.Bitmap();
    EXPECT_EQ(BitmapSize(firstBitmap).cx, 100);
    EXPECT_EQ(BitmapSize(firstBitmap).cy, 50);
    EXPECT_EQ(GetCurrentObject(first, OBJ_BITMAP), firstBitmap);

    EXPECT_EQ(surface.Prepare(canvas.dc(), 100, 50), first);
    EXPECT_EQ(surface.Bitmap(), firstBitmap);
    EXPECT_EQ(surface.BitmapsMade(), 1);

    // Another target of the same format keeps it too.
    Canvas other(50, 50);
    // The other canvas is a different DC but has the same format, so the bitmap is kept.
    EXPECT_EQ(surface.Prepare(other.dc(), 100, 50), first);
    EXPECT_EQ(surface.BitmapsMade(), 1);

    ASSERT_NE(surface.Prepare(canvas.dc(), 120, 50), nullptr);
    EXPECT_EQ(surface.BitmapsMade(), 2);
    EXPECT_EQ(BitmapSize(surface.Bitmap()).cx, 120);
    EXPECT_EQ(BitmapSize(surface.Bitmap()).cy, 50);
    EXPECT_EQ(BitsPerPixel(surface.Bitmap()), 32);
    // The earlier bitmap is gone.
    EXPECT_EQ(BitmapSize(firstBitmap).cx, -1);

    // A 24-bit target has another format, so the same size still needs a new bitmap of that depth.
    DibTarget deep24(40, 40, 24);
    ASSERT_NE(surface.Prepare(deep24.dc(), 120, 50), nullptr);
    EXPECT_EQ(surface.BitmapsMade(), 3);
    EXPECT_EQ(BitsPerPixel(surface.Bitmap()), 24);
}

TEST(PaintSurface, AnEmptySizeGivesAContextWithoutBitmap)
{
    Canvas canvas(30, 30);
    qiro::PaintSurface surface;
    // Covers zero and negative widths and heights.
    for (const SIZE size : {SIZE{0, 0}, SIZE{0, 10}, SIZE{10, 0}, SIZE{-5, 10}}) {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        EXPECT_NE(surface.Prepare(canvas.dc(), size.cx, size.cy), nullptr);
        EXPECT_EQ(surface.Bitmap(), nullptr);
    }
    EXPECT_EQ(surface.BitmapsMade(), 0);
    ASSERT_NE(surface.Prepare(canvas.dc(), 10, 10), nullptr);
    EXPECT_EQ(BitmapSize(surface.Bitmap()).cx, 10);
}

TEST(KeptResources, AsksTheLibraryOncePerNameAndAnswersAsItDid)
{
    FakeResourceLibrary library;
    library.setColour(L"Red", RGB(255, 0, 0));
    library.addImageList(L"Strip", 10, 10, 2);
    const HFONT value = library.GetFont(L"Value");
    ASSERT_NE(value, nullptr);
    // Clears the record of the GetFont call above, so only requests made through kept are counted.
    library.clearRecords();
    qiro::KeptResources kept(&library);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(kept.GetColor(L"Red"), RGB(255, 0, 0));
        EXPECT_EQ(kept.GetFont(L"Value"), value);
        EXPECT_EQ(kept.GetImageList(L"Strip"), library.imageList(L"Strip"));
        EXPECT_EQ(kept.GetImageList(L"Unknown"), nullptr);
    }
    EXPECT_EQ(library.colourNames(), std::vector<std::wstring>{L"Red"});
    // "Unknown" was asked once although it was answered with null in all three rounds, so null
    // answers are kept too.
    EXPECT_EQ(library.imageListNames(), (std::vector<std::wstring>{L"Strip", L"Unknown"}));
    EXPECT_EQ(library.fontNames(), std::vector<std::wstring>{L"Value"});

    // A name not asked before goes to the library.
    EXPECT_EQ(kept.GetColor(L"Green"), FakeResourceLibrary::DerivedColour(L"Green"));
    EXPECT_EQ(library.colourNames(), (std::vector<std::wstring>{L"Red", L"Green"}));
}

} // namespace
