/*
 * Tests windowing a scrolling list: which row is shown first for a given selection, and how the
 * shown rows are stacked when the selected row is taller. A RowWindowShape gives the top, the
 * number of visible rows, the rows kept above the selection, and the normal and selected heights.
 * LayOutRowWindow gives one slot per visible row. LayOutTableRows adds a box and per-column texts
 * taken from a callback.
 */
#include "qiro/drawing/RowWindow.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace qiro::drawing;

TEST(RowWindow, FirstShownRowStaysInsideTheList)
{
    struct Case {
        int selected;
        int rows;
        int expected;
    };
    // With 6 visible rows and 2 kept above, the first row is the selection minus 2, held between 0
    // and rows minus 6. So 10 of 20 gives 8, 19 of 20 gives 14, and a list shorter than the window
    // gives 0. The INT_MIN and INT_MAX rows must still land inside that range.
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
    // Six slots come back for a three-row list, so the whole window is laid out. Row 0 is
    // selected, so its slot is 48 tall, and each later top is the previous top plus its height: 44
    // + 48 = 92, then 92 + 24 = 116.
    const std::vector<RowSlot> threeRows = LayOutRowWindow(shape, 0, 3);
    const std::vector<RowSlot> expected{{0, 44, 48, true},  {1, 92, 24, false},  {2, 116, 24, false},
                                        {3, 140, 24, false}, {4, 164, 24, false}, {5, 188, 24, false}};
    EXPECT_EQ(threeRows, expected);

    // With no selection, the window starts at row 0 and every slot is the normal height.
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
    // A shape with no visible rows gives no slots.
    EXPECT_TRUE(LayOutRowWindow(RowWindowShape{0, 0, 0, 24, 48}, 0, 5).empty());
}

TEST(RowWindow, TableRowsTakeTheirTextsOnlyWithinTheData)
{
    // The GPIO screen's window: 3 rows, 1 above the selection, 25 px and 50 px.
    const RowWindowShape shape{37, 3, 1, 25, 50};
    auto text = [](int row, std::size_t column) { return std::to_wstring(row) + L":" + std::to_wstring(column); };
    // Read from the results, the arguments after the shape are left, right, selected row, data row
    // count and column count. Each box ends one pixel above the next row's top, for example 37 +
    // 25 - 1 = 61.
    const std::vector<TableRow> rows = LayOutTableRows(shape, 6, 624, 1, 2, 2, text);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].box, (Box{6, 37, 624, 61}));
    EXPECT_EQ(rows[1].box, (Box{6, 62, 624, 111}));
    EXPECT_EQ(rows[2].box, (Box{6, 112, 624, 136}));
    EXPECT_TRUE(rows[1].selected);
    EXPECT_FALSE(rows[0].selected || rows[2].selected);
    EXPECT_EQ(rows[0].cellTexts, (std::vector<std::wstring>{L"0:0", L"0:1"}));
    EXPECT_EQ(rows[1].cellTexts, (std::vector<std::wstring>{L"1:0", L"1:1"}));
    EXPECT_EQ(rows[2].cellTexts, (std::vector<std::wstring>{L"", L""})) << "past the data";
    // With no data rows, each row still gets one empty text per column.
    for (const TableRow& row : LayOutTableRows(shape, 6, 624, 0, 0, 3, text)) {
        EXPECT_EQ(row.cellTexts, (std::vector<std::wstring>(3))) << row.index;
    }
    // With zero columns the text list is empty, even for rows inside the data.
    EXPECT_TRUE(LayOutTableRows(shape, 6, 624, 0, 5, 0, text).front().cellTexts.empty());
}

} // namespace
