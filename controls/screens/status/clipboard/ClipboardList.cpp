#include "ClipboardList.h"

#include "qiro/drawing/ListRead.h"
#include "qiro/drawing/TableLayout.h"
#include "qiro/drawing/TextPieces.h"

#include <climits>

namespace qiro::screens {

using qiro::drawing::Box;

ClipboardEntry ReadClipboardEntry(const std::wstring& text)
{
    const auto pairs = qiro::drawing::ReadKeyValuePieces(text);
    return ClipboardEntry{qiro::drawing::ValueOfKey(pairs, L"nam"), qiro::drawing::ValueOfKey(pairs, L"tim")};
}

std::vector<std::wstring> ShownSequence(const std::vector<std::wstring>& entries)
{
    std::vector<std::wstring> sequence(3, kPlaceholderEntry);
    sequence.insert(sequence.end(), entries.begin(), entries.end());
    sequence.insert(sequence.end(), 3, kPlaceholderEntry);
    if (sequence.size() < kClipboardRows) sequence.resize(kClipboardRows, kPlaceholderEntry);
    return sequence;
}

std::vector<ClipboardRow> LayOutClipboardList(const std::vector<std::wstring>& entries, const ClipboardListShape& shape)
{
    const std::vector<std::wstring> sequence = ShownSequence(entries);
    const Box& list = shape.rect;
    std::vector<ClipboardRow> rows;
    rows.reserve(kClipboardRows);
    int y = list.top;
    for (int k = 0; k < kClipboardRows; ++k) {
        ClipboardRow row;
        row.sequenceIndex = shape.position + k;
        row.middle = k == kMiddleRow;
        const int height = row.middle ? 50 : 25;
        row.row = Box{list.left, y, list.right, y + height};
        // The name column by its width, the time column to the list's right edge.
        const auto cells = qiro::drawing::LayOutTableCells(row.row, {shape.nameWidth, INT_MAX}, 2,
                                                           qiro::drawing::CellInsets{2, 0});
        row.nameCell = cells[0];
        row.timeCell = cells[1];

        const ClipboardEntry entry = ReadClipboardEntry(qiro::drawing::ItemOrDefault(sequence, row.sequenceIndex));
        row.name = entry.name;
        row.time = entry.time;
        if (entry.name == L"DEFAULT LIBRARY") {
            row.italic = true;
            row.colour = NameColour::LightGrey;
        } else if (!entry.name.empty() && entry.name.front() == L'_') {
            row.italic = true;
            row.colour = NameColour::LightGrey;
            row.name = entry.name.substr(1);
        }
        row.current = entry.name == shape.currentName;
        if (row.middle) {
            if (entry.name == shape.marked || entry.name == shape.secondMarked) {
                row.colour = NameColour::Black;
                row.onWhite = true;
            }
        } else {
            row.italic = true;
        }
        if (shape.markCurrent && row.current) row.colour = NameColour::Yellow;
        rows.push_back(std::move(row));
        y += height;
    }
    return rows;
}

} // namespace qiro::screens
