/*
 * Paints the cue list screen from one CueListParameters value that SetParameter fills and Paint
 * only reads. Layout and choice decisions come from the pure functions of CueListScreen.h: the row
 * window, cells, touch zones, text colours, marker pieces, header and button texts. This file
 * turns those results into GDI calls on the library's fonts, image lists and colours, which the
 * constructor looks up once. Paint draws in a fixed order: background, black table area, header,
 * rows, separators, scroll bar, then buttons. Each row is drawn as its background first and then
 * its cells, and each cell as its text and then its marker pieces.
 */
#include "QiroCueListScreenControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/CellDrawing.h"
#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/ClipGuard.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ListRead.h"
#include "qiro/drawing/ScreenDrawing.h"

using namespace qiro::cuelist;
using qiro::drawing::Box;
using qiro::drawing::DrawTextInBox;
using qiro::drawing::SelectLibraryFont;
using qiro::drawing::ToRect;
using qiro::drawing::ItemOrDefault;
using qiro::drawing::RowSlot;

namespace {

// Indexed by the Marker enumerators in declaration order, so markers[static_cast<std::size_t>(m)]
// is the image list named here for m.
constexpr const wchar_t* kMarkerNames[] = {
    L"Gpio In On Sequence",  L"Gpio In Off Sequence",  L"Gpio Out On Sequence",  L"Gpio Out Off Sequence",
    L"Snapshot On Sequence", L"Snapshot Off Sequence", L"UA Recall Snapshot On Sequence",
    L"UA Recall Snapshot Off Sequence", L"Xfade On Sequence", L"Xfade Off Sequence", L"Notes On Sequence",
    L"Notes Off Sequence",   L"MIDI In On Sequence",   L"MIDI In Off Sequence",  L"MIDI Out On Sequence",
    L"MIDI Out Off Sequence"};
// Keeps the names and the enum the same length, so the constructor's loop fills every slot of
// markers and no Marker value indexes past the names.
static_assert(std::size(kMarkerNames) == static_cast<std::size_t>(Marker::Count));

constexpr const wchar_t* kButtonFont = L"Textcontrol Text smaller";
// Its bottom, 247, is also the bottom of the clip in PaintRows, so the lowest row can fill down to
// it.
constexpr RECT kBlackArea{77, 22, 473, 247};
constexpr RECT kScrollBar{473, 3, 515, 284};
constexpr int kVisibleRows = 7;
constexpr RECT kCountBox{205, 251, 320, 297};

// Draws nothing for a box with no width or height, so a zero-width cell, zone or box from the
// layout functions leaves the picture unchanged.
void FillBox(HDC dc, const Box& box, COLORREF colour)
{
    if (box.width() <= 0 || box.height() <= 0) return;
    FillSolid(dc, ToRect(box), colour);
}

} // namespace

// Every image list, colour and the two fonts are fetched here by name, once. markers starts
// value-initialised and the loop below then fills it. Only the two field fonts are fetched again
// later, by name, while painting.
QiroCueListScreenControl::QiroCueListScreenControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      buttonFont(library->GetFont(kButtonFont)),
      numberBoxFont(library->GetFont(L"CueList - Tavlo Number")),
      markers{},
      largeBlueButton(library->GetImageList(L"SCREEN CUE LIST Function Large Blue Button Deselect")),
      largeBlackButton(library->GetImageList(L"SCREEN CUE LIST Function Large Black Button Deselect")),
      smallBlackButton(library->GetImageList(L"SCREEN CUE LIST Function Small Black Button Deselect")),
      smallGreyButton(library->GetImageList(L"SCREEN CUE LIST Function Small Grey Button Deselect")),
      scrollUp(library->GetImageList(L"SCREEN CUE LIST Scroll Up")),
      scrollDown(library->GetImageList(L"SCREEN CUE LIST Scroll Down")),
      scrollTrack(library->GetImageList(L"SCREEN CUE LIST Scroll Bar BG")),
      tableBackground(library->GetImageList(L"SCREEN CUE LIST List Table BG")),
      rowSelect(library->GetImageList(L"SCREEN CUE LIST Table Row Select")),
      black(library->GetColor(L"Black")),
      white(library->GetColor(L"White")),
      red(library->GetColor(L"Red")),
      green(library->GetColor(L"Green")),
      grey170(library->GetColor(L"Grey 170")),
      yellow(library->GetColor(L"Yellow")),
      selectionBright(library->GetColor(L"Cue List Selection Bright")),
      selectionDark(library->GetColor(L"Cue List Selection Dark")),
      tavloInactive(library->GetColor(L"Cue List Tavlo Inactive"))
{
    for (std::size_t i = 0; i < markers.size(); ++i) markers[i] = library->GetImageList(kMarkerNames[i]);
}

