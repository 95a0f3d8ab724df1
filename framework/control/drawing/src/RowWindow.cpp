/*
 * Picks which rows of a list fill a fixed number of slots and places them. FirstShownRow chooses
 * the first row, LayOutRowWindow stacks the slots down from the shape's top and gives the selected
 * row its own height, and LayOutTableRows turns the slots into boxed rows whose texts come from
 * the caller's callback.
 */
#include "qiro/drawing/RowWindow.h"

#include <algorithm>

namespace qiro::drawing {

int FirstShownRow(int selected, int rows, int visible, int rowsAbove)
{
    const long long wanted = static_cast<long long>(selected) - rowsAbove;
    const long long last = static_cast<long long>(rows) - visible;
    // Selected 10, rowsAbove 2, rows 12 and visible 5 give min(8, 7) = 7, so the window never runs
    // past the last row. Fewer rows than slots gives 0. The long long sums cannot overflow.
    return static_cast<int>(std::max<long long>(0, std::min(wanted, last)));
}

std::vector<RowSlot> LayOutRowWindow(const RowWindowShape& shape, int selected, int rows)
{
    std::vector<RowSlot> slots;
    if (shape.visible <= 0) return slots;
    slots.reserve(static_cast<std::size_t>(shape.visible));
    const int first = FirstShownRow(selected, rows, shape.visible, shape.rowsAbove);
    int y = shape.top;
    for (int i = 0; i < shape.visible; ++i) {
        const int index = first + i;
        const bool isSelected = index == selected;
        const int height = isSelected ? shape.selectedHeight : shape.rowHeight;
        slots.push_back(RowSlot{index, y, height, isSelected});
        y += height;
    }
    return slots;
}

std::vector<TableRow> LayOutTableRows(const RowWindowShape& shape, int left, int right, int selected, int rows,
                                      std::size_t columns,
                                      const std::function<std::wstring(int, std::size_t)>& cellText)
{
    std::vector<TableRow> shown;
    for (const RowSlot& slot : LayOutRowWindow(shape, selected, rows)) {
        TableRow row;
        row.index = slot.index;
        row.box = Box{left, slot.top, right, slot.top + slot.height - 1};
        row.selected = slot.selected;
        row.cellTexts.resize(columns);
        // Slots past the last row, which appear when rows < visible, keep their box but leave
        // their texts empty.
        if (slot.index < rows) {
            for (std::size_t c = 0; c < columns; ++c) row.cellTexts[c] = cellText(slot.index, c);
        }
        shown.push_back(std::move(row));
    }
    return shown;
}

} // namespace qiro::drawing
