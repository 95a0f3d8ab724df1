#pragma once

// Which rows of a list a table (a screen's or the show list's) shows and where each lands: a window of a fixed number
// of rows kept around the selected row, with the selected row drawn taller. Pure; every index
// is clamped into the list in signed arithmetic, so an empty or short list or a selected row of
// -1 (none) never wraps.

#include "qiro/drawing/Box.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace qiro::drawing {

// max(0, min(selected - rowsAbove, rows - visible)).
int FirstShownRow(int selected, int rows, int visible, int rowsAbove);

struct RowSlot {
    int index = 0;       // the list index; may lie past the data (the row is then drawn empty)
    int top = 0;
    int height = 0;
    bool selected = false;
    friend bool operator==(const RowSlot&, const RowSlot&) = default;
};

struct RowWindowShape {
    int top = 0;            // y of the first shown row
    int visible = 0;        // rows drawn, also past the data
    int rowsAbove = 0;      // rows kept above the selected one when scrolling
    int rowHeight = 0;
    int selectedHeight = 0; // the selected row's height
};

// One slot per shown row, top to bottom; the selected row (selected == index) takes
// selectedHeight. selected -1 means no selected row.
std::vector<RowSlot> LayOutRowWindow(const RowWindowShape& shape, int selected, int rows);

// One shown row of a table: its list index, its rectangle (right and bottom exclusive), whether
// it is the selected row, and one text per column.
struct TableRow {
    int index = 0;
    Box box;
    bool selected = false;
    std::vector<std::wstring> cellTexts;
};

// The rows of LayOutRowWindow from left to right, each (left, top)-(right, top + height - 1).
// A row within the data (index < rows) takes its texts from cellText(index, column) for the
// columns 0 to columns - 1; a row past the data has as many empty texts.
std::vector<TableRow> LayOutTableRows(const RowWindowShape& shape, int left, int right, int selected, int rows,
                                      std::size_t columns,
                                      const std::function<std::wstring(int, std::size_t)>& cellText);

} // namespace qiro::drawing