// Adds nothing to TableBase's initialisation; the size is not used by the layout, which works in
// fixed coordinates.
void QiroCueListScreenControl::Initialise(int width, int height) { TableBase::Initialise(width, height); }

// A null cell is refused with false. Otherwise SetCueListParameter decides from the id and the
// cell's kind whether anything is stored.
bool QiroCueListScreenControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetCueListParameter(parameters, id, *cell);
}

// Only the selected-row colour is a fixed RGB value; the others come from the library. White, and
// any value not listed, gives the library's white.
COLORREF QiroCueListScreenControl::TextColourOf(TextColour colour) const
{
    switch (colour) {
    case TextColour::Black: return black;
    case TextColour::SelectedRow: return RGB(228, 227, 189);
    case TextColour::Green: return green;
    case TextColour::Grey170: return grey170;
    case TextColour::White: break;
    }
    return white;
}

// The order is what makes the layers right. The separators come after the rows so they lie on top
// of row fills, and the buttons and count text come last. With a current row below 0, no row is
// painted, but everything around the table still is.
void QiroCueListScreenControl::Paint(HDC target, const SIZE& size)
{
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    DrawListImageAlpha(tableBackground, dc, 0, POINT{0, 2});
    FillSolid(dc, kBlackArea, black);
    SetBkMode(dc, TRANSPARENT);
    PaintHeader(dc);
    if (parameters.currentRow >= 0) PaintRows(dc);
    qiro::drawing::DrawColumnSeparators(dc, library, static_cast<unsigned>(parameters.rowWidths.size()),
                                        RECT{kTable.left, 24, kTable.right, 244}, parameters.rowWidths);
    // The scroll bar's total is the number of names, while the rows drawn come from the number of
    // cue numbers, so the two lists can disagree.
    const int names = qiro::drawing::RowCountOf(parameters.names.size());
    qiro::drawing::DrawScrollBar(dc, kScrollBar, names, kVisibleRows, parameters.currentRow, 3, 3, 3, -1,
                                 scrollTrack, scrollUp, scrollDown);
    PaintButtons(dc);
}

