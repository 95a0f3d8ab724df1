/*
 * Tests the pure helpers behind the cue list screen: the row selection set, writing parameters by
 * numeric id, the window of rows drawn around the current row, marker state indices, cell text
 * colours, the layout of cells and touch zones, and the marker pieces of each column. Most cases
 * pass boundary inputs such as negative or past-the-end rows, short or empty lists, and values
 * near INT_MAX, and then check that the helpers return empty or clamped results rather than
 * reading past a list or wrapping around. MarkerRow builds one three-row fixture that several
 * column tests share.
 */
#include "CueListScreen.h"

#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <list>

namespace {

using namespace qiro::cuelist;
using qiro::drawing::Box;
using qiro::drawing::RowSlot;

// 4294967305 is 2^32 + 9 and -4294967297 is -(2^32 + 1), so these checks fail if contains cuts its
// 64-bit argument down to 32 bits and matches the stored 9 or -1.
TEST(RowSelectionTest, LooksUpRowsInAnyOrderAndCountsEveryEntrySent)
{
    const RowSelection selection(std::vector<int>{9, -1, 4, 9, 0, 70000});
    EXPECT_EQ(selection.size(), 6u) << "repeated rows count as sent";
    for (const long long row : {9LL, -1LL, 4LL, 0LL, 70000LL}) EXPECT_TRUE(selection.contains(row)) << row;
    for (const long long row : {1LL, 5LL, 8LL, 10LL, -2LL, 69999LL, 4294967305LL, -4294967297LL}) {
        EXPECT_FALSE(selection.contains(row)) << row;
    }
    EXPECT_FALSE(RowSelection{}.contains(0));
    EXPECT_EQ(RowSelection{}.size(), 0u);
}

// Written from the screen's parameter table; a per-row int vector id is set to {id, 1}. The
// selected rows are read back as the rows 0-9 the selection holds.
TEST(CueListParametersTest, IdsReachTheirMembers)
{
    using P = CueListParameters;
    using Texts = std::vector<std::wstring>;
    using Ints = std::vector<int>;
    // Each id from 1 to 41 appears once, and the scalar ints are 1000 + id, so a write that lands
    // in the wrong member shows up as a mismatch.
    qiro_testkit::ExpectIdsReachTheirMembers<P>(
        {
            {1, Texts{L"Intro"}, &P::names},
            {2, std::vector<double>{1.5}, &P::numbers},
            {3, Texts{L"notAvailable"}, &P::snapshotTexts},
            {4, 1004, &P::currentRow},
            {5, Texts{L"stored 5"}, &P::stored5},
            {12, Texts{L"stored 12"}, &P::stored12},
            {6, 1006, &P::stored6},
            {7, 1007, &P::stored7},
            {8, Ints{8, 1}, &P::rowWidths},
            {9, Texts{L"stored 9"}, &P::stored9},
            {10, Ints{10, 1}, &P::headerWidths},
            {11, Texts{L"CUE", L"NAME"}, &P::headerTexts},
            {13, L"CueNameTouch", &P::touchedZone},
            {14, Texts{L"comment"}, &P::comments},
            {15, Ints{2, 5},
             [](const P& p) -> qiro_testkit::IdValue {
                 Ints rows;
                 for (int row = 0; row < 10; ++row) {
                     if (p.selectedRows.contains(row)) rows.push_back(row);
                 }
                 return rows;
             }},
            {16, 1016, &P::moveMode},
            {17, 1017, &P::multiSelect},
            {18, 1018, &P::alternateNumbering},
            {19, 1019, &P::cueEnabled},
            {20, 1020, &P::snapshotEnabled},
            {21, 1021, &P::midiEnabled},
            {22, 1022, &P::gpioEnabled},
            {23, Ints{23, 1}, &P::snapshotRecall},
            {24, Ints{24, 1}, &P::gpioIn},
            {25, Ints{25, 1}, &P::gpioOut},
            {26, Ints{26, 1}, &P::numberBoxPresent},
            {27, Ints{27, 1}, &P::squareMarker},
            {28, Ints{28, 1}, &P::numberInBox},
            {29, Ints{29, 1}, &P::rowActive},
            {30, 1030, &P::greenRow},
            {31, Texts{L"1a"}, &P::alternateNumbers},
            {32, 1032, &P::dropMode},
            {33, Ints{33, 1}, &P::midiIn},
            {34, Ints{34, 1}, &P::midiOut},
            {35, 1035, &P::midiInEnabled},
            {36, 1036, &P::midiOutEnabled},
            {37, Ints{37, 1}, &P::crossfadeOn},
            {38, Ints{38, 1}, &P::crossfadeCount},
            {39, Ints{39, 1}, &P::networkRecallOn},
            {40, Ints{40, 1}, &P::networkRecallPresent},
            {41, 1041, &P::recallVariant},
        },
        SetCueListParameter);
}

// The ids fall into five kinds: text lists, one double list (id 2), int scalars, int lists, and
// one single text (id 13); each id is tried with its own kind and with a wrong one.
TEST(CueListParametersTest, ListedIdsTakeTheirKindAndRefuseOthers)
{
    CueListParameters p;
    const std::vector<std::wstring> texts{L"a", L"b"};
    const std::vector<double> doubles{1.5};
    const std::vector<int> ints{3, 4};
    const std::wstring text = L"CueNameTouch";
    for (int id : {1, 3, 5, 9, 11, 12, 14, 31}) {
        EXPECT_TRUE(SetCueListParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(texts))) << id;
        EXPECT_FALSE(SetCueListParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(7))) << id;
    }
    EXPECT_TRUE(SetCueListParameter(p, 2, qiro::ValueCell(doubles)));
    EXPECT_FALSE(SetCueListParameter(p, 2, qiro::ValueCell(ints)));
    for (int id : {4, 6, 7, 16, 17, 18, 19, 20, 21, 22, 30, 32, 35, 36, 41}) {
        EXPECT_TRUE(SetCueListParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(9))) << id;
        EXPECT_FALSE(SetCueListParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(ints))) << id;
    }
    for (int id : {8, 10, 15, 23, 24, 25, 26, 27, 28, 29, 33, 34, 37, 38, 39, 40}) {
        EXPECT_TRUE(SetCueListParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(ints))) << id;
        EXPECT_FALSE(SetCueListParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(texts))) << id;
    }
    EXPECT_TRUE(SetCueListParameter(p, 13, qiro::ValueCell(text)));
    EXPECT_FALSE(SetCueListParameter(p, 13, qiro::ValueCell(texts)));
    // 0 and 42 sit just outside the 1-41 range, and 32767 is the largest int16_t id.
    for (int id : {0, -1, 42, 100, 32767}) {
        EXPECT_FALSE(SetCueListParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(1))) << id;
    }
    // A refused write leaves the member as it was, so each member still holds the last value it
    // accepted, for example currentRow keeps the 9 from the int loop.
    EXPECT_EQ(p.names, texts);
    EXPECT_EQ(p.numbers, doubles);
    EXPECT_EQ(p.currentRow, 9);
    EXPECT_EQ(p.greenRow, 9);
    EXPECT_EQ(p.rowWidths, ints);
    EXPECT_EQ(p.touchedZone, text);
    // Unlike the 9 written above, a fresh set of parameters starts with greenRow at -1.
    EXPECT_EQ(CueListParameters{}.greenRow, -1);
}

