/*
 * Tests that FirstShownRow keeps a six-row window inside the list around the selected row. It also
 * tests that LayOutRowWindow stacks the window's rows from a top edge with the selected row
 * taller.
 */
#include "qiro/screens/RowWindow.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace qiro::screens;

TEST(RowWindow, FirstShownRowStaysInsideTheList)
{
    struct Case {
        int selected;
        int rows;
        int expected;
    };
    // With 6 rows shown and the 2 passed below, selected row 10 starts the window at 8. Rows 19
    // and 25 clamp to 20 - 6 = 14, and a list of 0 or INT_MIN rows starts at 0.
    const Case cases[] = {
        {0, 3, 0},   {-1, 20, 0},  {10, 20, 8},  {19, 20, 14}, {25, 20, 14},
        {1, 20, 0},  {2, 20, 0},   {3, 20, 1},   {5, 0, 0},    {INT_MIN, 20, 0},
        {INT_MAX, 20, 14}, {INT_MAX, INT_MAX, INT_MAX - 6}, {4, INT_MIN, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstShownRow(c.selected, c.rows, 6, 2), c.expected) << c.selected << " of " << c.rows;
    }
}

TEST(RowWindow, SelectedRowIsTallerAndRowsFollowEachOther)
{
    const RowWindowShape shape{44, 6, 2, 24, 48};
    const std::vector<RowSlot> threeRows = LayOutRowWindow(shape, 0, 3);
    // As the expected tops show, rows here start at 44, ordinary rows are 24 high and the selected
    // one 48. Six slots are laid out even though the list holds only three rows.
    const std::vector<RowSlot> expected{{0, 44, 48, true},  {1, 92, 24, false},  {2, 116, 24, false},
                                        {3, 140, 24, false}, {4, 164, 24, false}, {5, 188, 24, false}};
    EXPECT_EQ(threeRows, expected);

    const std::vector<RowSlot> none = LayOutRowWindow(shape, -1, 20);
    ASSERT_EQ(none.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(none[i].index, i);
        EXPECT_EQ(none[i].top, 44 + 24 * i);
        EXPECT_FALSE(none[i].selected);
    }

    const std::vector<RowSlot> last = LayOutRowWindow(shape, 19, 20);
    EXPECT_EQ(last.front().index, 14);
    EXPECT_EQ(last.back().index, 19);
    EXPECT_TRUE(last.back().selected);
    EXPECT_EQ(last.back().height, 48);
    // A shape of zeros lays out no rows.
    EXPECT_TRUE(LayOutRowWindow(RowWindowShape{0, 0, 0, 24, 48}, 0, 5).empty());
}

} // namespace
