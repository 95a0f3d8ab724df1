/*
 * Turns the cue list parameters into plain values for painting, drawing nothing itself. It stores
 * host values by id and picks the rows shown around the current cue. It lays out cell boxes, the
 * current row's touch zones and the header from column widths. It also chooses text colours, the
 * marker images and boxes for each column, and button texts. Every function reads
 * CueListParameters or its parts and returns values. Positions are computed in long long and
 * clamped back to int where they reach a Box.
 */
#include "CueListScreen.h"

#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/ListRead.h"
#include "qiro/drawing/TableLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace qiro::cuelist {

using qiro::drawing::Box;
using qiro::drawing::ClampedBox;
using qiro::drawing::ClampToIntRange;
using qiro::drawing::ItemOrDefault;
using qiro::drawing::RowSlot;

namespace {

// Wraps cell.read so every id in the switch below is one line; the result is whether the read
// succeeded.
template <class T>
bool ReadInto(const qiro::ValueCell& cell, T& member)
{
    return cell.read(member);
}

// A row past the end of the list counts as whatever ItemOrDefault returns for it.
bool NonZeroAt(const std::vector<int>& list, long long row) { return ItemOrDefault(list, row) != 0; }

// A place at an offset from a cell's edge, for any cell a caller gives.
int Offset(int edge, long long delta) { return ClampToIntRange(edge + delta); }

} // namespace

// The list is kept as sent, and a sorted copy is kept so contains can use a binary search.
RowSelection::RowSelection(std::vector<int> rows) : sent_(std::move(rows)), sorted_(sent_)
{
    std::sort(sorted_.begin(), sorted_.end());
}

bool RowSelection::contains(long long row) const
{
    // A row outside int's range cannot be in the list; testing first avoids a narrowing cast.
    if (row < std::numeric_limits<int>::min() || row > std::numeric_limits<int>::max()) return false;
    return std::binary_search(sorted_.begin(), sorted_.end(), static_cast<int>(row));
}

bool SetCueListParameter(CueListParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case CueListId::CueNames: return ReadInto(cell, p.names);
    case CueListId::CueNumbers: return ReadInto(cell, p.numbers);
    case CueListId::SnapshotTexts: return ReadInto(cell, p.snapshotTexts);
    case CueListId::CurrentRow: return ReadInto(cell, p.currentRow);
    case CueListId::Stored5: return ReadInto(cell, p.stored5);
    case CueListId::Stored12: return ReadInto(cell, p.stored12);
    case CueListId::Stored6: return ReadInto(cell, p.stored6);
    case CueListId::Stored7: return ReadInto(cell, p.stored7);
    case CueListId::RowColumnWidths: return ReadInto(cell, p.rowWidths);
    case CueListId::Stored9: return ReadInto(cell, p.stored9);
    case CueListId::HeaderColumnWidths: return ReadInto(cell, p.headerWidths);
    case CueListId::HeaderTexts: return ReadInto(cell, p.headerTexts);
    case CueListId::TouchedZoneName: return ReadInto(cell, p.touchedZone);
    case CueListId::CueComments: return ReadInto(cell, p.comments);
    // The selection is replaced only after a successful read, so a refused cell leaves the old
    // selection in place.
    case CueListId::SelectedRows: {
        std::vector<int> rows;
        if (!cell.read(rows)) return false;
        p.selectedRows = RowSelection(std::move(rows));
        return true;
    }
    case CueListId::MoveMode: return ReadInto(cell, p.moveMode);
    case CueListId::MultiSelect: return ReadInto(cell, p.multiSelect);
    case CueListId::AlternateNumbering: return ReadInto(cell, p.alternateNumbering);
    case CueListId::CueColumnsEnabled: return ReadInto(cell, p.cueEnabled);
    case CueListId::SnapshotColumnsEnabled: return ReadInto(cell, p.snapshotEnabled);
    case CueListId::MidiEnabled: return ReadInto(cell, p.midiEnabled);
    case CueListId::GpioAndNetworkEnabled: return ReadInto(cell, p.gpioEnabled);
    case CueListId::SnapshotRecallOn: return ReadInto(cell, p.snapshotRecall);
    case CueListId::GpioIn: return ReadInto(cell, p.gpioIn);
    case CueListId::GpioOut: return ReadInto(cell, p.gpioOut);
    case CueListId::NumberBoxPresent: return ReadInto(cell, p.numberBoxPresent);
    case CueListId::SquareMarkerPresent: return ReadInto(cell, p.squareMarker);
    case CueListId::NumberInBox: return ReadInto(cell, p.numberInBox);
    case CueListId::RowActive: return ReadInto(cell, p.rowActive);
    case CueListId::GreenRow: return ReadInto(cell, p.greenRow);
    case CueListId::AlternateNumbers: return ReadInto(cell, p.alternateNumbers);
    case CueListId::DropMode: return ReadInto(cell, p.dropMode);
    case CueListId::MidiIn: return ReadInto(cell, p.midiIn);
    case CueListId::MidiOut: return ReadInto(cell, p.midiOut);
    case CueListId::MidiInEnabled: return ReadInto(cell, p.midiInEnabled);
    case CueListId::MidiOutEnabled: return ReadInto(cell, p.midiOutEnabled);
    case CueListId::CrossfadeOn: return ReadInto(cell, p.crossfadeOn);
    case CueListId::CrossfadeCount: return ReadInto(cell, p.crossfadeCount);
    case CueListId::NetworkRecallOn: return ReadInto(cell, p.networkRecallOn);
    case CueListId::NetworkRecallPresent: return ReadInto(cell, p.networkRecallPresent);
    case CueListId::RecallVariant: return ReadInto(cell, p.recallVariant);
    default: return false;
    }
}

