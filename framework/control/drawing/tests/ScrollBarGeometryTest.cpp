/*
 * Tests LayOutScrollBar. From a bar box, total and visible row counts, the first shown row and two
 * thumb side offsets, it computes where the up arrow ends and the down arrow starts. When some
 * rows are hidden, it also computes the thumb's box. The table covers clamping of the first row,
 * short bars, a minimum thumb height and counts near INT_MAX.
 */
#include "qiro/drawing/ScrollBarGeometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using qiro::drawing::Box;
using qiro::drawing::LayOutScrollBar;

TEST(ScrollBarGeometry, ArrowsAndThumbTable)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        const char* what;
        Box bar;
        int total, visible, first;
        int upBottom, downTop;
        bool thumb;
        int thumbTop, thumbBottom;
    } cases[] = {
        // Arrows one width tall, track 160, thumb 160 * 6 / 30 = 32.
        {"first row", {0, 0, 20, 200}, 30, 6, 0, 20, 183, true, 21, 53},
        {"last row reaches the bottom", {0, 0, 20, 200}, 30, 6, 29, 20, 183, true, 153, 185},
        {"row past the end is the last", {0, 0, 20, 200}, 30, 6, 99, 20, 183, true, 153, 185},
        {"negative row is the first", {0, 0, 20, 200}, 30, 6, -5, 20, 183, true, 21, 53},
        {"moved bar", {100, 50, 120, 250}, 30, 6, 0, 70, 233, true, 71, 103},
        {"less than three widths tall", {0, 0, 20, 50}, 30, 6, 0, 16, 34, true, 17, 22},
        {"thumb at least 5 px", {0, 0, 20, 200}, 1000, 6, 0, 20, 183, true, 21, 26},
        {"all rows visible", {0, 0, 20, 200}, 6, 6, 0, 20, 183, false, 0, 0},
        {"no visible rows", {0, 0, 20, 200}, 30, 0, 3, 20, 183, false, 0, 0},
        {"negative visible rows", {0, 0, 20, 200}, 30, -4, 3, 20, 183, false, 0, 0},
        {"one row", {0, 0, 20, 200}, 1, 0, 0, 20, 183, false, 0, 0},
        {"huge counts stay in range", {0, 0, 20, 200}, kMax, kMax - 1, kMax, 20, 183, true, 26, 185},
    };
    // Arrows are one bar width tall, but on a bar under three widths tall they shrink: 50 pixels
    // gives 16 and 34. A first row below 0 or past the end gives the top or bottom thumb position.
    // With 1000 rows the 5-pixel minimum shows as 21 to 26.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both offsets are 0 here, so the thumb's sides equal the bar's.
        const auto g = LayOutScrollBar(c.bar, c.total, c.visible, c.first, 0, 0);
        EXPECT_TRUE(g.drawn);
        EXPECT_EQ(g.upBottom, c.upBottom);
        EXPECT_EQ(g.downTop, c.downTop);
        ASSERT_EQ(g.thumb.has_value(), c.thumb);
        if (c.thumb) {
            EXPECT_EQ(g.thumb->top, c.thumbTop);
            EXPECT_EQ(g.thumb->bottom, c.thumbBottom);
            EXPECT_EQ(g.thumb->left, c.bar.left);
            EXPECT_EQ(g.thumb->right, c.bar.right);
        }
    }
}

TEST(ScrollBarGeometry, ThumbOffsetsMoveItsSides)
{
    // Offsets 3 and -2 move the thumb's left from 10 to 13 and its right from 30 to 28.
    const auto g = LayOutScrollBar(Box{10, 0, 30, 200}, 30, 6, 0, 3, -2);
    ASSERT_TRUE(g.thumb);
    EXPECT_EQ(g.thumb->left, 13);
    EXPECT_EQ(g.thumb->right, 28);
}

TEST(ScrollBarGeometry, BarWithoutWidthDrawsNothing)
{
    // Drawn is false whenever the right is at or left of the left, which covers both zero and
    // negative widths.
    EXPECT_FALSE(LayOutScrollBar(Box{10, 0, 10, 200}, 30, 6, 0, 0, 0).drawn);
    EXPECT_FALSE(LayOutScrollBar(Box{10, 0, 5, 200}, 30, 6, 0, 0, 0).drawn);
}

} // namespace
