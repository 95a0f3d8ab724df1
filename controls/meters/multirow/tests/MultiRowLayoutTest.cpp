// The multi-row meter's geometry and parameter table, worked out by hand from its layouts.

#include "MultiRowLayout.h"
#include "MultiRowParameters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace qiro::meters::multirow;
using qiro::meters::Box;

// Each expected box is worked out for a 200 x 150 field; layout 0 has no third row, and layout -4
// gives the same box as layout 1.
TEST(MultiRowLayout, SelectionBoxesOfBothLayouts)
{
    struct Case {
        int layout, row;
        std::optional<Box> box;
    } const cases[] = {
        {0, 0, Box{5, 5, 195, 74}},  {0, 1, Box{5, 74, 195, 145}}, {0, 2, std::nullopt},
        {1, 0, Box{5, 4, 195, 51}},  {1, 1, Box{5, 51, 195, 99}},  {1, 2, Box{5, 98, 195, 145}},
        {-4, 2, Box{5, 98, 195, 145}},
    };
    // Streaming layout and row names the failing case.
    for (const Case& c : cases) EXPECT_EQ(SelectionBox(c.layout, c.row, 200, 150), c.box) << c.layout << " " << c.row;
}

TEST(MultiRowLayout, RowsBackgroundsAndLabels)
{
    const RowsLayout& two = LayoutFor(0);
    // Layout 2 checks that any non-zero layout gives three rows.
    const RowsLayout& three = LayoutFor(2);
    EXPECT_EQ(two.rowCount, 2);
    EXPECT_EQ(two.baseRows[1], 137);
    EXPECT_EQ(three.rowCount, 3);
    EXPECT_EQ(three.baseRows[2], 139);
    // A meter background spans x0 - 1 to x0 + 10 and Y - 60 to Y + 1, with x0 = 12 + 22 * meter:
    // meter 0 at Y 66 gives (11, 6, 22, 67), meter 7 at Y 137 gives (165, 77, 176, 138).
    EXPECT_EQ(MeterBackground(0, 66), (Box{11, 6, 22, 67}));
    EXPECT_EQ(MeterBackground(7, 137), (Box{165, 77, 176, 138}));
    // Labels start at Y + 2 in two rows but at Y + 1 in three: (11, 68) for Y 66, (165, 140) for Y
    // 139.
    EXPECT_EQ(LabelBox(two, 0, 66), (Box{11, 68, 23, 76}));
    EXPECT_EQ(LabelBox(three, 7, 139), (Box{165, 140, 177, 148}));
    EXPECT_EQ(two.headers[1].line, (Box{5, 99, 180, 101}));
    EXPECT_EQ(three.headers[2].title.y, 131);
    EXPECT_EQ(three.headers[0].zero.y, 15);
}

TEST(MultiRowParameters, IdsKindsAndDefaults)
{
    MultiRowParameters p;
    for (const MeterRow& row : p.rows) EXPECT_EQ(row.title, L"?");
    // Each id is set to its own number so every check shows which member got it; 17, 37, 97, 127
    // and 157 are the last ids of their groups, 158 the field flag.
    const std::vector<int> ints = {1, 2, 3, 4, 10, 17, 20, 37, 70, 97, 100, 127, 130, 157, 158};
    for (int id : ints) EXPECT_TRUE(SetMultiRowParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(id))) << id;
    EXPECT_EQ(p.rows[0].selected, 1);
    EXPECT_EQ(p.rows[2].selected, 3);
    EXPECT_EQ(p.layout, 4);
    EXPECT_EQ(p.rows[0].levels[0], 10);
    EXPECT_EQ(p.rows[1].levels[0], 20);
    EXPECT_EQ(p.rows[2].levels[7], 37);
    EXPECT_EQ(p.rows[0].peaks[0], 70);
    EXPECT_EQ(p.rows[2].peaks[7], 97);
    EXPECT_EQ(p.rows[0].frameMarks[0], 100);
    EXPECT_EQ(p.rows[2].overloads[7], 157);
    EXPECT_EQ(p.whiteField, 158);
    const std::wstring text = L"AUX 3";
    for (int id : {5, 6, 7, 40, 47, 50, 67}) {
        EXPECT_TRUE(SetMultiRowParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(text))) << id;
    }
    EXPECT_EQ(p.rows[1].title, text);
    EXPECT_EQ(p.rows[0].labels[7], text);
    EXPECT_EQ(p.rows[2].labels[7], text);
    // Ids in the gaps between groups and out of range all give false.
    for (int id : {0, 8, 9, 18, 19, 48, 108, 159, 160, 1000, -1}) {
        EXPECT_FALSE(SetMultiRowParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(1))) << id;
    }
    // Right id, wrong kind: nothing is stored and the setter gives false.
    EXPECT_FALSE(SetMultiRowParameter(p, 40, qiro::ValueCell(1))) << "a label is a string";
    EXPECT_FALSE(SetMultiRowParameter(p, 10, qiro::ValueCell(text))) << "a level is an int";
    EXPECT_FALSE(SetMultiRowParameter(p, 5, qiro::ValueCell(1))) << "a title is a string";
}

} // namespace
