/*
 * Checks the pure column geometry of a table row against tables of cases: LayOutTableCells turns
 * column widths into one optional cell box per column, and ColumnSeparatorXs gives the x of the
 * lines between columns. Both walk the columns left to right from the row's left and take no more
 * columns than the smaller of count and the number of widths. A width of 0 or less is an empty
 * column that does not move the position on. Columns are cut at the row's right, so INT_MAX and
 * INT_MIN widths neither overflow nor wrap.
 */
#include "qiro/drawing/TableLayout.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace qiro::drawing;
using Cells = std::vector<std::optional<Box>>;

constexpr Box kRow{235, 44, 620, 67}; // the network status screen's first row: 385 px wide
constexpr int kMax = INT_MAX;
constexpr int kMin = INT_MIN;

TEST(TableLayout, CellsByWidthsCutToTheTable)
{
    // The first inset is added to a cell's left and the second taken from its right after the cell
    // is cut at the row's right: widths 150, 110, 400 with insets {2, 2} give 237..383, 387..493,
    // then 497..618, since the last column runs from 495 to 620; a cell whose insets cross keeps
    // its left beyond its right.
    const struct {
        const char* what;
        std::vector<int> widths;
        std::size_t count;
        CellInsets insets;
        Cells cells;
    } cases[] = {
        {"valid widths as plain addition", {100, 80, 50}, 3, {2, 0},
         {Box{237, 44, 335, 67}, Box{337, 44, 415, 67}, Box{417, 44, 465, 67}}},
        {"both insets", {40, 30}, 2, {2, 2}, {Box{237, 44, 273, 67}, Box{277, 44, 303, 67}}},
        {"exactly the table's width", {200, 185}, 2, {2, 0}, {Box{237, 44, 435, 67}, Box{437, 44, 620, 67}}},
        {"a column narrower than its insets stays as it is", {1, 2}, 2, {2, 2},
         {Box{237, 44, 234, 67}, Box{238, 44, 236, 67}}},
        {"the last column cut at the table's right", {150, 110, 400}, 3, {2, 2},
         {Box{237, 44, 383, 67}, Box{387, 44, 493, 67}, Box{497, 44, 618, 67}}},
        {"columns past the right have no cell", {300, 85, 10, 10}, 4, {2, 0},
         {Box{237, 44, 535, 67}, Box{537, 44, 620, 67}, std::nullopt, std::nullopt}},
        {"widths of 0 or less are empty columns", {-300, 200, 0, 100}, 4, {2, 0},
         {std::nullopt, Box{237, 44, 435, 67}, std::nullopt, Box{437, 44, 535, 67}}},
        {"the lowest int is empty", {kMin, 100}, 2, {2, 0}, {std::nullopt, Box{237, 44, 335, 67}}},
        {"the largest ints do not overflow", {10, kMax, kMax, 5}, 4, {2, 0},
         {Box{237, 44, 245, 67}, Box{247, 44, 620, 67}, std::nullopt, std::nullopt}},
        {"a single huge column", {kMax}, 1, {2, 2}, {Box{237, 44, 618, 67}}},
        {"count limits the columns", {100, 80, 50}, 2, {2, 0}, {Box{237, 44, 335, 67}, Box{337, 44, 415, 67}}},
        {"widths limit the columns", {100}, 5, {2, 0}, {Box{237, 44, 335, 67}}},
        {"no widths", {}, 3, {2, 0}, {}},
        {"count 0", {100}, 0, {2, 0}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayOutTableCells(kRow, c.widths, c.count, c.insets), c.cells) << c.what;
    }
}

// A row whose right is at or left of its left still answers one empty cell per column, not an
// empty list.
TEST(TableLayout, NoCellsInATableWithoutWidth)
{
    EXPECT_EQ(LayOutTableCells(Box{50, 0, 50, 10}, {10, 20}, 2, CellInsets{}), (Cells{std::nullopt, std::nullopt}));
    EXPECT_EQ(LayOutTableCells(Box{50, 0, 20, 10}, {10}, 1, CellInsets{}), (Cells{std::nullopt}));
}

TEST(TableLayout, SeparatorsBetweenColumnsInsideTheTable)
{
    const struct {
        const char* what;
        std::vector<int> widths;
        std::size_t count;
        std::vector<int> lines;
    } cases[] = {
        {"one line after every column but the last", {130, 120, 135}, 3, {365, 485}},
        {"one column has none", {130}, 1, {}},
        {"count 0", {130, 120}, 0, {}},
        {"count limits", {130, 120, 135}, 2, {365}},
        {"widths limit", {130, 120}, 9, {365}},
        {"a line on the table's right edge is outside", {200, 185, 10}, 3, {435}},
        {"lines past the right are left out", {300, 200, 10, 10}, 4, {535}},
        {"an empty first column puts its line on the left edge", {-300, 200, 100}, 3, {235, 435}},
        {"an empty column repeats the line before it", {100, 0, 100}, 3, {335, 335}},
        {"the largest ints do not overflow", {10, kMax, kMax, 5}, 4, {245}},
        {"the lowest ints do not wrap", {kMin, kMin, 5}, 3, {235, 235}},
    };
    // A line follows each column but the last and is kept only while strictly left of the table's
    // right: widths 200, 185, 10 end their columns at 435 and 620, so only 435 remains.
    for (const auto& c : cases) EXPECT_EQ(ColumnSeparatorXs(235, 620, c.widths, c.count), c.lines) << c.what;
    EXPECT_TRUE(ColumnSeparatorXs(100, 100, {10, 10}, 2).empty());
}

} // namespace
