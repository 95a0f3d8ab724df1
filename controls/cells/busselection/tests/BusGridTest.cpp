/*
 * Pins BusGridCells and BusModelLayoutOf: the model table, the cell geometry, the offset for extra
 * buses, stereo halves, lists that are too short, colour kinds outside the range, and unknown
 * models.
 */
#include "BusGrid.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace qiro::cells;

// Builds a list of count entries, each set to value.
std::vector<int> Filled(std::size_t count, int value) { return std::vector<int>(count, value); }

TEST(BusGrid, ModelTable)
{
    const struct {
        const wchar_t* model;
        BusModelLayout layout;
    } cases[] = {
        {L"Ky7k", {32, 32, 0}}, {L"Ky6h", {32, 32, 0}}, {L"Ky6", {32, 32, 0}},  {L"Ky5k", {32, 32, 0}},
        {L"Ky4h", {32, 32, 0}}, {L"Ky4", {32, 32, 0}},  {L"Ky2h", {32, 32, 0}}, {L"Ky2", {32, 32, 0}},
        {L"Ky3k", {24, 32, 40}}, {L"Ky2k", {24, 32, 40}}, {L"Ky1", {24, 0, 0}}, {L"ky6", {0, 0, 0}},
        {L"Ky6 ", {0, 0, 0}},   {L"", {0, 0, 0}},
    };
    // The lookup matches the name exactly. "ky6" and "Ky6 " fall through to all zeros.
    for (const auto& c : cases) EXPECT_EQ(BusModelLayoutOf(c.model), c.layout);
}

TEST(BusGrid, ThirtyTwoBusesInFourRowsOfEight)
{
    const auto cells = BusGridCells(L"Ky6", false, false, Filled(32, 1), Filled(32, 2));
    ASSERT_EQ(cells.size(), 32u);
    for (int i = 0; i < 32; ++i) {
        // Bus i sits at x 11+10*(i%8) and y 22+7*(i/8) and is 8 by 5. For example, bus 9 gives
        // (21,29)-(29,34).
        const int x = 11 + 10 * (i % 8);
        const int y = 22 + 7 * (i / 8);
        const Box cell{x, y, x + 8, y + 5};
        EXPECT_EQ(cells[i], (BusGridCell{cell, false, cell, 2})) << i;
    }
}

TEST(BusGrid, ExtraBusesReadFromTheirOffset)
{
    // Ky1: the extras read entries 24 to 26; Ky3k with the right channels listed: 64 to 66.
    std::vector<int> ky1(27, 0);
    ky1[24] = 1;
    ky1[26] = 1;
    const auto one = BusGridCells(L"Ky1", true, false, ky1, Filled(27, 1));
    ASSERT_EQ(one.size(), 27u);
    // The extras continue the grid as row 3. Entry 24 has y 22+7*3 = 43.
    EXPECT_EQ(one[24], (BusGridCell{Box{11, 43, 19, 48}, false, Box{11, 43, 19, 48}, 1}));
    EXPECT_EQ(one[25], (BusGridCell{Box{21, 43, 29, 48}, true, std::nullopt, 0}));
    EXPECT_TRUE(one[26].face.has_value());

    std::vector<int> ky3k(67, 0);
    ky3k[64] = 1;
    // The list has 67 entries, more than 2 x 32, so the extras read entries 64-66. Extra 25 reads
    // entry 65, which is 0, and so is pan dark.
    ky3k[24] = 1; // what the extras would read without the offset
    std::vector<int> kinds(67, 3);
    kinds[64] = 0;
    const auto three = BusGridCells(L"Ky3k", true, false, ky3k, kinds);
    ASSERT_EQ(three.size(), 27u);
    EXPECT_EQ(three[24].face, (Box{11, 43, 19, 48}));
    EXPECT_EQ(three[24].colourKind, 0);
    EXPECT_TRUE(three[25].panDark);
    EXPECT_FALSE(three[25].face.has_value());

    // Without the right channels listed (2 x 32 entries or fewer) the extras read 24 to 26.
    const auto shortList = BusGridCells(L"Ky3k", true, false, ky1, Filled(27, 1));
    EXPECT_TRUE(shortList[24].face.has_value());
    EXPECT_FALSE(shortList[25].face.has_value());
    // 32-bus models take no extras.
    EXPECT_EQ(BusGridCells(L"Ky6", true, false, Filled(67, 1), Filled(67, 1)).size(), 32u);
}