// The header is clipped to kHeader, so a cell or separator past its right edge cannot spill over
// the scroll bar. The SelectionGuard restores the previous pen when the function returns.
void QiroCueListScreenControl::PaintHeader(HDC dc)
{
    const qiro::drawing::ClipGuard clip(dc, ToRect(kHeader));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, white);
    SelectLibraryFont(dc, buttonFont);
    const qiro::Pen pen = qiro::MakeSolidPen(black);
    const qiro::SelectionGuard penBack(dc, pen.get());
    const CueHeader header = LayOutCueHeader(parameters);
    for (const HeaderCell& cell : header.cells) {
        if (!cell.box) continue;
        // A greyed cell gets a grey fill before its text, so the text stays readable on top of it.
        if (cell.greyed) FillBox(dc, *cell.box, RGB(100, 100, 100));
        if (cell.leftAligned) {
            Box text = *cell.box;
            text.left += 5;
            DrawTextInBox(dc, cell.text, text, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
        } else {
            DrawTextInBox(dc, cell.text, *cell.box, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
        }
    }
    // Each separator is a vertical black line running from the header's top to its bottom, at an x
    // that LayOutCueHeader computed.
    for (int x : header.lineXs) {
        MoveToEx(dc, x, kHeader.top, nullptr);
        LineTo(dc, x, kHeader.bottom);
    }
}

void QiroCueListScreenControl::PaintRows(HDC dc)
{
    // Clipped to the table's columns; the fourth row below the current one reaches y = 247, the
    // bottom of the black area, two lines below the rows' rectangle.
    const qiro::drawing::ClipGuard clip(dc, RECT{kTable.left, kTable.top, kTable.right, kBlackArea.bottom});
    SetBkMode(dc, TRANSPARENT);
    SelectLibraryFont(dc, library->GetFont(L"Field Description"));
    // The number of rows comes from the cue numbers alone. Other per-row lists may be shorter, and
    // their missing entries read as defaults.
    const long long rows = static_cast<long long>(parameters.numbers.size());
    for (const RowSlot& slot : CueRowWindow(parameters.currentRow, rows)) {
        // Selection is looked up per shown slot in RowSelection's sorted copy, so the cost does
        // not grow with the size of the selection.
        const bool selected = IsSelectedRow(parameters, slot.index);
        PaintRowBackground(dc, slot, selected);
        PaintCells(dc, slot, selected);
    }
}

// The current row (slot.selected) gets the row-select image at kTable.left + 2. It gets the bright
// fill only if it is also in the selection. Then every touch zone whose name equals touchedZone is
// painted white over it. Other rows alternate by index parity: even rows are grey 61 and odd rows
// grey 49. Selected even rows use selectionBright and selected odd rows selectionDark, so a
// selected row 3 is dark.
void QiroCueListScreenControl::PaintRowBackground(HDC dc, const RowSlot& slot, bool selected)
{
    const int y = slot.top;
    if (slot.selected) {
        DrawListImageAlpha(rowSelect, dc, 0, POINT{kTable.left + 2, y});
        if (selected) FillBox(dc, Box{kTable.left + 3, y + 1, kTable.right - 1, y + 49}, selectionBright);
        for (const TouchZone& zone : CurrentRowTouchZones(parameters.rowWidths, y)) {
            if (parameters.touchedZone == zone.zone) FillBox(dc, zone.box, white);
        }
        return;
    }
    const bool even = slot.index % 2 == 0;
    const COLORREF fill = even ? (selected ? selectionBright : RGB(61, 61, 61))
                               : (selected ? selectionDark : RGB(49, 49, 49));
    // Fills from the table's left + 2 to its right edge, from y to y + 24. For a row at y = 223
    // that reaches the black area's bottom of 247.
    FillBox(dc, Box{kTable.left + 2, y, kTable.right, y + 24}, fill);
}

void QiroCueListScreenControl::PaintCells(HDC dc, const RowSlot& slot, bool selected)
{
    // A row with no rowActive entry takes ItemOrDefault's default, which CellTextColour then
    // treats like any other value.
    const int active = ItemOrDefault(parameters.rowActive, slot.index);
    const auto cells = CueRowCells(parameters.rowWidths, slot.top, slot.height);
    // At most five columns are painted, the ones CellTextColour and CueColumnPieces know. A column
    // with no cell (empty, or past the right edge) is skipped.
    for (std::size_t i = 0; i < cells.size() && i < 5; ++i) {
        if (!cells[i]) continue;
        const int column = static_cast<int>(i);
        const Box& cell = *cells[i];
        const TextColour colour = CellTextColour(slot.selected, selected, column, parameters.touchedZone,
                                                 parameters.cueEnabled, active, slot.index == parameters.greenRow);
        SetTextColor(dc, TextColourOf(colour));
        if (column == 0) PaintNumber(dc, slot, cell);
        if (column == 1) PaintName(dc, slot, cell);
        // Marker pieces are requested for every column. Columns that have no markers simply give
        // empty pieces.
        PaintPieces(dc, CueColumnPieces(parameters, column, slot.index, slot.selected, cell), slot.index);
        // The text colour and the button font are reset after each column, because PaintPieces may
        // have left black text and the number-box font selected.
        SetTextColor(dc, white);
        SelectLibraryFont(dc, buttonFont);
    }
}

// With alternateNumbering at 0, only the formatted number is drawn, for example 1.5 as "1.5".
// Otherwise, other rows show only the alternate text, and the current row shows the number in its
// upper part and the alternate text 15 px lower. The two boxes overlap and are vertically centred.
void QiroCueListScreenControl::PaintNumber(HDC dc, const RowSlot& slot, const Box& cell)
{
    constexpr UINT kFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    // Rows come from the cue numbers, so every shown row has one.
    const std::wstring number = FormatCueNumber(ItemOrDefault(parameters.numbers, slot.index));
    if (parameters.alternateNumbering == 0) {
        DrawTextInBox(dc, number, cell, kFormat);
        return;
    }
    const std::wstring alternate = ItemOrDefault(parameters.alternateNumbers, slot.index);
    if (!slot.selected) {
        DrawTextInBox(dc, alternate, cell, kFormat);
        return;
    }
    DrawTextInBox(dc, number, Box{cell.left, cell.top, cell.right, cell.bottom - 15}, kFormat);
    DrawTextInBox(dc, alternate, Box{cell.left, cell.top + 15, cell.right, cell.bottom}, kFormat);
}

// Other rows show the name centred vertically in the cell. The current row, 50 px high, shows the
// name in a band from top + 10 and the comment in a band from top + 30 in the smaller
// sub-description font. The field font is then restored for the next cells.
void QiroCueListScreenControl::PaintName(HDC dc, const RowSlot& slot, const Box& cell)
{
    constexpr UINT kFormat = DT_SINGLELINE | DT_END_ELLIPSIS;
    const std::wstring name = ItemOrDefault(parameters.names, slot.index);
    if (!slot.selected) {
        DrawTextInBox(dc, name, cell, kFormat | DT_VCENTER);
        return;
    }
    DrawTextInBox(dc, name, Box{cell.left, cell.top + 10, cell.right, cell.bottom - 20}, kFormat);
    SelectLibraryFont(dc, library->GetFont(L"Field Sub Description"));
    DrawTextInBox(dc, ItemOrDefault(parameters.comments, slot.index),
                  Box{cell.left, cell.top + 30, cell.right, cell.bottom - 5}, kFormat);
    SelectLibraryFont(dc, library->GetFont(L"Field Description"));
}

// Each marker is drawn from the image list of its Marker value at the image index CueColumnPieces
// chose. A lit box is red for the number box and yellow for the square, and an unlit one uses
// tavloInactive. Only a number box gets text: the row's numberInBox entry in black, with the
// number-box font.
void QiroCueListScreenControl::PaintPieces(HDC dc, const ColumnPieces& pieces, long long row)
{
    for (const MarkerImage& marker : pieces.markers) {
        DrawListImage(markers[static_cast<std::size_t>(marker.list)], dc, marker.index, POINT{marker.x, marker.y}, 0);
    }
    for (const ColourBox& box : pieces.boxes) {
        FillBox(dc, box.box, box.on ? (box.numberBox ? red : yellow) : tavloInactive);
        if (!box.numberBox) continue;
        SetTextColor(dc, black);
        SelectLibraryFont(dc, numberBoxFont);
        DrawTextInBox(dc, std::to_wstring(ItemOrDefault(parameters.numberInBox, row)), box.box,
                      DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    }
}

// The second image list and the flag give a button's lit look. The test counts a lit button as
// drawn from the grey list. Move lights when moveMode is non-zero, Multi Select only at exactly 1,
// and Select All/None when SelectsNone holds. DUP, Select and the four large buttons are never
// lit. The selection count comes last, in yellow, right-aligned in kCountBox.
void QiroCueListScreenControl::PaintButtons(HDC dc)
{
    using qiro::drawing::DrawImageButton;
    using qiro::drawing::DrawImageButtonEx;
    const CueListParameters& p = parameters;
    DrawImageButton(dc, library, RECT{101, 247, 149, 298}, L"DUP", kButtonFont, smallBlackButton, smallBlackButton,
                    false, 1);
    DrawImageButton(dc, library, RECT{151, 247, 199, 298}, MoveButtonText(p), kButtonFont, smallGreyButton,
                    smallBlackButton, p.moveMode != 0, 1);
    DrawImageButtonEx(dc, library, RECT{324, 247, 372, 298}, L"Select", kButtonFont, -1, 0, smallBlackButton,
                      smallBlackButton, false, 1, 1);
    DrawImageButtonEx(dc, library, RECT{374, 247, 422, 298}, L"Multi\nSelect", kButtonFont, -1, 8, smallGreyButton,
                      smallBlackButton, p.multiSelect == 1, 0, 1);
    const bool none = SelectsNone(p);
    DrawImageButtonEx(dc, library, RECT{424, 247, 472, 298}, none ? L"Select\nNone" : L"Select\nAll", kButtonFont,
                      -1, 8, smallGreyButton, smallBlackButton, none, 0, 1);
    DrawImageButtonEx(dc, library, RECT{2, 1, 73, 49}, L"DELETE", kButtonFont, 0, -7, largeBlackButton,
                      largeBlackButton, false, 1, 1);
    DrawImageButtonEx(dc, library, RECT{2, 99, 73, 147}, L"UPDATE\nSNAPSHOT", kButtonFont, 0, 8, largeBlueButton,
                      largeBlueButton, false, 0, 1);
    DrawImageButtonEx(dc, library, RECT{2, 197, 73, 247}, L"NAME", kButtonFont, 0, -10, largeBlackButton,
                      largeBlackButton, false, 1, 1);
    DrawImageButtonEx(dc, library, RECT{2, 249, 73, 299}, L"NEW CUE", kButtonFont, 0, -10, largeBlackButton,
                      largeBlackButton, false, 1, 1);
    SetTextColor(dc, yellow);
    SelectLibraryFont(dc, buttonFont);
    DrawTextInBox(dc, SelectionCountText(p), qiro::drawing::ToBox(kCountBox), DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
}