// The expected slots read as row, y, height and current flag, judged by the cases below, where the
// current row sits at y 98 with height 50 and the other rows are 25 high.
struct WindowCase {
    long long current;
    long long rows;
    std::vector<RowSlot> slots;
};

// The window spans up to 3 rows above the current one (y 23, 48, 73) and up to 4 below (y 148 to
// 223), dropping any row outside 0 to rows-1. For current 6 of 10 that gives rows 3-5 above and
// 7-9 below, and for current 11 it gives only rows 8 and 9, since row 10 and the current row lie
// outside the data.
TEST(CueRowWindowTest, KeepsTheCurrentRowAt98AndStaysInTheData)
{
    const std::vector<WindowCase> cases = {
        {-1, 10, {}},
        {0, 0, {}},
        {0, 10, {{0, 98, 50, true}, {1, 148, 25, false}, {2, 173, 25, false}, {3, 198, 25, false},
                 {4, 223, 25, false}}},
        {1, 3, {{0, 73, 25, false}, {1, 98, 50, true}, {2, 148, 25, false}}},
        {2, 10, {{0, 48, 25, false}, {1, 73, 25, false}, {2, 98, 50, true}, {3, 148, 25, false},
                 {4, 173, 25, false}, {5, 198, 25, false}, {6, 223, 25, false}}},
        {6, 10, {{3, 23, 25, false}, {4, 48, 25, false}, {5, 73, 25, false}, {6, 98, 50, true},
                 {7, 148, 25, false}, {8, 173, 25, false}, {9, 198, 25, false}}},
        // past the end: the rows above the missing current row, none below
        {11, 10, {{8, 23, 25, false}, {9, 48, 25, false}}},
        {20, 10, {}},
        {INT_MAX, 10, {}},
        {INT_MAX, static_cast<long long>(INT_MAX) + 1,
         {{INT_MAX - 3, 23, 25, false}, {INT_MAX - 2, 48, 25, false}, {INT_MAX - 1, 73, 25, false},
          {INT_MAX, 98, 50, true}}},
    };
    for (const WindowCase& c : cases) {
        EXPECT_EQ(CueRowWindow(c.current, c.rows), c.slots) << c.current << " of " << c.rows;
    }
}

