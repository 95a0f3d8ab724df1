/*
 * Paints the GPIO status page into a memory DC covering the whole control: the page background,
 * the LOCAL I/O and STAGE BOX buttons, the table backdrop, two black table boxes, one shared
 * header, then the rows of the upper and lower port tables, their scroll bars and the column
 * separators. SetParameter writes incoming values into `parameters` through
 * SetGpioScreenParameter, and Paint reads them afresh on each call. Only the image lists, fetched
 * in the constructor, persist between paints. Each layer covers the ones before it, so the
 * separators, drawn last, cross the row fills and selection images.
 */
#include "QiroGPIOScreenControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ScreenDrawing.h"
#include "qiro/screens/CategoryTabs.h"

#include <algorithm>

using namespace qiro::screens;
using qiro::drawing::Box;
using qiro::drawing::ToRect;

namespace {

// Page coordinates in pixels; the separator rectangles start at x 5, so a 120-px first column puts
// its separator at x 125.
constexpr RECT kHeader{5, 11, 688, 33};
constexpr RECT kUpperScrollBar{626, 36, 674, 134};
constexpr RECT kLowerScrollBar{626, 139, 674, 239};
constexpr RECT kUpperSeparators{5, 37, 625, 134};
constexpr RECT kLowerSeparators{5, 140, 625, 239};
constexpr Box kLocalIoButton{701, 71, 798, 118};
constexpr Box kStageBoxButton{701, 121, 798, 168};
constexpr POINT kTableBackgroundAt{2, 12};
// COLORREF keeps red in the low byte, so this is the RGB(0x33, 0x4E, 0x6F) the tests look for in
// unselected upper rows.
constexpr COLORREF kUpperFill = 0x6F4E33;
constexpr COLORREF kLowerFill = 0x2D2F7D;
constexpr COLORREF kSelectedRowOutline = RGB(255, 255, 0);
// The page size handed to each scroll bar; LayOutPortRows also yields three rows per table.
constexpr int kVisibleRows = 3;
// Cell text starts this many pixels right of its cell's left edge, e.g. x 6 + 100 + 2 = 108 for a
// second cell after a 100-px column.
constexpr int kCellInset = 2;

} // namespace

// The lists are fetched once, in this order.
QiroGPIOScreenControl::QiroGPIOScreenControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      backgroundList(library->GetImageList(L"SCREEN MENU Function Background")),
      scrollUpList(library->GetImageList(L"SCREEN MENU GPIO Scroll Up")),
      scrollDownList(library->GetImageList(L"SCREEN MENU GPIO Scroll Down")),
      scrollTrackList(library->GetImageList(L"SCREEN MENU GPIO Scroll Bar")),
      tableBackgroundList(library->GetImageList(L"SCREEN MENU GPIO List Table BG")),
      blueSelectList(library->GetImageList(L"SCREEN MENU GPIO Table Blue Row Select")),
      redSelectList(library->GetImageList(L"SCREEN MENU GPIO Table Red Row Select")),
      buttonOffList(library->GetImageList(L"MENU SYSTEM DESK Screen Category Button OFF")),
      buttonOnList(library->GetImageList(L"MENU SYSTEM DESK Screen Category Button ON"))
{
}

void QiroGPIOScreenControl::Initialise(int width, int height) { TableBase::Initialise(width, height); }

bool QiroGPIOScreenControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused without touching `parameters`; otherwise SetGpioScreenParameter
    // accepts only a known id carrying its own kind of value.
    return cell != nullptr && SetGpioScreenParameter(parameters, id, *cell);
}

