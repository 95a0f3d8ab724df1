/*
 * Implements the messages screen's parameter store and table layout as pure functions over
 * MessagesScreenParameters. SetMessagesScreenParameter fills the struct by id. MessagePosition
 * picks the current message, which MessagesShown and OutlinedMessage turn into a window of shown
 * rows and an optional outline; MessageRowBox places a window row on the screen. HeaderTitles and
 * MessageValues both lay out cells with LayOutTableCells from the same widths, so header titles
 * and message values fall in the same columns.
 */
#include "MessagesScreen.h"

#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/ListRead.h"
#include "qiro/drawing/RowWindow.h"
#include "qiro/drawing/TableLayout.h"
#include "qiro/drawing/TextPieces.h"

#include <algorithm>
#include <list>

namespace qiro::screens {

using qiro::drawing::Box;
using qiro::drawing::FirstShownRow;
using qiro::drawing::RowCountOf;

namespace {

constexpr int kListLeft = 5;
constexpr int kListRight = 620;
constexpr int kRowsTop = 45;
constexpr int kRowLeft = 6;
constexpr int kRowRight = 619;
constexpr Box kHeader{5, 21, 620, 43};
constexpr qiro::drawing::CellInsets kTextInsets{6, 6};

} // namespace

bool SetMessagesScreenParameter(MessagesScreenParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case MessagesScreenId::ColumnKeys: return cell.read(p.keys);
    case MessagesScreenId::ColumnTitles: return cell.read(p.titles);
    case MessagesScreenId::ColumnWidths: return cell.read(p.widths);
    case MessagesScreenId::ColumnAlignments: return cell.read(p.alignments);
    case MessagesScreenId::Messages: {
        // The messages arrive as a std::list pointed to by the cell. A cell of another kind gives
        // nullptr, and the stored messages are left unchanged.
        const auto* messages = cell.pointed<std::list<std::wstring>>(qiro::ValueKind::StringList);
        if (messages == nullptr) return false;
        p.messages.assign(messages->begin(), messages->end());
        return true;
    }
    case MessagesScreenId::SelectedMessage: return cell.read(p.selected);
    case MessagesScreenId::AutoScroll: return cell.read(p.autoScroll);
    case MessagesScreenId::DoubleHeightRows: return cell.read(p.doubleRows);
    case MessagesScreenId::RowHeightLabels: return cell.read(p.rowHeightLabels);
    case MessagesScreenId::SpareText10: return cell.read(p.stored10);
    default: return false;
    }
}

int MessageCount(const MessagesScreenParameters& p) { return RowCountOf(p.messages.size()); }
int MessageRowHeight(const MessagesScreenParameters& p) { return p.doubleRows != 0 ? 48 : 24; }

int VisibleMessages(const MessagesScreenParameters& p)
{
    // (238 - 20) / 24 = 9 in integer division, minus one gives 8 rows, or 4 with double rows.
    const int normal = (238 - 20) / 24 - 1;
    return p.doubleRows != 0 ? normal / 2 : normal;
}

int MessagePosition(const MessagesScreenParameters& p)
{
    // With auto scroll on and no messages this gives -1, which the clamp turns into 0.
    const int position = p.autoScroll == 1 ? MessageCount(p) - 1 : p.selected;
    return std::max(position, 0);
}

int ScrollBarPosition(const MessagesScreenParameters& p, int position)
{
    // N itself is allowed, one past the last message.
    return std::max(0, std::min(position, MessageCount(p)));
}

MessageWindow MessagesShown(const MessagesScreenParameters& p, int position)
{
    const int n = MessageCount(p);
    const int v = VisibleMessages(p);
    const int first = FirstShownRow(position, n, v, v / 2);
    // The sum is done in long long so that a first row near INT_MAX cannot overflow. The end is
    // then capped at the message count.
    return MessageWindow{first, static_cast<int>(std::min<long long>(n, static_cast<long long>(first) + v))};
}

std::optional<int> OutlinedMessage(const MessagesScreenParameters& p, int position)
{
    // With auto scroll on, no row is ever outlined.
    if (p.autoScroll == 1) return std::nullopt;
    const MessageWindow shown = MessagesShown(p, position);
    if (position < shown.first || position >= shown.end) return std::nullopt;
    return position;
}

Box MessageRowBox(const MessagesScreenParameters& p, int shownRow)
{
    const int h = MessageRowHeight(p);
    // Rows start at 45, and the bottom is inclusive: with 24 px rows, row 1 spans 69 to 92.
    const int top = kRowsTop + h * shownRow;
    return Box{kRowLeft, top, kRowRight, top + h - 1};
}

std::wstring RowHeightLabel(const MessagesScreenParameters& p)
{
    return qiro::drawing::ItemOrDefault(p.rowHeightLabels, p.doubleRows != 0 ? 0 : 1);
}

ColumnAlignment AlignmentOf(const MessagesScreenParameters& p, std::size_t column)
{
    // Any text other than exactly "left" or "right" centres the column.
    const std::wstring alignment = qiro::drawing::ItemOrDefault(p.alignments, static_cast<long long>(column));
    if (alignment == L"left") return ColumnAlignment::Left;
    if (alignment == L"right") return ColumnAlignment::Right;
    return ColumnAlignment::Centre;
}

std::size_t HeaderColumns(const MessagesScreenParameters& p) { return std::min(p.widths.size(), p.titles.size()); }

std::vector<ColumnText> HeaderTitles(const MessagesScreenParameters& p)
{
    std::vector<ColumnText> titles;
    const auto cells = qiro::drawing::LayOutTableCells(kHeader, p.widths, HeaderColumns(p), kTextInsets);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (cells[c]) titles.push_back(ColumnText{c, *cells[c], p.titles[c]});
    }
    return titles;
}

std::vector<ColumnText> MessageValues(const MessagesScreenParameters& p, const std::wstring& message, const Box& row)
{
    std::vector<ColumnText> values;
    const std::vector<qiro::drawing::KeyValuePiece> pairs = qiro::drawing::ReadKeyValuePieces(message);
    if (pairs.empty()) return values;
    // Value cells span the full list width (5-620) rather than the row's 6-619, so they line up
    // with the header cells laid out over kHeader.
    const Box columnsRow{kListLeft, row.top, kListRight, row.bottom};
    const auto cells = qiro::drawing::LayOutTableCells(columnsRow, p.widths, p.widths.size(), kTextInsets);
    for (const qiro::drawing::KeyValuePiece& pair : pairs) {
        // If a key appears twice in p.keys, the first column holding it receives the value.
        const auto key = std::find(p.keys.begin(), p.keys.end(), pair.key);
        if (key == p.keys.end()) continue;
        const auto column = static_cast<std::size_t>(key - p.keys.begin());
        // A key whose column lies past the widths, or whose cell was not laid out, is skipped.
        if (column >= cells.size() || !cells[column]) continue;
        values.push_back(ColumnText{column, *cells[column], pair.value});
    }
    return values;
}

} // namespace qiro::screens