// Shows up to 3 rows before and 4 after the current one, clipped to 0 and rows - 1. The first row
// is placed so that the current row starts at kCurrentRowTop, and each next row starts where the
// previous one ended. For example, current 1 of 10 rows shows rows 0-5, starting kRowHeight above
// kCurrentRowTop. A negative current row, or no rows at all, gives nothing.
std::vector<RowSlot> CueRowWindow(long long current, long long rows)
{
    std::vector<RowSlot> slots;
    if (current < 0) return slots;
    const long long first = current - 3 > 0 ? current - 3 : 0;
    const long long last = std::min(rows - 1, current + 4);
    long long y = kCurrentRowTop - kRowHeight * (current - first);
    for (long long r = first; r <= last; ++r) {
        const bool isCurrent = r == current;
        const int height = isCurrent ? kCurrentRowHeight : kRowHeight;
        slots.push_back(RowSlot{ClampToIntRange(r), static_cast<int>(y), height, isCurrent});
        y += height;
    }
    return slots;
}

bool IsSelectedRow(const CueListParameters& parameters, long long row) { return parameters.selectedRows.contains(row); }

// The current row gets 0, or 1 when the touched zone names this column. Other rows get 2, plus 1
// for an odd row and 2 when selected, so selected row 3 gets 5. A negative odd row also adds 1,
// because its remainder is -1.
int MarkerStateIndex(bool current, long long row, bool selected, int column, const std::wstring& touchedZone)
{
    if (current) {
        const bool touched = column >= 0 && column < static_cast<int>(kColumnZones.size()) &&
                             touchedZone == kColumnZones[static_cast<std::size_t>(column)];
        return touched ? 1 : 0;
    }
    return 2 + (row % 2 != 0 ? 1 : 0) + (selected ? 2 : 0);
}

