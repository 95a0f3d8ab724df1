#include "MidiScrollBar.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using qiro::drawing::Box;
using qiro::screens::LayOutMidiScrollBar;

// The page's bar (746, 7)-(788, 222): W 42, H 215, so A = 49, D = 182, a = 45, len = 130.
constexpr Box kBar{746, 7, 788, 222};

TEST(MidiScrollBar, ArrowsAndThumbAreaOfThePagesBar)
{
    const auto g = LayOutMidiScrollBar(kBar, 20, 6, 0);
    ASSERT_TRUE(g.drawn);
    EXPECT_EQ(g.upLeft, 743);
    EXPECT_EQ(g.upTop, 4);
    EXPECT_EQ(g.downTop, 182);
    EXPECT_EQ(g.thumbAreaTop, 49);
}

TEST(MidiScrollBar, ThumbByRowsAndPosition)
{
    struct Case {
        int total;
        int visible;
        int position;
        bool thumb;
        int top;
        int bottom;
    };
    // Twenty rows: t = 6 / 20 x 130 = 39; the first row starts at a = 45 (counted from 3 px
    // above the bar, not from its top), the last ends at D = 182; outside positions are kept
    // within the list.
    const Case cases[] = {
        {20, 6, 0, true, 45, 84},
        {20, 6, 19, true, 143, 182},
        {20, 6, 10, true, 45 + (7 + 130 - 39) * 10 / 19, 45 + (7 + 130 - 39) * 10 / 19 + 39},
        {20, 6, -1, true, 45, 84},
        {20, 6, 25, true, 143, 182},
        {20, 6, INT_MIN, true, 45, 84},
        {20, 6, INT_MAX, true, 143, 182},
        {6, 6, 0, false, 0, 0},
        {3, 6, 1, false, 0, 0},
        {0, 6, 0, false, 0, 0},
        {7, 6, 6, true, 45 + (7 + 130 - 111), 45 + (7 + 130 - 111) + 111},
        // a thumb of less than 5 px is drawn 5 px high
        {1000, 6, 0, true, 45, 50},
    };
    for (const Case& c : cases) {
        const auto g = LayOutMidiScrollBar(kBar, c.total, c.visible, c.position);
        ASSERT_EQ(g.thumb.has_value(), c.thumb) << c.total << " " << c.position;
        if (!c.thumb) continue;
        EXPECT_EQ(*g.thumb, (Box{746, c.top, 788, c.bottom})) << c.total << " " << c.position;
    }
}

TEST(MidiScrollBar, ShortBarTakesAThirdForEachArrow)
{
    // 20 x 50: H / W = 2, so A = T + 16 and D = B - 16.
    const auto g = LayOutMidiScrollBar(Box{0, 100, 20, 150}, 30, 6, 0);
    EXPECT_EQ(g.thumbAreaTop, 116);
    EXPECT_EQ(g.downTop, 134);
    ASSERT_TRUE(g.thumb.has_value());
    // a = 116 - 97 = 19, len = 134 - 100 - 19 = 15, t = 6 / 30 x 15 = 3 -> 5.
    EXPECT_EQ(*g.thumb, (Box{0, 19, 20, 24}));
}

TEST(MidiScrollBar, BarWithoutWidthDrawsNothing)
{
    EXPECT_FALSE(LayOutMidiScrollBar(Box{10, 10, 10, 200}, 20, 6, 3).drawn);
    EXPECT_FALSE(LayOutMidiScrollBar(Box{10, 10, 5, 200}, 20, 6, 3).thumb.has_value());
}

TEST(MidiScrollBar, ExtremeCoordinatesDoNotOverflow)
{
    const auto g = LayOutMidiScrollBar(Box{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, INT_MAX, 1, INT_MAX - 1);
    EXPECT_TRUE(g.drawn);
    EXPECT_TRUE(g.thumb.has_value());
}

} // namespace
