/*
 * Turns the clipboard list's entry texts into the seven rows one paint shows. A virtual sequence
 * pads the entries with placeholders at both ends and is read by index without being built;
 * LayOutClipboardList reads element position + k for row k, splits the row into a name cell and a
 * time cell and picks italics, colour and marking. The screen control's PaintList draws the rows
 * it returns.
 */
#include "ClipboardList.h"

#include "qiro/drawing/TableLayout.h"
#include "qiro/drawing/TextPieces.h"

#include <algorithm>
#include <climits>

namespace qiro::screens {

using qiro::drawing::Box;

namespace {

// Three placeholders, as many as rows above the middle one, so at position 0 the first entry sits
// in middle row 3.
constexpr std::size_t kLeadingPlaceholders = 3;
constexpr std::size_t kTrailingPlaceholders = 3;

} // namespace

ClipboardEntry ReadClipboardEntry(const std::wstring& text)
{
    const auto pairs = qiro::drawing::ReadKeyValuePieces(text);
    return ClipboardEntry{qiro::drawing::ValueOfKey(pairs, L"nam"), qiro::drawing::ValueOfKey(pairs, L"tim")};
}

std::size_t ShownSequenceLength(std::size_t entries)
{
    // 0 entries give max(6, 7) = 7 elements; 5 entries give 11.
    return std::max<std::size_t>(kLeadingPlaceholders + entries + kTrailingPlaceholders, kClipboardRows);
}

std::wstring ShownSequenceEntry(const std::vector<std::wstring>& entries, long long index)
{
    // A negative index gives an empty text, which reads as an entry with empty name and time.
    if (index < 0) return {};
    const auto at = static_cast<unsigned long long>(index);
    if (at >= ShownSequenceLength(entries.size())) return {};
    // The subtraction happens only once at is known to be at least 3, so it cannot wrap. With 2
    // entries the length is 8: indices 0 to 2 and 5 to 7 are placeholders, 3 and 4 the entries.
    if (at < kLeadingPlaceholders || at - kLeadingPlaceholders >= entries.size()) return kPlaceholderEntry;
    return entries[static_cast<std::size_t>(at - kLeadingPlaceholders)];
}

std::vector<ClipboardRow> LayOutClipboardList(const std::vector<std::wstring>& entries, const ClipboardListShape& shape)
{
    const Box& list = shape.rect;
    std::vector<ClipboardRow> rows;
    rows.reserve(kClipboardRows);
    int y = list.top;
    for (int k = 0; k < kClipboardRows; ++k) {
        ClipboardRow row;
        row.sequenceIndex = shape.position + k;
        row.middle = k == kMiddleRow;
        // Six 25 px rows and one 50 px row make 200 px, the height of the list rectangles the
        // control passes.
        const int height = row.middle ? 50 : 25;
        row.row = Box{list.left, y, list.right, y + height};
        // The name column by its width, the time column to the list's right edge.
        const auto cells = qiro::drawing::LayOutTableCells(row.row, {shape.nameWidth, INT_MAX}, 2,
                                                           qiro::drawing::CellInsets{2, 0});
        row.nameCell = cells[0];
        row.timeCell = cells[1];

        const ClipboardEntry entry = ReadClipboardEntry(ShownSequenceEntry(entries, row.sequenceIndex));
        row.name = entry.name;
        row.time = entry.time;
        // A leading underscore is dropped only from the shown name; the current-entry check below
        // still compares the unstripped name.
        if (entry.name == L"DEFAULT LIBRARY") {
            row.italic = true;
            row.colour = NameColour::LightGrey;
        } else if (!entry.name.empty() && entry.name.front() == L'_') {
            row.italic = true;
            row.colour = NameColour::LightGrey;
            row.name = entry.name.substr(1);
        }
        row.current = entry.name == shape.currentName;
        // Only the middle row can show a marked name black on white; every other row is italic.
        if (row.middle) {
            if (entry.name == shape.marked || entry.name == shape.secondMarked) {
                row.colour = NameColour::Black;
                row.onWhite = true;
            }
        } else {
            row.italic = true;
        }
        // Yellow is applied last, so a current entry stays yellow even when it is also marked.
        if (shape.markCurrent && row.current) row.colour = NameColour::Yellow;
        rows.push_back(std::move(row));
        y += height;
    }
    return rows;
}

} // namespace qiro::screens