void QiroGPIOScreenControl::Paint(HDC target, const SIZE& size)
{
    const GpioScreenParameters& p = parameters;
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    DrawListImage(backgroundList, dc, 0, POINT{0, 0}, 0);
    PaintLocationButtons(dc);
    DrawListImageAlpha(tableBackgroundList, dc, 0, kTableBackgroundAt);
    PaintTableBox(dc, kUpperBox);
    PaintTableBox(dc, kLowerBox);
    qiro::drawing::DrawTableHeader(dc, library, kHeader, p.titles, p.widths, L"System Messages Header");
    // One uneven table stops the rows of both.
    if (PortRowsDrawn(p)) {
        PaintRows(dc, p.upper, p.upperSelected, kUpperRows, kUpperFill, blueSelectList);
        PaintRows(dc, p.lower, p.lowerSelected, kLowerRows, kLowerFill, redSelectList);
    }
    // The bar is sized by the table's row count and positioned by its selected row, so a selection
    // past the end of the list puts the thumb at the end of the track.
    qiro::drawing::DrawScrollBar(dc, kUpperScrollBar, PortRowCount(p.upper), kVisibleRows, p.upperSelected, 0, 0, 1,
                                 3, scrollTrackList, scrollUpList, scrollDownList);
    qiro::drawing::DrawScrollBar(dc, kLowerScrollBar, PortRowCount(p.lower), kVisibleRows, p.lowerSelected, 0, 0, 1,
                                 3, scrollTrackList, scrollUpList, scrollDownList);
    // Clamps the column count to the largest unsigned 32-bit value so the narrowing cast cannot
    // wrap when size_t is wider.
    const auto columns = static_cast<unsigned>(std::min<std::size_t>(p.widths.size(), 0xFFFFFFFFu));
    qiro::drawing::DrawColumnSeparators(dc, library, columns, kUpperSeparators, p.widths);
    qiro::drawing::DrawColumnSeparators(dc, library, columns, kLowerSeparators, p.widths);
}

void QiroGPIOScreenControl::PaintLocationButtons(HDC dc)
{
    SetBkMode(dc, TRANSPARENT);
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"FX Type Button"));
    // Exactly one of the two buttons uses the ON images, with a black caption; the other uses the
    // OFF images with a white caption.
    const bool local = LocalIoLit(parameters);
    const COLORREF black = library->GetColor(L"Black");
    const COLORREF white = library->GetColor(L"White");
    DrawCaptionedImage(dc, local ? buttonOnList : buttonOffList, kLocalIoButton, L"LOCAL I/O", local ? black : white);
    DrawCaptionedImage(dc, local ? buttonOffList : buttonOnList, kStageBoxButton, L"STAGE BOX",
                       local ? white : black);
}

// Filled black and outlined with the black pen on its inner border.
void QiroGPIOScreenControl::PaintTableBox(HDC dc, const Box& box)
{
    // Filled first so the outline drawn next is not painted over.
    FillSolid(dc, ToRect(box), library->GetColor(L"Black"));
    DrawOutlineWith(dc, ToRect(box), blackPen.get());
}

void QiroGPIOScreenControl::PaintRows(HDC dc, const PortTable& table, int selected, const Box& rowArea,
                                      COLORREF fill, qiro::ImageList* selectList)
{
    // White text on a transparent background, so each row's fill or selection image shows behind
    // it.
    SetTextColor(dc, library->GetColor(L"White"));
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"System Messages"));
    SetBkMode(dc, TRANSPARENT);
    // Passing the column-width count makes every row carry that many cell texts, including empty
    // rows past the end of the list.
    for (const TableRow& row : LayOutPortRows(table, selected, rowArea, parameters.widths.size())) {
        if (row.selected) {
            // The selection image is placed at the row's top-left and replaces the fill for that
            // row.
            DrawListImageAlpha(selectList, dc, 0, POINT{row.box.left, row.box.top});
        } else {
            FillSolid(dc, ToRect(row.box), fill);
        }
        // DT_END_ELLIPSIS shortens text that overruns its cell instead of letting it spill into
        // the next one.
        qiro::drawing::DrawTableRowTexts(dc, ToRect(row.box), row.cellTexts, parameters.widths,
                                         qiro::drawing::CellInsets{kCellInset, 0},
                                         DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        // Drawn after the image and the texts so the yellow outline stays visible on top of both.
        if (row.selected) qiro::drawing::DrawBorder(dc, ToRect(row.box), kSelectedRowOutline);
    }
}
