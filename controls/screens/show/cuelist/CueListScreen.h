#pragma once

// The cue list screen's parameter table and everything its painting derives from them: the
// window of rows around the current cue, the header cells, the text colour of each cell, the
// marker images of each column, the touch zones of the current row and the button texts. Pure;
// every per-row read is bounds-safe (a missing element draws nothing for its piece) and row
// arithmetic on host numbers is done in 64 bits.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"
#include "qiro/drawing/RowWindow.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace qiro::cuelist {

// The selected rows as the host sends them, and sorted: whether a shown row is selected is
// looked up in the sorted copy, so a paint costs the same however many rows are selected.
class RowSelection {
public:
    RowSelection() = default;
    // Not explicit: a selection is assigned from a list of rows.
    RowSelection(std::vector<int> rows);
    RowSelection(std::initializer_list<int> rows) : RowSelection(std::vector<int>(rows)) {}

    bool contains(long long row) const;
    // The number of entries the host sent, repeated rows included.
    std::size_t size() const { return sent_.size(); }

private:
    std::vector<int> sent_;
    std::vector<int> sorted_;
};

// Parameter ids of the cue list screen, in the order of its parameter table.
struct CueListId {
    enum : std::int16_t {
        CueNames = 1,
        CueNumbers = 2,
        SnapshotTexts = 3,
        CurrentRow = 4,
        Stored5 = 5,
        Stored12 = 12,
        Stored6 = 6,
        Stored7 = 7,
        RowColumnWidths = 8,
        Stored9 = 9,
        HeaderColumnWidths = 10,
        HeaderTexts = 11,
        TouchedZoneName = 13,
        CueComments = 14,
        SelectedRows = 15,
        MoveMode = 16,
        MultiSelect = 17,
        AlternateNumbering = 18,
        CueColumnsEnabled = 19,
        SnapshotColumnsEnabled = 20,
        MidiEnabled = 21,
        GpioAndNetworkEnabled = 22,
        SnapshotRecallOn = 23,
        GpioIn = 24,
        GpioOut = 25,
        NumberBoxPresent = 26,
        SquareMarkerPresent = 27,
        NumberInBox = 28,
        RowActive = 29,
        GreenRow = 30,
        AlternateNumbers = 31,
        DropMode = 32,
        MidiIn = 33,
        MidiOut = 34,
        MidiInEnabled = 35,
        MidiOutEnabled = 36,
        CrossfadeOn = 37,
        CrossfadeCount = 38,
        NetworkRecallOn = 39,
        NetworkRecallPresent = 40,
        RecallVariant = 41,
    };
};

// Every parameter of the screen with its default.
struct CueListParameters {
    std::vector<std::wstring> names;            // column 1; their number is the scroll total
    std::vector<double> numbers;                // column 0; their number is the number of rows
    std::vector<std::wstring> snapshotTexts;    // "notAvailable" or empty hides the snapshot marker
    int currentRow = 0;                         // below 0 draws no rows
    std::vector<std::wstring> stored5;          // stored, not drawn
    std::vector<std::wstring> stored12;         // stored, not drawn
    int stored6 = 0;                            // stored, not drawn
    int stored7 = 0;                            // stored, not drawn
    std::vector<int> rowWidths;                 // columns 0-4 of the rows
    std::vector<std::wstring> stored9;          // stored, not drawn
    std::vector<int> headerWidths;
    std::vector<std::wstring> headerTexts;      // their number is the number of header columns
    std::wstring touchedZone;
    std::vector<std::wstring> comments;
    RowSelection selectedRows;
    int moveMode = 0;
    int multiSelect = 0;                        // lit when exactly 1
    int alternateNumbering = 0;
    int cueEnabled = 0;
    int snapshotEnabled = 0;
    int midiEnabled = 0;
    int gpioEnabled = 0;
    std::vector<int> snapshotRecall;
    std::vector<int> gpioIn;
    std::vector<int> gpioOut;
    std::vector<int> numberBoxPresent;
    std::vector<int> squareMarker;
    std::vector<int> numberInBox;
    std::vector<int> rowActive;
    int greenRow = -1;
    std::vector<std::wstring> alternateNumbers;
    int dropMode = 0;
    std::vector<int> midiIn;
    std::vector<int> midiOut;
    int midiInEnabled = 0;
    int midiOutEnabled = 0;
    std::vector<int> crossfadeOn;
    std::vector<int> crossfadeCount;
    std::vector<int> networkRecallOn;
    std::vector<int> networkRecallPresent;
    int recallVariant = 0;                      // shifts the recall marker's image by one
};

