/*
 * Stores the GPIO screen's parameters and turns each of its two port tables into drawable rows.
 * SetGpioScreenParameter maps ids 5 to 12 and 13 to 20 onto the upper and lower table's columns by
 * their offset from the table's first id, and the remaining ids by a switch. LayOutPortRows passes
 * a table's row count and a cell-text callback to LayOutTableRows with this screen's fixed
 * three-row window. PortRowsDrawn says whether every column of both tables matches its row entries
 * in length.
 */
#include "GPIOScreen.h"

#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/ListRead.h"

namespace qiro::screens {

using qiro::drawing::ItemOrDefault;
using qiro::drawing::LayOutTableRows;
using qiro::drawing::RowCountOf;
using qiro::drawing::RowWindowShape;

namespace {

// Three rows show, one above the selected row; the window is 25 + 50 + 25 = 100 px high.
constexpr int kVisibleRows = 3;
constexpr int kRowsAbove = 1;
constexpr int kRowHeight = 25;
constexpr int kSelectedHeight = 50;
constexpr int kRowInset = 2;

// column: how far the id lies past its table's row entries id.
bool ReadTableColumn(PortTable& t, int column, const qiro::ValueCell& cell)
{
    // Offset 7 is the "first" cells, whose id comes last in each table, though they are drawn as
    // column 0. For example, id 9 has offset 4 and fills fifth.
    switch (column) {
    case 0: return cell.read(t.rows);
    case 1: return cell.read(t.second);
    case 2: return cell.read(t.third);
    case 3: return cell.read(t.fourth);
    case 4: return cell.read(t.fifth);
    case 5: return cell.read(t.sixth);
    case 6: return cell.read(t.seventh);
    case 7: return cell.read(t.first);
    default: return false;
    }
}

} // namespace

bool SetGpioScreenParameter(GpioScreenParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // These ranges rely on each table's eight ids being consecutive in the enum; reordering them
    // would send values to the wrong column.
    if (id >= GpioScreenId::UpperRowEntries && id <= GpioScreenId::UpperFirstCells) {
        return ReadTableColumn(p.upper, id - GpioScreenId::UpperRowEntries, cell);
    }
    if (id >= GpioScreenId::LowerRowEntries && id <= GpioScreenId::LowerFirstCells) {
        return ReadTableColumn(p.lower, id - GpioScreenId::LowerRowEntries, cell);
    }
    switch (id) {
    case GpioScreenId::Location: return cell.read(p.location);
    case GpioScreenId::ColumnTitles: return cell.read(p.titles);
    case GpioScreenId::ColumnWidths: return cell.read(p.widths);
    case GpioScreenId::SpareTexts4: return cell.read(p.stored4);
    case GpioScreenId::UpperSelectedRow: return cell.read(p.upperSelected);
    case GpioScreenId::LowerSelectedRow: return cell.read(p.lowerSelected);
    default: return false;
    }
}

// Only the exact text "Local" matches, so "local" lights STAGE BOX.
bool LocalIoLit(const GpioScreenParameters& p) { return p.location == L"Local"; }

bool PortTableEven(const PortTable& t)
{
    // Every column is compared with the length of rows, the table's row entries.
    const std::size_t n = t.rows.size();
    return t.second.size() == n && t.third.size() == n && t.fourth.size() == n && t.fifth.size() == n &&
           t.sixth.size() == n && t.seventh.size() == n && t.first.size() == n;
}

bool PortRowsDrawn(const GpioScreenParameters& p) { return PortTableEven(p.upper) && PortTableEven(p.lower); }

std::wstring PortCellText(const PortTable& t, int row, std::size_t column)
{
    // Column 0 reads first, not rows. Columns 1 and 5 hold ints and are written in decimal.
    switch (column) {
    case 0: return ItemOrDefault(t.first, row);
    case 1: return std::to_wstring(ItemOrDefault(t.second, row));
    case 2: return ItemOrDefault(t.third, row);
    case 3: return ItemOrDefault(t.fourth, row);
    case 4: return ItemOrDefault(t.fifth, row);
    case 5: return std::to_wstring(ItemOrDefault(t.sixth, row));
    case 6: return ItemOrDefault(t.seventh, row);
    default: return {};
    }
}

int PortRowCount(const PortTable& t) { return RowCountOf(t.rows.size()); }

std::vector<TableRow> LayOutPortRows(const PortTable& t, int selected, const qiro::drawing::Box& rowArea,
                                     std::size_t columns)
{
    // The window starts at the row area's top; cells run from 2 px right of its left edge to its
    // right edge, for kUpperRows from 6 to 624.
    const RowWindowShape shape{rowArea.top, kVisibleRows, kRowsAbove, kRowHeight, kSelectedHeight};
    return LayOutTableRows(shape, rowArea.left + kRowInset, rowArea.right, selected, PortRowCount(t), columns,
                           [&t](int row, std::size_t column) { return PortCellText(t, row, column); });
}

} // namespace qiro::screens
