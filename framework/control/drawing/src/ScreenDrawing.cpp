/*
 * Paints parts of list and table controls with GDI: outlines, bevels, state buttons, scroll bars,
 * column lines, headers and row texts. The boxes and x positions come from LayOutScrollBar,
 * ColumnSeparatorXs and LayOutTableCells, and these functions turn them into pen lines, image-list
 * draws and text. Colours and fonts are looked up by name in a ResourceLibrary, and table text is
 * clipped to its rectangle with a ClipGuard.
 */
#include "qiro/drawing/ScreenDrawing.h"

#include "qiro/ControlBase.h"
#include "qiro/Gdi.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/drawing/ClipGuard.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ScrollBarGeometry.h"

#include <optional>

namespace qiro::drawing {

namespace {

// Space kept between a title and its column's edges.
constexpr int kHeaderTitleInset = 2;

} // namespace

void DrawBorder(HDC dc, const RECT& r, COLORREF colour) { DrawBorder(dc, r, 1, colour); }

void DrawBorder(HDC dc, const RECT& r, int penWidth, COLORREF colour)
{
    const qiro::Pen pen = qiro::MakeSolidPen(colour, penWidth);
    const qiro::SelectionGuard restore(dc, pen.get());
    // RECT right and bottom are exclusive, so the outline runs along right - 1 and bottom - 1. The
    // last LineTo, back to the start, closes the left side.
    MoveToEx(dc, r.left, r.top, nullptr);
    LineTo(dc, r.right - 1, r.top);
    LineTo(dc, r.right - 1, r.bottom - 1);
    LineTo(dc, r.left, r.bottom - 1);
    LineTo(dc, r.left, r.top);
}

void DrawBevelColours(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight)
{
    const qiro::Pen light = qiro::MakeSolidPen(topLeft);
    const qiro::Pen dark = qiro::MakeSolidPen(bottomRight);
    const qiro::SelectionGuard restore(dc, light.get());
    // Unlike DrawBorder, the bevel draws on r.right and r.bottom themselves. The light pen draws
    // the left edge and then the top edge, starting from the bottom-left corner. After the pen
    // swap, the dark pen carries on from the top-right corner down the right edge and back along
    // the bottom.
    MoveToEx(dc, r.left, r.bottom, nullptr);
    LineTo(dc, r.left, r.top);
    LineTo(dc, r.right, r.top);
    SelectObject(dc, dark.get());
    LineTo(dc, r.right, r.bottom);
    LineTo(dc, r.left, r.bottom);
}

void DrawStateButton(HDC dc, const POINT& at, int state, qiro::ImageList* first, qiro::ImageList* second,
                     qiro::ImageList* third, qiro::ImageList* fourth)
{
    // State 0 draws third, 1 draws first, 2 draws fourth and 3 draws second. Any other state draws
    // nothing.
    qiro::ImageList* const byState[] = {third, first, fourth, second};
    if (state < 0 || state > 3) return;
    DrawListImageAlpha(byState[state], dc, 0, at);
}

void DrawScrollBar(HDC dc, const RECT& bar, int totalRows, int visibleRows, int firstRow, int thumbLeftOffset,
                   int thumbRightOffset, int trackDx, int trackDy, qiro::ImageList* trackList,
                   qiro::ImageList* upList, qiro::ImageList* downList)
{
    const ScrollBarGeometry geometry =
        LayOutScrollBar(ToBox(bar), totalRows, visibleRows, firstRow, thumbLeftOffset, thumbRightOffset);
    if (!geometry.drawn) return;
    // The arrow images sit one pixel left of the bar, with the down arrow at the layout's downTop.
    // No thumb is filled when the layout leaves it out.
    DrawListImageAlpha(trackList, dc, 0, POINT{bar.left + trackDx, bar.top + trackDy});
    DrawListImageAlpha(upList, dc, 0, POINT{bar.left - 1, bar.top});
    DrawListImageAlpha(downList, dc, 0, POINT{bar.left - 1, geometry.downTop});
    if (geometry.thumb) FillSolid(dc, ToRect(*geometry.thumb), RGB(0x44, 0x44, 0x44));
}

void DrawColumnSeparators(HDC dc, qiro::ResourceLibrary* library, unsigned count, const RECT& area,
                          const std::vector<int>& widths)
{
    // There is one x per boundary between columns that falls left of area.right. One column, or no
    // widths, returns before any pen is made.
    const std::vector<int> lines = ColumnSeparatorXs(area.left, area.right, widths, count);
    if (lines.empty()) return;
    const qiro::Pen pen = qiro::MakeSolidPen(library->GetColor(L"White"));
    const qiro::SelectionGuard restore(dc, pen.get());
    for (const int x : lines) {
        MoveToEx(dc, x, area.top, nullptr);
        LineTo(dc, x, area.bottom);
    }
}

void DrawTableHeader(HDC dc, qiro::ResourceLibrary* library, const RECT& header,
                     const std::vector<std::wstring>& titles, const std::vector<int>& widths,
                     const std::wstring& fontName)
{
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, library->GetColor(L"White"));
    SelectLibraryFont(dc, library->GetFont(fontName));
    const qiro::Pen pen = qiro::MakeSolidPen(library->GetColor(L"Black"));
    const qiro::SelectionGuard restore(dc, pen.get());
    const ClipGuard clip(dc, header);
    // A zero-width column, or one that starts past the right edge, gets no cell. Its title is
    // skipped, but the line after it is still drawn.
    const std::vector<std::optional<Box>> cells =
        LayOutTableCells(ToBox(header), widths, titles.size(), CellInsets{kHeaderTitleInset, kHeaderTitleInset});
    // lines[i] is the line after column i: each title is drawn before the line to its right.
    const std::vector<int> lines = ColumnSeparatorXs(header.left, header.right, widths, titles.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i]) DrawTextInBox(dc, titles[i], *cells[i], DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (i < lines.size()) {
            MoveToEx(dc, lines[i], header.top, nullptr);
            LineTo(dc, lines[i], header.bottom);
        }
    }
}

void DrawTableRowTexts(HDC dc, const RECT& row, const std::vector<std::wstring>& texts,
                       const std::vector<int>& widths, CellInsets insets, UINT format)
{
    const ClipGuard clip(dc, row);
    const std::vector<std::optional<Box>> cells = LayOutTableCells(ToBox(row), widths, texts.size(), insets);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (cells[c] && !texts[c].empty()) DrawTextInBox(dc, texts[c], *cells[c], format);
    }
}

} // namespace qiro::drawing
