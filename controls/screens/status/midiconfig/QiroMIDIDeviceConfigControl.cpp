/*
 * Paints the MIDI device page into a memory device context built over the target: background and
 * table frame images, the two column headers, the scroll bar, the three mode buttons and the
 * device table. Parameters arrive through SetParameter into one MidiDeviceConfigParameters value.
 * Each Paint asks ChooseMidiList which list the mode selects and stores its columns, selection and
 * headers in members. The draw helpers read those members, so within Paint they must run after
 * that step. Scroll bar and row positions come from the pure layout functions LayOutMidiScrollBar
 * and LayOutMidiTableRows.
 */
#include "QiroMIDIDeviceConfigControl.h"

#include "MidiScrollBar.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ScreenDrawing.h"
#include "qiro/screens/CategoryTabs.h"

#include <climits>

using namespace qiro::screens;
using qiro::drawing::RowCountOf;
using qiro::drawing::Box;
using qiro::drawing::DrawTextInBox;
using qiro::drawing::SelectLibraryFont;
using qiro::drawing::ToRect;

namespace {

constexpr POINT kTableFrameAt{465, 5};
constexpr Box kFirstHeader{480, 25, 575, 40};
constexpr Box kSecondHeader{580, 25, 740, 40};
// The scroll bar's track box: with W 42 and H 215 its arrows land at (743, 4) and (743, 182), and
// the thumb travels between y 45 and 182.
constexpr RECT kScrollBar{746, 7, 788, 222};
// The table area: rows start one pixel below its top at 46, and DrawDeviceTable keeps one pixel
// off its left and right edges.
constexpr RECT kDeviceTable{475, 45, 745, 222};
constexpr COLORREF kThumb = RGB(0x44, 0x44, 0x44);
constexpr COLORREF kEvenRow = RGB(0x3C, 0x3C, 0x3C);
constexpr COLORREF kOddRow = RGB(0x30, 0x30, 0x30);
constexpr COLORREF kTableText = RGB(255, 255, 255);
constexpr int kCellInset = 5;
constexpr UINT kCellFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
// Captions in button order. Index 0 is lit for mode RX, 1 for TX, and 2 for any other mode text.
constexpr const wchar_t* kModeCaptions[] = {L"RX Channels", L"TX Channels", L"TX Device IDs"};

// Button k of the mode list: (300, 45 + 50 k)-(400, 95 + 50 k) shrunk by 1 px on every side,
// then moved 1 px right and down.
Box ModeButton(int k) { return Box{302, 47 + 50 * k, 400, 95 + 50 * k}; }

} // namespace

// The current columns start at the device-ID lists, which an unset mode selects, so
// DrawDeviceTable has valid lists even before a Paint sets them. The eight image lists are looked
// up here once, in this order, and kept.
QiroMIDIDeviceConfigControl::QiroMIDIDeviceConfigControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      currentFirstColumn(&parameters.deviceIds),
      currentSecondColumn(&parameters.idDevices),
      backgroundList(library->GetImageList(L"SCREEN MENU Function Background")),
      scrollUpList(library->GetImageList(L"SCREEN MENU MIDI ScrollBar Up")),
      scrollDownList(library->GetImageList(L"SCREEN MENU MIDI ScrollBar Down")),
      scrollTrackList(library->GetImageList(L"SCREEN MENU MIDI ScrollBar")),
      tableFrameList(library->GetImageList(L"SCREEN MENU MIDI Table Frame")),
      rowSelectedList(library->GetImageList(L"SCREEN MENU MIDI Table Row Selected")),
      radioOffList(library->GetImageList(L"SCREEN MENU MIDI Radio Button OFF")),
      radioOnList(library->GetImageList(L"SCREEN MENU MIDI Radio Button ON"))
{
}

void QiroMIDIDeviceConfigControl::Initialise(int width, int height)
{
    TableBase::Initialise(width, height);
}

bool QiroMIDIDeviceConfigControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused with false. Otherwise SetMidiDeviceConfigParameter decides by id and
    // value kind, and a refused value leaves the stored parameters as they were.
    return cell != nullptr && SetMidiDeviceConfigParameter(parameters, id, *cell);
}