TEST(BusGrid, StereoPairs)
{
    const struct {
        int left, right;
        bool panDark;
        std::optional<Box> face;
    } cases[] = {
        {0, 0, true, std::nullopt},
        {1, 1, false, Box{31, 22, 39, 27}},
        {1, 0, true, Box{31, 22, 36, 27}},
        {0, 1, true, Box{34, 22, 39, 27}},
        {2, 1, true, Box{34, 22, 39, 27}},
        {1, 5, true, Box{34, 22, 39, 27}},
    };
    // The left entry is at i and the right entry at i+32. Only both set to 1 clears pan dark and
    // draws the full face. The other rows fix which half is drawn, including for values other than
    // 0 and 1.
    for (const auto& c : cases) {
        std::vector<int> assigned(65, 0);
        assigned[2] = c.left;
        assigned[34] = c.right;
        const auto cells = BusGridCells(L"Ky6", false, true, assigned, Filled(32, 1));
        ASSERT_EQ(cells.size(), 32u);
        EXPECT_EQ(cells[2], (BusGridCell{Box{31, 22, 39, 27}, c.panDark, c.face, c.face ? 1 : 0}))
            << c.left << " " << c.right;
    }
    // With 64 entries or fewer the pairs are not shown as halves: bus 3 is simply assigned.
    std::vector<int> assigned(64, 0);
    assigned[2] = 1;
    const auto plain = BusGridCells(L"Ky6", false, true, assigned, Filled(32, 1));
    EXPECT_EQ(plain[2].face, (Box{31, 22, 39, 27}));
    EXPECT_FALSE(plain[2].panDark);
}

TEST(BusGrid, FewerEntriesThanBuses)
{
    // Missing assignments count as 0; a face beyond the kinds list is not drawn.
    const auto cells = BusGridCells(L"Ky6", false, false, Filled(10, 1), Filled(5, 0));
    ASSERT_EQ(cells.size(), 32u);
    EXPECT_TRUE(cells[4].face.has_value());
    // Bus 5 is assigned, but the kinds list ends at 5. It gets neither a face nor pan dark.
    EXPECT_FALSE(cells[5].face.has_value());
    EXPECT_FALSE(cells[5].panDark);
    EXPECT_FALSE(cells[10].face.has_value());
    // Entry 10 lies past the assignment list, so it counts as 0 and is pan dark.
    EXPECT_TRUE(cells[10].panDark);
    EXPECT_TRUE(BusGridCells(L"Ky6", false, false, {}, {})[31].panDark);
}

TEST(BusGrid, ColourKindsOutsideTheRangeDrawNoFace)
{
    // Only kinds 0 to 3 draw a face. The rows test 4, -1 and the int limits.
    const auto cells = BusGridCells(L"Ky6", false, false, Filled(6, 1), {0, 3, 4, -1, INT_MAX, INT_MIN});
    const bool drawn[] = {true, true, false, false, false, false};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cells[i].face.has_value(), drawn[i]) << i;
}

TEST(BusGrid, UnknownModelHasNoBusesEvenWithExtras)
{
    // An unknown or empty model gives no cells, whatever the extras, stereo setting or list
    // lengths.
    EXPECT_TRUE(BusGridCells(L"Ky9", false, false, Filled(40, 1), Filled(40, 1)).empty());
    EXPECT_TRUE(BusGridCells(L"Ky9", true, false, Filled(40, 1), Filled(40, 1)).empty());
    EXPECT_TRUE(BusGridCells(L"", true, true, Filled(70, 1), Filled(70, 1)).empty());
}

} // namespace
