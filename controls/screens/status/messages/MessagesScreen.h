#pragma once

// The messages screen's parameter table and its table of messages: the position, the window of
// shown messages, the outlined one, and where each message's values land. Pure.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qiro::screens {

// Parameter ids of the messages screen, in the order of its parameter table.
struct MessagesScreenId {
    enum : std::int16_t {
        ColumnKeys = 1,
        ColumnTitles = 2,
        ColumnWidths = 3,
        ColumnAlignments = 4,
        Messages = 5,
        SelectedMessage = 6,
        AutoScroll = 7,
        DoubleHeightRows = 8,
        RowHeightLabels = 9,
        SpareText10 = 10,
    };
};

// Every parameter of the screen with its default.
struct MessagesScreenParameters {
    std::vector<std::wstring> keys;       // one per column
    std::vector<std::wstring> titles;
    std::vector<int> widths;
    std::vector<std::wstring> alignments; // "left", "right", anything else centred
    std::vector<std::wstring> messages;   // a list of texts, oldest first
    int selected = 0;                     // used while auto scroll is off
    int autoScroll = 0;                   // 1 on
    int doubleRows = 0;                   // non-zero: double-height rows
    std::vector<std::wstring> rowHeightLabels{L"", L""}; // shown with double rows, otherwise
    std::wstring stored10;                // stored, not drawn
};

// Stores a known id's value (1 to 10) when the cell holds the id's kind; false otherwise.
bool SetMessagesScreenParameter(MessagesScreenParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

int MessageCount(const MessagesScreenParameters& parameters);
// 24 px, or 48 with double rows.
int MessageRowHeight(const MessagesScreenParameters& parameters);
// 8 rows, or 4 with double rows.
int VisibleMessages(const MessagesScreenParameters& parameters);
// The last message while auto scroll is on, else id 6; never below 0.
int MessagePosition(const MessagesScreenParameters& parameters);
// The position the scroll bar is given: the position kept within 0 .. N.
int ScrollBarPosition(const MessagesScreenParameters& parameters, int position);

// The messages shown: first to end (exclusive), the position kept half a page from the top.
struct MessageWindow {
    int first = 0;
    int end = 0;
    friend bool operator==(const MessageWindow&, const MessageWindow&) = default;
};
MessageWindow MessagesShown(const MessagesScreenParameters& parameters, int position);

// The message outlined in white: the position while auto scroll is off, only when it is one of
// the rows shown.
std::optional<int> OutlinedMessage(const MessagesScreenParameters& parameters, int position);

// The row rectangle of the k-th shown message.
qiro::drawing::Box MessageRowBox(const MessagesScreenParameters& parameters, int shownRow);

// The label of the row-height button: entry 0 with double rows, entry 1 otherwise.
std::wstring RowHeightLabel(const MessagesScreenParameters& parameters);

enum class ColumnAlignment { Left, Right, Centre };
ColumnAlignment AlignmentOf(const MessagesScreenParameters& parameters, std::size_t column);

// The columns of the header and separators: as many as both widths and titles hold.
std::size_t HeaderColumns(const MessagesScreenParameters& parameters);

// The header's titles in their cells (6 px in from each side, clipped to the list's width).
struct ColumnText {
    std::size_t column = 0;
    qiro::drawing::Box box;
    std::wstring text;
    friend bool operator==(const ColumnText&, const ColumnText&) = default;
};
std::vector<ColumnText> HeaderTitles(const MessagesScreenParameters& parameters);

// One message's values in its row: each pair whose key is a column key goes to that column's
// cell; a pair of an unknown key, a column without a width (or with one of 0 or less), and a
// last key without a value draw nothing.
std::vector<ColumnText> MessageValues(const MessagesScreenParameters& parameters, const std::wstring& message,
                                      const qiro::drawing::Box& row);

} // namespace qiro::screens