// The zones run left to right from widths 0-4, with 5 px gaps between them, and span y + 3 to y +
// 46. The name zone covers columns 1 and 2 together. For example, with w0 = 100, w1 = 200 and w2 =
// 50, the number zone spans left + 5 to left + 98 and the name zone spans left + 103 to left +
// 348.
std::array<TouchZone, 4> CurrentRowTouchZones(const std::vector<int>& widths, int y)
{
    const long long w0 = ItemOrDefault(widths, 0);
    const long long w1 = ItemOrDefault(widths, 1);
    const long long w2 = ItemOrDefault(widths, 2);
    const long long w3 = ItemOrDefault(widths, 3);
    const long long w4 = ItemOrDefault(widths, 4);
    const int top = y + 3;
    const int bottom = y + 46;
    const long long numberLeft = kTable.left + 5;
    const long long numberRight = kTable.left + w0 - 2;
    const long long nameLeft = numberRight + 5;
    const long long nameRight = nameLeft + w1 + w2 - 5;
    const long long midiLeft = nameRight + 5;
    const long long midiRight = midiLeft + w3 - 5;
    const long long gpioLeft = midiRight + 5;
    const long long gpioRight = gpioLeft + w4 - 11;
    auto box = [&](long long left, long long right) { return ClampedBox(left, top, right, bottom); };
    return {TouchZone{box(numberLeft, numberRight), kColumnZones[0]},
            TouchZone{box(nameLeft, nameRight), kColumnZones[1]},
            TouchZone{box(midiLeft, midiRight), kColumnZones[3]},
            TouchZone{box(gpioLeft, gpioRight), kColumnZones[4]}};
}

// Returns one entry per width, empty where a column cannot be drawn. A positive width still moves
// x on, so later columns keep their places. Cells are inset 7 px on the left and 2 px on the
// right, and the first cell always ends 107 px past its start. For example, widths {120, 0, 80}
// give the first cell left + 7 to left + 107, an empty second cell, and a third cell of left + 127
// to left + 198.
std::vector<std::optional<Box>> CueRowCells(const std::vector<int>& widths, int y, int height)
{
    std::vector<std::optional<Box>> cells;
    cells.reserve(widths.size());
    long long x = kTable.left;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const int width = widths[i];
        // Nothing of a column that starts at or past the table's right edge can be seen.
        if (width <= 0 || x >= kTable.right) {
            cells.emplace_back();
            if (width > 0) x += width;
            continue;
        }
        const long long right = i == 0 ? x + 107 : x + width - 2;
        cells.emplace_back(Box{ClampToIntRange(x + 7), y, ClampToIntRange(right), y + height - 1});
        x += width;
    }
    return cells;
}

// The base colour is black or white on the current row, depending on whether this column's zone is
// touched, the selected-row colour on a selected row, and white otherwise. Disabled cue columns or
// an inactive row turn any of these grey; green replaces them only when both are on.
TextColour CellTextColour(bool current, bool selected, int column, const std::wstring& touchedZone, int cueEnabled,
                          int rowActive, bool greenRow)
{
    TextColour colour = TextColour::White;
    if (current) {
        const bool black = (column == 0 && touchedZone == L"CueNumberTouch") ||
                           ((column == 1 || column == 2) && touchedZone == L"CueNameTouch");
        colour = black ? TextColour::Black : TextColour::White;
    } else if (selected) {
        colour = TextColour::SelectedRow;
    }
    if (cueEnabled != 0 && rowActive != 0) return greenRow ? TextColour::Green : colour;
    return TextColour::Grey170;
}

