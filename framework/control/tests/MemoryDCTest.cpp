/*
 * Tests MemoryDC, which gives an offscreen bitmap the size of a target rectangle and lets callers
 * draw in the target's own coordinates. It copies the result into the target only when it goes out
 * of scope. The tests check the bitmap's size, the copy of the whole rectangle including undrawn
 * black pixels, the removal of the target's clip region, and the memory context's viewport offset.
 */
#include "qiro/MemoryDC.h"
#include "qiro_testkit/Canvas.h"

#include <gtest/gtest.h>

namespace {

using qiro_testkit::Canvas;

TEST(MemoryDC, DrawsAtTheTargetsCoordinatesAndCopiesOnce)
{
    Canvas canvas(200, 100, RGB(255, 255, 255));
    {
        // The rectangle is 100 × 50, which is the bitmap size checked below.
        MemoryDC dc(canvas.dc(), RECT{10, 20, 110, 70});
        BITMAP bitmap{};
        ASSERT_NE(GetObjectW(GetCurrentObject(dc, OBJ_BITMAP), sizeof(bitmap), &bitmap), 0);
        EXPECT_EQ(bitmap.bmWidth, 100);
        EXPECT_EQ(bitmap.bmHeight, 50);
        SetPixel(dc, 10, 20, RGB(255, 0, 0));
        SetPixel(dc, 109, 69, RGB(0, 0, 255));
        // Pixels drawn outside the rectangle are dropped.
        SetPixel(dc, 120, 20, RGB(0, 255, 0)); // outside the rectangle: lost
        // Nothing reaches the target before the copy.
        EXPECT_EQ(canvas.pixel(10, 20), RGB(255, 255, 255));
    }
    EXPECT_EQ(canvas.pixel(10, 20), RGB(255, 0, 0));
    EXPECT_EQ(canvas.pixel(109, 69), RGB(0, 0, 255));
    // The bitmap starts cleared, so undrawn pixels of the rectangle are black, every time.
    EXPECT_EQ(canvas.pixel(50, 40), RGB(0, 0, 0));
    // 200 × 100 − 100 × 50 = 15000 white pixels remain: the copy replaces every pixel of the
    // rectangle and nothing outside it.
    EXPECT_EQ(canvas.count(RGB(255, 255, 255)), 200 * 100 - 100 * 50);
    EXPECT_EQ(canvas.pixel(120, 20), RGB(255, 255, 255));
    EXPECT_EQ(canvas.pixel(9, 20), RGB(255, 255, 255));
    EXPECT_EQ(canvas.pixel(110, 69), RGB(255, 255, 255));
}

TEST(MemoryDC, RemovesTheTargetsClippingRegion)
{
    Canvas canvas(50, 50, RGB(255, 255, 255));
    // Clips the target to the 10 × 10 corner before the memory context is made.
    IntersectClipRect(canvas.dc(), 0, 0, 10, 10);
    { MemoryDC dc(canvas.dc(), RECT{0, 0, 50, 50}); }
    const HRGN region = CreateRectRgn(0, 0, 1, 1);
    // GetClipRgn returns 0 when the DC has no clip region.
    EXPECT_EQ(GetClipRgn(canvas.dc(), region), 0);
    DeleteObject(region);
    // The copy itself was still clipped.
    EXPECT_EQ(canvas.pixel(5, 5), RGB(0, 0, 0));
    EXPECT_EQ(canvas.pixel(20, 20), RGB(255, 255, 255));
}

TEST(MemoryDC, LeavesTheViewportOfTheMemoryContextAtTheOriginAfterwards)
{
    Canvas canvas(30, 30, RGB(255, 255, 255));
    {
        MemoryDC dc(canvas.dc(), RECT{5, 5, 25, 25});
        POINT origin{};
        GetViewportOrgEx(dc, &origin);
        // A viewport origin of (−5, −5) maps the target coordinate (5, 5) to the bitmap's (0, 0).
        EXPECT_EQ(origin.x, -5);
        EXPECT_EQ(origin.y, -5);
    }
    // Starts at (1, 1) so that a call that fails cannot pass the test by chance.
    POINT targetOrigin{1, 1};
    GetViewportOrgEx(canvas.dc(), &targetOrigin);
    EXPECT_EQ(targetOrigin.x, 0);
    EXPECT_EQ(targetOrigin.y, 0);
}

} // namespace