// On the current row the result is 1 when the touched zone covers the column and 0 otherwise;
// CueNameTouch covers columns 1 and 2. On any other row the zone is ignored and the result is 2,
// plus 1 for an odd row, plus 2 for a selected row, giving 2 to 5.
TEST(MarkerStateIndexTest, CurrentRowByZoneOtherRowsByParityAndSelection)
{
    EXPECT_EQ(MarkerStateIndex(true, 4, true, 1, L"CueNameTouch"), 1);
    EXPECT_EQ(MarkerStateIndex(true, 4, false, 2, L"CueNameTouch"), 1);
    EXPECT_EQ(MarkerStateIndex(true, 4, false, 3, L"CueNameTouch"), 0);
    EXPECT_EQ(MarkerStateIndex(true, 4, false, 3, L"CueMidiTouch"), 1);
    EXPECT_EQ(MarkerStateIndex(true, 4, false, 4, L"CueGpioTouch"), 1);
    EXPECT_EQ(MarkerStateIndex(true, 4, false, 0, L"CueNumberTouch"), 1);
    EXPECT_EQ(MarkerStateIndex(true, 4, false, 4, L""), 0);
    EXPECT_EQ(MarkerStateIndex(false, 4, false, 4, L"CueGpioTouch"), 2);
    EXPECT_EQ(MarkerStateIndex(false, 5, false, 4, L""), 3);
    EXPECT_EQ(MarkerStateIndex(false, 4, true, 4, L""), 4);
    EXPECT_EQ(MarkerStateIndex(false, 5, true, 4, L""), 5);
}

struct ColourCase {
    bool current;
    bool selected;
    int column;
    const wchar_t* zone;
    int cueEnabled;
    int active;
    bool green;
    TextColour expected;
};