// Stores a known id's value when the cell holds the id's kind; any other id or kind stores
// nothing and gives false.
bool SetCueListParameter(CueListParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The table the rows are drawn in and the header above it.
inline constexpr qiro::drawing::Box kTable{77, 23, 472, 245};
inline constexpr qiro::drawing::Box kHeader{77, 2, 473, 21};
inline constexpr int kCurrentRowTop = 98;
inline constexpr int kCurrentRowHeight = 50;
inline constexpr int kRowHeight = 25;

// The rows shown around the current one: up to three above and four below, none outside the
// data; the current row always starts at y = 98 and is 50 px high (slot.selected), the others
// 25 px. No rows for a current row below 0.
std::vector<qiro::drawing::RowSlot> CueRowWindow(long long current, long long rows);

bool IsSelectedRow(const CueListParameters& parameters, long long row);

// The touch zones of the columns with markers, in column order.
inline constexpr std::array<const wchar_t*, 5> kColumnZones{L"CueNumberTouch", L"CueNameTouch", L"CueNameTouch",
                                                            L"CueMidiTouch", L"CueGpioTouch"};

// State index of a marker image: on the current row 1 when the touched zone is the column's,
// else 0; on other rows 2 + odd + 2 x selected.
int MarkerStateIndex(bool current, long long row, bool selected, int column, const std::wstring& touchedZone);

// The four touch zones of the current row at y, from the row column widths (a missing width
// counts as 0): number, name, MIDI, GPIO, with the zone name each answers to.
struct TouchZone {
    qiro::drawing::Box box;
    const wchar_t* zone;
};
std::array<TouchZone, 4> CurrentRowTouchZones(const std::vector<int>& widths, int y);

// The cells of a row at y with height h: column i from (x + 7, y) to (x + width - 2, y + h - 1),
// column 0 to x + 107, x advancing by each width (in 64 bits); an empty column (width 0 or less)
// has none and takes no room, and a column starting at or past the table's right edge has none.
std::vector<std::optional<qiro::drawing::Box>> CueRowCells(const std::vector<int>& widths, int y, int height);

enum class TextColour { White, Black, SelectedRow, Green, Grey170 };
// The text colour of row column i: black for the touched zone's columns on the current row,
// white on its other columns, (228,227,189) on other selected rows, white elsewhere; then with
// the cue columns enabled and the row active green for the green row, else grey 170 whenever
// the cue columns are disabled or the row is inactive.
TextColour CellTextColour(bool current, bool selected, int column, const std::wstring& touchedZone, int cueEnabled,
                          int rowActive, bool greenRow);

// One image of a marker sequence, at its top-left point.
enum class Marker {
    GpioInOn, GpioInOff, GpioOutOn, GpioOutOff, SnapshotOn, SnapshotOff, RecallOn, RecallOff, XfadeOn, XfadeOff,
    NotesOn, NotesOff, MidiInOn, MidiInOff, MidiOutOn, MidiOutOff, Count
};
struct MarkerImage {
    Marker list;
    int index = 0;
    int x = 0;
    int y = 0;
    friend bool operator==(const MarkerImage&, const MarkerImage&) = default;
};
// A filled square of column 4: the square marker (yellow when on) or the number box (red when on).
struct ColourBox {
    qiro::drawing::Box box;
    bool on = false;
    bool numberBox = false; // the row's number is written into it
    friend bool operator==(const ColourBox&, const ColourBox&) = default;
};
struct ColumnPieces {
    std::vector<MarkerImage> markers;
    std::vector<ColourBox> boxes;
};
// The markers of row column 1 (notes), 2 (snapshot, recall, crossfade), 3 (MIDI) and 4 (GPIO,
// square, number box) in the cell; markers sit 12 px lower on the current row.
ColumnPieces CueColumnPieces(const CueListParameters& parameters, int column, long long row, bool current,
                             const qiro::drawing::Box& cell);

// The cue number as a stream prints a double: up to 6 significant digits, no trailing zeros.
std::wstring FormatCueNumber(double number);

// The header: one cell per column that both the header texts and widths hold (none for an empty
// column or one past the header's right edge), greyed when its function is disabled, column 0's
// text left-aligned from left + 5; the black lines between the columns inside the header.
struct HeaderCell {
    std::optional<qiro::drawing::Box> box;
    std::wstring text;
    bool greyed = false;
    bool leftAligned = false;
};
struct CueHeader {
    std::vector<HeaderCell> cells;
    std::vector<int> lineXs;
};
CueHeader LayOutCueHeader(const CueListParameters& parameters);

std::wstring MoveButtonText(const CueListParameters& parameters);
// "Select\nNone" (lit) when every row is in the selection and there is a row; else "Select\nAll".
bool SelectsNone(const CueListParameters& parameters);
std::wstring SelectionCountText(const CueListParameters& parameters);

} // namespace qiro::cuelist
