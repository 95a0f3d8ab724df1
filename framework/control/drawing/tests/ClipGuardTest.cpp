/*
 * Pixel tests for ClipGuard, a scoped object that narrows a device context's clipping to a
 * rectangle while it lives and restores the earlier clipping when it ends. FillAll paints the
 * whole canvas in ink, so after a fill the ink shows exactly which pixels the clip let through.
 */
#include "qiro/drawing/ClipGuard.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/PixelMap.h"

#include <gtest/gtest.h>

namespace {

using qiro::drawing::ClipGuard;
using qiro_testkit::Canvas;
using qiro_testkit::ExpectPixels;

constexpr COLORREF kPaper = RGB(0x10, 0x60, 0x20);
constexpr COLORREF kInk = RGB(0xC0, 0x30, 0x90);

void FillAll(const Canvas& canvas)
{
    const qiro::Brush brush = qiro::MakeSolidBrush(kInk);
    const RECT all{0, 0, canvas.width(), canvas.height()};
    FillRect(canvas.dc(), &all, brush.get());
}

// Right and bottom are exclusive, as in a GDI RECT.
bool Inside(int x, int y, const RECT& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

TEST(ClipGuard, PaintsOnlyInsideWhileItLivesThenEverywhereAgain)
{
    Canvas canvas(30, 20, kPaper);
    const RECT clip{5, 4, 12, 9};
    {
        // The inner braces end the guard before the pixels are checked, so the narrowed clip is
        // gone by the second fill.
        const ClipGuard guard(canvas.dc(), clip);
        FillAll(canvas);
    }
    ExpectPixels(canvas, [&](int x, int y) { return Inside(x, y, clip) ? kInk : kPaper; });
    FillAll(canvas);
    EXPECT_EQ(canvas.count(kInk), 30 * 20);
}

TEST(ClipGuard, KeepsTheRegionTheContextHadAndNarrowsIt)
{
    Canvas canvas(30, 20, kPaper);
    const RECT own{0, 0, 20, 20};
    const qiro::GdiObject<HRGN> region(CreateRectRgnIndirect(&own));
    // The context gets its own clip region first. The guard must intersect with that region, not
    // replace it, and must put it back afterwards.
    SelectClipRgn(canvas.dc(), region.get());
    const RECT clip{15, 5, 25, 10};
    {
        const ClipGuard guard(canvas.dc(), clip);
        FillAll(canvas);
    }
    // Inside both: the guard's rectangle cut by the context's own region.
    ExpectPixels(canvas, [&](int x, int y) { return Inside(x, y, clip) && Inside(x, y, own) ? kInk : kPaper; });
    // Repainting with paper clears the earlier ink, so the second fill shows only the restored
    // region.
    canvas.fill(kPaper);
    FillAll(canvas);
    ExpectPixels(canvas, [&](int x, int y) { return Inside(x, y, own) ? kInk : kPaper; });
}

} // namespace