// Grey170 wins whenever cueEnabled or active is 0, even over green. Green comes next and wins even
// over a touched current cell. Then a touched current-row cell is Black, a selected other row is
// SelectedRow, and anything else is White.
TEST(CellTextColourTest, TouchedZonesSelectedRowsGreenRowAndGrey)
{
    const std::vector<ColourCase> cases = {
        {true, false, 0, L"CueNumberTouch", 1, 1, false, TextColour::Black},
        {true, false, 1, L"CueNumberTouch", 1, 1, false, TextColour::White},
        {true, false, 1, L"CueNameTouch", 1, 1, false, TextColour::Black},
        {true, true, 2, L"CueNameTouch", 1, 1, false, TextColour::Black},
        {true, false, 3, L"CueNameTouch", 1, 1, false, TextColour::White},
        {false, true, 1, L"CueNameTouch", 1, 1, false, TextColour::SelectedRow},
        {false, false, 1, L"", 1, 1, false, TextColour::White},
        {false, false, 1, L"", 1, 1, true, TextColour::Green},
        {true, false, 0, L"CueNumberTouch", 1, 1, true, TextColour::Green},
        {false, true, 1, L"", 0, 1, false, TextColour::Grey170},
        {false, true, 1, L"", 1, 0, true, TextColour::Grey170},
        {true, false, 0, L"CueNumberTouch", 1, 0, false, TextColour::Grey170},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(CellTextColour(c.current, c.selected, c.column, c.zone, c.cueEnabled, c.active, c.green), c.expected)
            << c.current << c.selected << c.column << c.cueEnabled << c.active << c.green;
    }
}

// For y 98 each zone spans y+3 to y+46. Zone 1, the name zone, stretches over both the 100 and 60
// widths, from 190 to 345.
TEST(CueListLayoutTest, TouchZonesFollowTheWidths)
{
    const auto zones = CurrentRowTouchZones({110, 100, 60, 50, 75}, 98);
    EXPECT_EQ(zones[0].box, (Box{82, 101, 185, 144}));
    EXPECT_EQ(zones[1].box, (Box{190, 101, 345, 144}));
    EXPECT_EQ(zones[2].box, (Box{350, 101, 395, 144}));
    EXPECT_EQ(zones[3].box, (Box{400, 101, 464, 144}));
    EXPECT_STREQ(zones[3].zone, L"CueGpioTouch");
    // missing widths count as 0: the zones are empty rather than read past the list
    const auto empty = CurrentRowTouchZones({}, 98);
    for (const TouchZone& zone : empty) EXPECT_LE(zone.box.width(), 0);
    // The right edge stays at INT_MAX instead of wrapping when five INT_MAX widths are added up.
    const auto huge = CurrentRowTouchZones({INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX}, 98);
    EXPECT_EQ(huge[3].box.right, INT_MAX);
    // Each non-empty column starts where the one before it started plus that column's width: 84,
    // then 84+40 = 124, then 124+100 = 224. The 0 and -3 widths add nothing, and every cell runs
    // from y 98 down to 98+50-1 = 147.
    const auto cells = CueRowCells({40, 100, 0, -3, INT_MAX, 10}, 98, 50);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0], (Box{84, 98, 184, 147})); // column 0 reaches x + 107
    EXPECT_EQ(cells[1], (Box{124, 98, 215, 147}));
    EXPECT_FALSE(cells[2].has_value());           // empty columns take no room
    EXPECT_FALSE(cells[3].has_value());
    EXPECT_EQ(cells[4], (Box{224, 98, INT_MAX, 147}));
    EXPECT_FALSE(cells[5].has_value());           // starts past the table's right edge
    EXPECT_TRUE(CueRowCells({}, 98, 25).empty());
}

