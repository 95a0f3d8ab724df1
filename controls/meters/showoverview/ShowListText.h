#pragma once

// The texts and rows of the show list page: one entry's name and time stamp, the storage line,
// the last piece of the loaded show's path and the rows the list shows. Pure.

#include <string>
#include <vector>

namespace qiro::meters::showoverview {

// A row past the data is drawn with this entry.
inline const wchar_t* const kPlaceholderEntry = L"%nam% %tim% ";

struct ShowEntry {
    std::wstring name;  // the token after "nam"
    std::wstring date;  // the time stamp up to its first blank (all of it without a blank)
    std::wstring clock; // the time stamp after its first blank (all of it without a blank)
    friend bool operator==(const ShowEntry&, const ShowEntry&) = default;
};
// Tokens split at '%' (empty ones skipped); a missing token gives an empty text.
ShowEntry ParseShowEntry(const std::wstring& entry);

// "Items: <count> Free Space: <free> MB" with no decimals up to 1024 MB, else the space in GB
// with two decimals; the digits from the exact conversion, a minus sign kept.
std::wstring FormatStorageInfo(int count, double freeMegabytes);

// The last non-empty piece between backslashes; empty when there is none.
std::wstring LastPathPiece(const std::wstring& path);

// The selected entry: index clamped into the list, 0 for an empty list.
int ClampSelection(int selected, int count);

struct ShowRow {
    int index = 0;        // the list index; past the data the placeholder entry is drawn
    int top = 0;
    int height = 0;       // 50 selected, 25 otherwise
    bool selected = false;
    bool greyNinety = false; // unselected rows alternate "Grey 90" (first) and "Grey 70"
    friend bool operator==(const ShowRow&, const ShowRow&) = default;
};
// Five rows from top: two kept above the selected one when scrolling; a list of fewer than five
// entries shows rows 0-4.
std::vector<ShowRow> LayOutShowRows(int top, int selected, int count);

// left + width in 64 bits, kept within int.
int OffsetX(int left, int width);

} // namespace qiro::meters::showoverview
