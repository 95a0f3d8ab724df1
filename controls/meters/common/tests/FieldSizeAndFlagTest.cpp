// The paintable sizes of a field and the flag parameters set only by the value 1.

#include "qiro/meters/FieldSize.h"
#include "qiro/meters/FlagCell.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(FieldSize, OnlyPositiveSizesWithinAnyScreenArePainted)
{
    EXPECT_TRUE(qiro::meters::PaintableSize(1, 1));
    EXPECT_TRUE(qiro::meters::PaintableSize(4000, 3000));
    // 1 << 24 on both sides is the largest size still accepted; one more is refused below.
    EXPECT_TRUE(qiro::meters::PaintableSize(1 << 24, 1 << 24));
    EXPECT_FALSE(qiro::meters::PaintableSize(0, 100));
    EXPECT_FALSE(qiro::meters::PaintableSize(100, -1));
    // The extremes are refused by the sign check or the upper bound, and no arithmetic runs that
    // could overflow.
    EXPECT_FALSE(qiro::meters::PaintableSize(INT_MIN, 100));
    EXPECT_FALSE(qiro::meters::PaintableSize(100, INT_MAX));
    EXPECT_FALSE(qiro::meters::PaintableSize((1 << 24) + 1, 10));
}

TEST(FlagCell, OnlyOneSetsTheFlag)
{
    struct {
        int value;
        bool flag;
    } const cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        // Starting from the opposite value proves that ReadFlag wrote the flag.
        bool flag = !c.flag;
        EXPECT_TRUE(qiro::meters::ReadFlag(qiro::ValueCell(c.value), flag));
        EXPECT_EQ(flag, c.flag) << c.value;
    }
    bool flag = true;
    // A cell holding a double gives no int, so ReadFlag returns false and the flag keeps its
    // earlier value.
    const double one = 1.0;
    EXPECT_FALSE(qiro::meters::ReadFlag(qiro::ValueCell(one), flag));
    EXPECT_TRUE(flag) << "a double stores nothing";
}

} // namespace