// Only snapshot and GPIO are greyed here, because their enable flags keep their defaults while cue
// and midi are set to 1.
TEST(CueListLayoutTest, HeaderCellsGreyLeftAlignAndStopAtTheShorterList)
{
    CueListParameters p;
    p.headerTexts = {L"CUE", L"SNAPSHOT", L"MIDI", L"GPIO", L"EXTRA"};
    p.headerWidths = {100, 150, 70, 76};
    p.cueEnabled = 1;
    p.midiEnabled = 1;
    const CueHeader header = LayOutCueHeader(p);
    ASSERT_EQ(header.cells.size(), 4u);
    EXPECT_EQ(header.cells[0].box, (Box{79, 2, 176, 21}));
    EXPECT_TRUE(header.cells[0].leftAligned);
    EXPECT_FALSE(header.cells[0].greyed);
    EXPECT_TRUE(header.cells[1].greyed);
    EXPECT_FALSE(header.cells[1].leftAligned);
    EXPECT_FALSE(header.cells[2].greyed);
    EXPECT_TRUE(header.cells[3].greyed);
    EXPECT_EQ(header.cells[3].box, (Box{399, 2, 472, 21}));
    // The dividers are a running sum that starts at 77: 77+100 = 177, then +150 = 327, then +70 =
    // 397. Only three lines are produced, even when there are five cells.
    EXPECT_EQ(header.lineXs, (std::vector<int>{177, 327, 397}));
    p.headerWidths = {0, -5, 100, 1000, 50};
    const CueHeader empty = LayOutCueHeader(p);
    ASSERT_EQ(empty.cells.size(), 5u);
    EXPECT_FALSE(empty.cells[0].box.has_value());
    EXPECT_FALSE(empty.cells[1].box.has_value());
    EXPECT_EQ(empty.cells[2].box, (Box{79, 2, 176, 21}));
    EXPECT_EQ(empty.cells[3].box, (Box{179, 2, 472, 21})); // cut at the header's right edge
    EXPECT_FALSE(empty.cells[4].box.has_value());
    // Zero and negative widths leave the running sum at 77, so the first two lines both sit there.
    EXPECT_EQ(empty.lineXs, (std::vector<int>{77, 77, 177}));
}

TEST(CueListLayoutTest, NumbersPrintLikeAStream)
{
    EXPECT_EQ(FormatCueNumber(1.0), L"1");
    EXPECT_EQ(FormatCueNumber(1.5), L"1.5");
    EXPECT_EQ(FormatCueNumber(12.25), L"12.25");
    EXPECT_EQ(FormatCueNumber(0.1 + 0.2), L"0.3");
    EXPECT_EQ(FormatCueNumber(1234567.0), L"1.23457e+06");
    EXPECT_EQ(FormatCueNumber(-2.0), L"-2");
}

// DROP appears only while both moveMode and dropMode are set. SelectsNone is true only once every
// row in numbers is selected, so with three rows it needs {0, 1, 2}.
TEST(CueListLayoutTest, ButtonTextsAndCount)
{
    CueListParameters p;
    EXPECT_EQ(MoveButtonText(p), L"MOVE");
    p.moveMode = 1;
    EXPECT_EQ(MoveButtonText(p), L"MOVE");
    p.dropMode = 1;
    EXPECT_EQ(MoveButtonText(p), L"DROP");
    p.moveMode = 0;
    EXPECT_EQ(MoveButtonText(p), L"MOVE");
    EXPECT_FALSE(SelectsNone(p)); // no rows: "Select\nAll" even with an empty selection
    p.numbers = {1, 2, 3};
    p.selectedRows = {0, 1, 2};
    EXPECT_TRUE(SelectsNone(p));
    p.selectedRows = {0, 1};
    EXPECT_FALSE(SelectsNone(p));
    EXPECT_EQ(SelectionCountText(p), L"2  Cues Selected");
}

// Row 1 has a "notAvailable" snapshot and the placeholder comment, row 2 is inactive and has no
// comment entry, and out of the two MIDI flags only midiInEnabled is set.
CueListParameters MarkerRow()
{
    CueListParameters p;
    p.numbers = {1, 2, 3};
    p.rowActive = {1, 1, 0};
    p.snapshotTexts = {L"Snap", L"notAvailable", L"Snap"};
    p.snapshotRecall = {1, 1, 1};
    p.crossfadeOn = {1, 1, 1};
    p.crossfadeCount = {2, 0, 1};
    p.networkRecallPresent = {1, 1, 1};
    p.networkRecallOn = {1, 0, 1};
    p.midiIn = {1, 0, 1};
    p.midiOut = {1, 0, 1};
    p.gpioIn = {1, 1, 1};
    p.gpioOut = {0, 1, 1};
    p.squareMarker = {1, 1, 1};
    p.numberBoxPresent = {1, 0, 1};
    p.comments = {L"note", L"please enter comments here"};
    p.snapshotEnabled = 1;
    p.midiEnabled = 1;
    p.midiInEnabled = 1;
    p.gpioEnabled = 1;
    p.cueEnabled = 1;
    return p;
}