void QiroMIDIDeviceConfigControl::Paint(HDC target, const SIZE& size)
{
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    DrawListImage(backgroundList, dc, 0, POINT{0, 0}, 0);
    DrawListImage(tableFrameList, dc, 0, kTableFrameAt, 0);

    // The list is chosen again on every paint, so a mode or selection set since the last paint
    // shows at once. DrawDeviceTable reads the members set here.
    const MidiListChoice list = ChooseMidiList(parameters);
    currentFirstColumn = list.firstColumn;
    currentSecondColumn = list.secondColumn;
    currentSelection = list.selected;
    firstHeader = list.firstHeader;
    secondHeader = list.secondHeader;

    // The headers keep whatever font the device context holds.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, library->GetColor(L"White"));
    DrawTextInBox(dc, firstHeader, kFirstHeader, kCellFormat);
    DrawTextInBox(dc, secondHeader, kSecondHeader, kCellFormat);

    // Rows are counted from the first column only. With six rows shown, the thumb appears from
    // seven rows on.
    DrawScrollBar(dc, kScrollBar, RowCountOf(currentFirstColumn->size()), kMidiVisibleRows, currentSelection);
    DrawModeList(dc, list.mode);
    DrawDeviceTable(dc, kDeviceTable, list.mode);
}

// The track is drawn at the bar's top-left and both arrows at the computed left edge. The thumb is
// a solid fill, drawn only when the layout gave one. A bar without width draws none of these.
void QiroMIDIDeviceConfigControl::DrawScrollBar(HDC dc, const RECT& bar, int total, int visible, int position)
{
    const MidiScrollBarGeometry geometry = LayOutMidiScrollBar(qiro::drawing::ToBox(bar), total, visible, position);
    if (!geometry.drawn) return;
    DrawListImageAlpha(scrollTrackList, dc, 0, POINT{bar.left, bar.top});
    DrawListImageAlpha(scrollUpList, dc, 0, POINT{geometry.upLeft, geometry.upTop});
    DrawListImageAlpha(scrollDownList, dc, 0, POINT{geometry.upLeft, geometry.downTop});
    if (geometry.thumb) FillSolid(dc, ToRect(*geometry.thumb), kThumb);
}

// The list font is selected before any caption and stays selected in the context afterwards.
// Button k is lit only when k equals selected, so a value outside 0 to 2 lights none.
void QiroMIDIDeviceConfigControl::DrawModeList(HDC dc, int selected)
{
    SelectLibraryFont(dc, library->GetFont(L"MIDI Devices List"));
    const COLORREF black = library->GetColor(L"Black");
    const COLORREF white = library->GetColor(L"White");
    for (int k = 0; k < 3; ++k) {
        const bool lit = k == selected;
        DrawCaptionedImage(dc, lit ? radioOnList : radioOffList, ModeButton(k), kModeCaptions[k], lit ? black : white);
    }
}

// The mode argument is not used; the columns, selection and headers come from what Paint stored.
void QiroMIDIDeviceConfigControl::DrawDeviceTable(HDC dc, const RECT& table, int)
{
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTableText);
    SelectLibraryFont(dc, library->GetFont(L"System Messages"));
    const int x0 = table.left + 1;
    // FirstColumnWidth gives 0 when no width has been set.
    const int firstWidth = FirstColumnWidth(parameters);
    // The second column runs to the table's right edge, whatever the first one's width.
    const std::vector<int> rowWidths{firstWidth, INT_MAX};
    // Always six rows: missing entries read NO MIDI!, and the selected row is 50 px high against
    // 25 for the others. With a table top of 45 the rows therefore end at 221.
    for (const MidiTableRow& row :
         LayOutMidiTableRows(table.top, *currentFirstColumn, *currentSecondColumn, currentSelection)) {
        const RECT area{x0, row.top, table.right - 1, row.top + row.height};
        // The selected row shows its image instead of a fill. The other rows alternate by list
        // index, not by slot, so each stripe stays with its row while the window scrolls.
        if (row.selected) {
            DrawListImageAlpha(rowSelectedList, dc, 0, POINT{x0, row.top});
        } else {
            FillSolid(dc, area, row.index % 2 == 0 ? kEvenRow : kOddRow);
        }
        qiro::drawing::DrawTableRowTexts(dc, area, {row.firstText, row.secondText}, rowWidths,
                                         qiro::drawing::CellInsets{kCellInset, 0}, kCellFormat);
    }
    // One white line after the first column: the separator helper draws a line only between two
    // columns that both have a width, and id 1 may hold only the first.
    std::vector<int> separatorWidths = parameters.columnWidths;
    // Padding to two widths with 0 lets a single stored width still produce the one line after the
    // first column.
    if (separatorWidths.size() < 2) separatorWidths.resize(2, 0);
    qiro::drawing::DrawColumnSeparators(dc, library, 2, RECT{x0, table.top + 1, table.right, table.bottom - 1},
                                        separatorWidths);
}
