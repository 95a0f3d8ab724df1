// The box batch paints exactly what one fill per box paints.

#include "qiro/meters/BoxBatch.h"

#include "qiro/ControlBase.h"
#include "qiro_testkit/Canvas.h"

#include <gtest/gtest.h>

namespace {

using qiro::drawing::Box;
using qiro_testkit::Canvas;

// No entry uses this colour, so counting it shows how much of the canvas has been drawn.
constexpr COLORREF kPaper = RGB(0x10, 0x60, 0x20);

TEST(BoxBatch, FillsEachColoursBoxesAsSingleFillsWould)
{
    // The entries hold two boxes sharing one green, a lone yellow, two grey boxes apart, one at
    // the right edge, and two white boxes that Add must drop: one without width and one whose
    // bottom lies above its top.
    struct Entry {
        Box box;
        COLORREF colour;
    } const entries[] = {
        {{13, 72, 22, 74}, RGB(140, 227, 1)}, {{13, 69, 22, 71}, RGB(140, 227, 1)}, {{13, 66, 22, 68}, RGB(250, 220, 0)},
        {{18, 10, 22, 14}, RGB(70, 70, 70)},  {{0, 0, 1, 1}, RGB(70, 70, 70)},      {{39, 0, 40, 30}, RGB(1, 2, 3)},
        {{5, 5, 5, 9}, RGB(255, 255, 255)},   {{7, 9, 9, 7}, RGB(255, 255, 255)},
    };
    Canvas batched(40, 80, kPaper);
    Canvas single(40, 80, kPaper);
    qiro::meters::BoxBatch batch;
    for (const Entry& e : entries) {
        batch.Add(e.box, e.colour);
        // The reference canvas skips the same boxes Add drops, so both canvases see the same
        // boxes.
        if (e.box.width() > 0 && e.box.height() > 0) {
            FillSolid(single.dc(), RECT{e.box.left, e.box.top, e.box.right, e.box.bottom}, e.colour);
        }
    }
    // Add only records boxes; every pixel is still paper.
    EXPECT_EQ(batched.count(kPaper), 40 * 80) << "nothing drawn before Fill";
    batch.Fill(batched.dc());
    EXPECT_EQ(batched.pixels(), single.pixels());
    EXPECT_EQ(batched.count(RGB(255, 255, 255)), 0) << "empty boxes are left out";
    // After repainting with paper, a second Fill must draw nothing.
    batched.fill(kPaper);
    batch.Fill(batched.dc());
    EXPECT_EQ(batched.count(kPaper), 40 * 80) << "Fill empties the batch";
}

} // namespace