namespace {

void NotesPieces(const CueListParameters& p, long long row, bool current, const Box& c, int state,
                 ColumnPieces& pieces)
{
    // The current row never shows a notes marker.
    if (current) return;
    // A row without a comment draws no marker, as a row whose comment is the placeholder.
    if (row < 0 || static_cast<unsigned long long>(row) >= p.comments.size()) return;
    if (p.comments[static_cast<std::size_t>(row)] == L"please enter comments here") return;
    pieces.markers.push_back(
        MarkerImage{p.cueEnabled != 0 ? Marker::NotesOn : Marker::NotesOff, state, Offset(c.left, 117), Offset(c.top, 5)});
}

void SnapshotPieces(const CueListParameters& p, long long row, bool current, const Box& c, int state, int dy,
                    ColumnPieces& pieces)
{
    const bool active = NonZeroAt(p.rowActive, row);
    const bool recall = NonZeroAt(p.snapshotRecall, row);
    // On the current row an inactive cue with snapshots enabled shows nothing in this column.
    if (current && p.snapshotEnabled != 0 && !active) return;
    const std::wstring text = ItemOrDefault(p.snapshotTexts, row);
    // A missing text, an empty text or "notAvailable" draws no snapshot or recall marker; the
    // crossfade marker below is decided separately.
    if (!p.snapshotTexts.empty() && !text.empty() && text != L"notAvailable") {
        bool on = false;
        // With snapshots enabled, the current row needs only recall, while other rows also need to
        // be active.
        if (p.snapshotEnabled != 0) on = current ? recall : (recall && active);
        pieces.markers.push_back(
            MarkerImage{on ? Marker::SnapshotOn : Marker::SnapshotOff, state, Offset(c.left, -3), Offset(c.top, 5 + dy)});
        if (NonZeroAt(p.networkRecallPresent, row)) {
            const bool recallOn = p.snapshotEnabled != 0 && NonZeroAt(p.networkRecallOn, row);
            // The recall marker uses state index 2 when on and 3 when off, one lower for the
            // alternate recall variant, instead of the row's state.
            const int shift = p.recallVariant != 0 ? 1 : 0;
            pieces.markers.push_back(MarkerImage{recallOn ? Marker::RecallOn : Marker::RecallOff,
                                                 (recallOn ? 2 : 3) - shift, Offset(c.left, 40), Offset(c.top, 5 + dy)});
        }
    }
    // The crossfade marker needs all three lists non-empty and a count of at least 1. It is on
    // only when each of the three values is exactly 1, not merely non-zero.
    if (!p.crossfadeOn.empty() && !p.rowActive.empty() && !p.snapshotRecall.empty() &&
        ItemOrDefault(p.crossfadeCount, row) >= 1) {
        const bool on = p.snapshotEnabled != 0 && ItemOrDefault(p.crossfadeOn, row) == 1 &&
                        ItemOrDefault(p.rowActive, row) == 1 && ItemOrDefault(p.snapshotRecall, row) == 1;
        pieces.markers.push_back(
            MarkerImage{on ? Marker::XfadeOn : Marker::XfadeOff, state, Offset(c.left, 24), Offset(c.top, 5 + dy)});
    }
}

void MidiPieces(const CueListParameters& p, long long row, const Box& c, int state, int dy, ColumnPieces& pieces)
{
    const bool active = NonZeroAt(p.rowActive, row);
    if (NonZeroAt(p.midiIn, row)) {
        // Each MIDI marker needs MIDI enabled, the row active and its own direction enabled.
        const bool on = p.midiEnabled != 0 && active && p.midiInEnabled != 0;
        pieces.markers.push_back(
            MarkerImage{on ? Marker::MidiInOn : Marker::MidiInOff, state, Offset(c.left, -3), Offset(c.top, 5 + dy)});
    }
    if (NonZeroAt(p.midiOut, row)) {
        const bool on = p.midiEnabled != 0 && active && p.midiOutEnabled != 0;
        pieces.markers.push_back(
            MarkerImage{on ? Marker::MidiOutOn : Marker::MidiOutOff, state, Offset(c.left, 15), Offset(c.top, 5 + dy)});
    }
}

void GpioPieces(const CueListParameters& p, long long row, const Box& c, int state, int dy, ColumnPieces& pieces)
{
    // One on flag, from GPIO being enabled and the row being active, colours all four GPIO pieces.
    const bool on = p.gpioEnabled != 0 && NonZeroAt(p.rowActive, row);
    const int top = Offset(c.top, 5 + dy);
    if (NonZeroAt(p.gpioIn, row)) {
        pieces.markers.push_back(MarkerImage{on ? Marker::GpioInOn : Marker::GpioInOff, state, c.left, top});
    }
    if (NonZeroAt(p.gpioOut, row)) {
        pieces.markers.push_back(MarkerImage{on ? Marker::GpioOutOn : Marker::GpioOutOff, state, Offset(c.left, 13), top});
    }
    if (NonZeroAt(p.squareMarker, row)) {
        // The two 13 x 13 boxes sit side by side at 26..39 and 40..53 and differ only in x and
        // their last field.
        pieces.boxes.push_back(ColourBox{Box{Offset(c.left, 26), top, Offset(c.left, 39), Offset(top, 13)}, on, false});
    }
    if (NonZeroAt(p.numberBoxPresent, row)) {
        pieces.boxes.push_back(ColourBox{Box{Offset(c.left, 40), top, Offset(c.left, 53), Offset(top, 13)}, on, true});
    }
}

} // namespace