// In the current row the markers go at y top+17 = 115; in other rows they go at top+5, so 178 for
// top 173. The snapshot x is left-3 = 297, recall sits at right = 340, and the crossfade marker at
// left+24 = 324.
TEST(CueColumnPiecesTest, SnapshotRecallAndCrossfadeMarkers)
{
    CueListParameters p = MarkerRow();
    p.touchedZone = L"CueNameTouch";
    const Box cell{300, 98, 340, 147};
    const ColumnPieces current = CueColumnPieces(p, 2, 0, true, cell);
    ASSERT_EQ(current.markers.size(), 3u);
    EXPECT_EQ(current.markers[0], (MarkerImage{Marker::SnapshotOn, 1, 297, 115}));
    // Index 2 is the recall marker's default, and it drops to 1 once recallVariant is set.
    EXPECT_EQ(current.markers[1], (MarkerImage{Marker::RecallOn, 2, 340, 115}));
    EXPECT_EQ(current.markers[2], (MarkerImage{Marker::XfadeOn, 1, 324, 115}));
    p.recallVariant = 1;
    EXPECT_EQ(CueColumnPieces(p, 2, 0, true, cell).markers[1].index, 1);
    // row 1: "notAvailable" hides the snapshot and recall markers; no crossfade count
    EXPECT_TRUE(CueColumnPieces(p, 2, 1, false, Box{300, 148, 340, 172}).markers.empty());
    // row 2 is inactive: off markers at the state index of an even, unselected row
    const ColumnPieces inactive = CueColumnPieces(p, 2, 2, false, Box{300, 173, 340, 197});
    ASSERT_EQ(inactive.markers.size(), 3u);
    EXPECT_EQ(inactive.markers[0], (MarkerImage{Marker::SnapshotOff, 2, 297, 178}));
    EXPECT_EQ(inactive.markers[1], (MarkerImage{Marker::RecallOn, 1, 340, 178}));
    EXPECT_EQ(inactive.markers[2], (MarkerImage{Marker::XfadeOff, 2, 324, 178}));
    // an inactive current row shows nothing in this column while snapshots are enabled
    EXPECT_TRUE(CueColumnPieces(p, 2, 2, true, cell).markers.empty());
    // With snapshots disabled, every marker in the column is drawn off, even though row 0's flags
    // are on.
    p.snapshotEnabled = 0;
    const ColumnPieces disabled = CueColumnPieces(p, 2, 0, false, Box{300, 48, 340, 72});
    ASSERT_EQ(disabled.markers.size(), 3u);
    EXPECT_EQ(disabled.markers[0].list, Marker::SnapshotOff);
    EXPECT_EQ(disabled.markers[1], (MarkerImage{Marker::RecallOff, 2, 340, 53}));
    EXPECT_EQ(disabled.markers[2].list, Marker::XfadeOff);
}

