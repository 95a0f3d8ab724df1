#pragma once

// The seven-row list of the clipboard library page, whose selected entry always sits in the
// middle row, without any drawing. Pure.

#include "qiro/drawing/Box.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qiro::screens {

// The entry that fills the rows around the list: name and time a single blank.
inline constexpr const wchar_t* kPlaceholderEntry = L"%nam% %tim% ";
inline constexpr int kClipboardRows = 7;
inline constexpr int kMiddleRow = 3;

// Name and time of an entry: the pieces after "nam" and "tim" of its "%"-separated key/value
// pairs; a missing one is empty.
struct ClipboardEntry {
    std::wstring name;
    std::wstring time;
    friend bool operator==(const ClipboardEntry&, const ClipboardEntry&) = default;
};
ClipboardEntry ReadClipboardEntry(const std::wstring& text);

// The shown sequence: three placeholders, the entries, three more placeholders and, while it
// holds fewer than seven, more placeholders. Its length for that many entries, and its element at
// an index (empty outside it), read from the entries without making the sequence, so that a
// paint costs the same however many entries there are.
std::size_t ShownSequenceLength(std::size_t entries);
std::wstring ShownSequenceEntry(const std::vector<std::wstring>& entries, long long index);

// How a row's name is drawn.
enum class NameColour { White, LightGrey, Black, Yellow };

struct ClipboardRow {
    int sequenceIndex = 0;      // p + k: decides the fill of a row outside the middle
    bool middle = false;        // row 3: the row-select image instead of a fill
    qiro::drawing::Box row;
    std::optional<qiro::drawing::Box> nameCell; // none for a name column of no width
    std::optional<qiro::drawing::Box> timeCell;
    std::wstring name;          // as shown (a leading "_" dropped)
    std::wstring time;
    bool italic = false;
    NameColour colour = NameColour::White;
    bool onWhite = false;       // the middle row's marked name: on an opaque white background
    bool current = false;       // the name is the current entry's
};

// What the list needs besides its entries.
struct ClipboardListShape {
    qiro::drawing::Box rect;
    int position = 0;            // already kept within the list
    int nameWidth = 0;
    std::wstring currentName;    // the file-name part of the library name
    bool markCurrent = false;    // rows of the current entry in yellow
    std::wstring marked;         // a middle-row name drawn black on white
    std::wstring secondMarked;
};

// Row k shows sequence element position + k; row 3 is 50 px high, the others 25. The name cell
// runs from 2 px in to the name width, the time cell from 2 px past it to the list's right edge,
// both inside the list.
std::vector<ClipboardRow> LayOutClipboardList(const std::vector<std::wstring>& entries, const ClipboardListShape& shape);

} // namespace qiro::screens