ColumnPieces CueColumnPieces(const CueListParameters& p, int column, long long row, bool current, const Box& cell)
{
    ColumnPieces pieces;
    const bool selected = IsSelectedRow(p, row);
    const int state = MarkerStateIndex(current, row, selected, column, p.touchedZone);
    // The current row is taller, so its snapshot, MIDI and GPIO markers move 12 px down.
    const int dy = current ? 12 : 0;
    switch (column) {
    case 1: NotesPieces(p, row, current, cell, state, pieces); break;
    case 2: SnapshotPieces(p, row, current, cell, state, dy, pieces); break;
    case 3: MidiPieces(p, row, cell, state, dy, pieces); break;
    case 4: GpioPieces(p, row, cell, state, dy, pieces); break;
    // Column 0 and any column past 4 get no pieces.
    default: break;
    }
    return pieces;
}

std::wstring FormatCueNumber(double number)
{
    // NaN and infinities are handled before to_chars, so they get fixed texts.
    if (std::isnan(number)) return L"nan";
    if (std::isinf(number)) return number < 0 ? L"-inf" : L"inf";
    char buffer[64];
    // Six significant digits in general form: 12.25 gives "12.25" and 1234567 gives "1.23457e+06".
    // 64 bytes hold any such result.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 6);
    return std::wstring(buffer, result.ptr);
}

CueHeader LayOutCueHeader(const CueListParameters& p)
{
    const std::size_t count = p.headerTexts.size();
    const std::array<int, 4> enabled{p.cueEnabled, p.snapshotEnabled, p.midiEnabled, p.gpioEnabled};
    CueHeader header;
    const auto boxes = qiro::drawing::LayOutTableCells(kHeader, p.headerWidths, count, qiro::drawing::CellInsets{2, 1});
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The first four columns take the cue, snapshot, MIDI and GPIO enabled flags in that
        // order; from column 4 on, the flag set from them is never set.
        header.cells.push_back(
            HeaderCell{boxes[i], p.headerTexts[i], i < enabled.size() && enabled[i] == 0, i == 0});
    }
    header.lineXs = qiro::drawing::ColumnSeparatorXs(kHeader.left, kHeader.right, p.headerWidths, count);
    return header;
}

std::wstring MoveButtonText(const CueListParameters& p)
{
    // "DROP" appears only when both move mode and drop mode are on.
    return p.moveMode != 0 && p.dropMode != 0 ? L"DROP" : L"MOVE";
}

bool SelectsNone(const CueListParameters& p)
{
    // Compares counts only: the selection must be as long as a non-empty number list, so with no
    // cues this is false.
    return !p.numbers.empty() && p.selectedRows.size() == p.numbers.size();
}

std::wstring SelectionCountText(const CueListParameters& p)
{
    return std::to_wstring(p.selectedRows.size()) + L"  Cues Selected";
}

} // namespace qiro::cuelist
