#pragma once

// Where the columns of a table lie: columns side by side from the table's left edge by their
// widths, as a host sends them. The widths are summed in 64 bits, so no width overflows; a width
// of 0 or less is an empty column (nothing is drawn in it and the next column starts where it
// would have started); nothing lies outside the table's left and right edges. Within those
// rules, valid widths place everything exactly where plain addition would. Pure.

#include "qiro/drawing/Box.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace qiro::drawing {

// How far a cell's text keeps from its column's left and right edges.
struct CellInsets {
    int left = 0;
    int right = 0;
};

// One entry per column, for the first min(count, widths.size()) widths: column c starts at
// x = row.left + the widths before it and its cell spans (x + left inset, row.top)-(min(x + width,
// row.right) - right inset, row.bottom). An empty column, or one that starts at or past
// row.right, has no cell.
std::vector<std::optional<Box>> LayOutTableCells(const Box& row, const std::vector<int>& widths, std::size_t count,
                                                 CellInsets insets);

// The x of the line after each column but the last, for the first min(count, widths.size())
// widths; only the lines from left to right - 1 are given, in order.
std::vector<int> ColumnSeparatorXs(int left, int right, const std::vector<int>& widths, std::size_t count);

} // namespace qiro::drawing