// Row 0 is even and unselected, so its state index is 2. Its midiOut flag is 1, yet the marker is
// drawn off, and the fixture leaves midiOutEnabled unset.
TEST(CueColumnPiecesTest, MidiGpioSquareAndNumberBox)
{
    CueListParameters p = MarkerRow();
    p.selectedRows = {2};
    const ColumnPieces midi = CueColumnPieces(p, 3, 0, false, Box{400, 23, 440, 47});
    ASSERT_EQ(midi.markers.size(), 2u);
    EXPECT_EQ(midi.markers[0], (MarkerImage{Marker::MidiInOn, 2, 397, 28}));
    EXPECT_EQ(midi.markers[1], (MarkerImage{Marker::MidiOutOff, 2, 415, 28}));
    // Row 2 is selected and even, so its index is 4. Its GPIO flags are 1 but the markers are off,
    // and the row is inactive. The boxes start at right+6 = 476 and are 13 wide.
    const ColumnPieces gpio = CueColumnPieces(p, 4, 2, false, Box{450, 23, 470, 47});
    ASSERT_EQ(gpio.markers.size(), 2u);
    EXPECT_EQ(gpio.markers[0], (MarkerImage{Marker::GpioInOff, 4, 450, 28}));
    EXPECT_EQ(gpio.markers[1], (MarkerImage{Marker::GpioOutOff, 4, 463, 28}));
    ASSERT_EQ(gpio.boxes.size(), 2u);
    EXPECT_EQ(gpio.boxes[0], (ColourBox{Box{476, 28, 489, 41}, false, false}));
    EXPECT_EQ(gpio.boxes[1], (ColourBox{Box{490, 28, 503, 41}, false, true}));
    const ColumnPieces lit = CueColumnPieces(p, 4, 0, true, Box{450, 98, 470, 147});
    ASSERT_EQ(lit.boxes.size(), 2u);
    EXPECT_TRUE(lit.boxes[0].on);
    EXPECT_EQ(lit.boxes[0].box.top, 115);
}

// Row 0's comment gives a NotesOn marker at right+17 = 317. The placeholder text on row 1, the
// missing entry for row 2 and the current row all give no marker.
TEST(CueColumnPiecesTest, NotesMarkerNeedsARealComment)
{
    CueListParameters p = MarkerRow();
    const ColumnPieces notes = CueColumnPieces(p, 1, 0, false, Box{200, 23, 300, 47});
    ASSERT_EQ(notes.markers.size(), 1u);
    EXPECT_EQ(notes.markers[0], (MarkerImage{Marker::NotesOn, 2, 317, 28}));
    EXPECT_TRUE(CueColumnPieces(p, 1, 1, false, Box{200, 48, 300, 72}).markers.empty());
    EXPECT_TRUE(CueColumnPieces(p, 1, 2, false, Box{200, 73, 300, 97}).markers.empty()); // no comment
    EXPECT_TRUE(CueColumnPieces(p, 1, 0, true, Box{200, 98, 300, 147}).markers.empty());
}

// The offsets added to a cell near INT_MAX must stop at INT_MAX, and the pieces must still be
// produced, as the two boxes checked at the end show.
TEST(CueColumnPiecesTest, PlacesNearTheEndOfIntAreClampedNotWrapped)
{
    const CueListParameters p = MarkerRow();
    const Box far{INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX};
    for (int column = 1; column <= 4; ++column) {
        const ColumnPieces pieces = CueColumnPieces(p, column, 0, false, far);
        for (const MarkerImage& marker : pieces.markers) {
            EXPECT_GE(marker.x, INT_MAX - 8) << column;
            EXPECT_EQ(marker.y, INT_MAX) << column;
        }
        for (const ColourBox& box : pieces.boxes) EXPECT_EQ(box.box.left, INT_MAX) << column;
    }
    EXPECT_EQ(CueColumnPieces(p, 4, 0, false, far).boxes.size(), 2u);
}

// Only numbers and snapshotEnabled are set, so every per-row list is empty. Out-of-range rows -1
// and 5 and the in-range rows 0 and 2 must all yield nothing, in every column.
TEST(CueColumnPiecesTest, ShortAndMissingListsDrawNothingForTheirPiece)
{
    CueListParameters p;
    p.numbers = {1, 2, 3};
    p.snapshotEnabled = 1;
    for (int column = 0; column < 6; ++column) {
        for (long long row : {-1LL, 0LL, 2LL, 5LL}) {
            const ColumnPieces pieces = CueColumnPieces(p, column, row, row == 0, Box{0, 0, 10, 10});
            EXPECT_TRUE(pieces.markers.empty()) << column << " " << row;
            EXPECT_TRUE(pieces.boxes.empty()) << column << " " << row;
        }
    }
}

} // namespace
