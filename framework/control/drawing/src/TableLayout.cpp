/*
 * Walks the column widths left to right from a row's left edge, giving each column's cell box and
 * the x of each line between columns. Both functions use the smaller of count and widths.size()
 * and treat negative widths as zero. Both stop at the right edge: later cells are empty and later
 * lines are dropped.
 */
#include "qiro/drawing/TableLayout.h"

#include "qiro/drawing/ClampToInt.h"

#include <algorithm>

namespace qiro::drawing {

namespace {

// A column's share of the table: an empty column takes none.
long long ColumnWidth(int width) { return std::max(width, 0); }

} // namespace

std::vector<std::optional<Box>> LayOutTableCells(const Box& row, const std::vector<int>& widths, std::size_t count,
                                                 CellInsets insets)
{
    const std::size_t columns = std::min(count, widths.size());
    std::vector<std::optional<Box>> cells;
    cells.reserve(columns);
    long long x = row.left;
    for (std::size_t c = 0; c < columns; ++c) {
        const long long width = ColumnWidth(widths[c]);
        if (width == 0 || x >= row.right) {
            cells.emplace_back();
        } else {
            // The last visible cell is cut at row.right first; the insets are then applied and the
            // result clamped to int.
            const long long right = std::min<long long>(x + width, row.right);
            cells.emplace_back(Box{ClampToIntRange(x + insets.left), row.top, ClampToIntRange(right - insets.right), row.bottom});
        }
        x += width;
    }
    return cells;
}

std::vector<int> ColumnSeparatorXs(int left, int right, const std::vector<int>& widths, std::size_t count)
{
    const std::size_t columns = std::min(count, widths.size());
    std::vector<int> lines;
    long long x = left;
    for (std::size_t c = 0; c + 1 < columns; ++c) {
        x += ColumnWidth(widths[c]);
        if (x >= right) break;
        lines.push_back(static_cast<int>(x));
    }
    return lines;
}

} // namespace qiro::drawing
