/*
 * Checks that Box width and height saturate instead of overflowing. A true difference above
 * INT_MAX reads as INT_MAX and one below INT_MIN reads as INT_MIN. Ordinary and turned-over boxes
 * give right - left and bottom - top unchanged.
 */
#include "qiro/drawing/Box.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using qiro::drawing::Box;
using qiro::drawing::ClampedBox;

TEST(Box, WidthAndHeightOfExtremeEdgesNeverOverflow)
{
    const struct {
        Box box;
        int width;
        int height;
    } cases[] = {
        {Box{77, 23, 472, 245}, 395, 222},
        {Box{10, 10, 10, 10}, 0, 0},
        {Box{10, 20, 5, 8}, -5, -12},                          // turned over: negative, as GDI has it
        {Box{0, 0, INT_MAX, INT_MAX}, INT_MAX, INT_MAX},
        {Box{-1, -1, INT_MAX, INT_MAX}, INT_MAX, INT_MAX},     // one more than an int holds
        {Box{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, INT_MAX, INT_MAX},
        {Box{INT_MAX, INT_MAX, INT_MIN, INT_MIN}, INT_MIN, INT_MIN},
        {Box{INT_MIN, 0, 0, INT_MIN}, INT_MAX, INT_MIN},       // -INT_MIN does not fit either
        {Box{INT_MIN + 1, 0, 0, INT_MIN + 1}, INT_MAX, -INT_MAX},
        {Box{82, 101, INT_MAX, 144}, INT_MAX - 82, 43},
        {Box{-442058940, 101, INT_MAX, 144}, INT_MAX, 43},     // the cue list's clamped touch zone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box.left << ", " << c.box.top << ", " << c.box.right << ", "
                                        << c.box.bottom);
        EXPECT_EQ(c.box.width(), c.width);
        EXPECT_EQ(c.box.height(), c.height);
    }
}

TEST(Box, ClampedBoxCutsEachEdgeOfSixtyFourBitGeometry)
{
    const long long huge = 1LL << 40;
    // ClampedBox clamps each 64-bit edge to int on its own, so edges of plus or minus 2^40 become
    // INT_MAX and INT_MIN. The box they make still reports a saturated width rather than an
    // overflowed one.
    EXPECT_EQ(ClampedBox(82, 101, 185, 144), (Box{82, 101, 185, 144}));
    EXPECT_EQ(ClampedBox(-huge, -huge, huge, huge), (Box{INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
    EXPECT_EQ(ClampedBox(huge, 3, -huge, 4), (Box{INT_MAX, 3, INT_MIN, 4}));
    EXPECT_EQ(ClampedBox(-huge, 0, huge, 0).width(), INT_MAX);
    EXPECT_EQ(ClampedBox(huge, 0, -huge, 0).width(), INT_MIN);
}

} // namespace
