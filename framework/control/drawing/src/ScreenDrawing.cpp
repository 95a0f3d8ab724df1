#include "qiro/drawing/ScreenDrawing.h"

#include "qiro/ControlBase.h"
#include "qiro/Gdi.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ScrollBarGeometry.h"

#include <algorithm>
#include <climits>

namespace qiro::drawing {

namespace {
int ClampedInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }
} // namespace

void DrawBorder(HDC dc, const RECT& r, COLORREF colour) { DrawBorder(dc, r, 1, colour); }

void DrawBorder(HDC dc, const RECT& r, int penWidth, COLORREF colour)
{
    const qiro::Pen pen = qiro::MakeSolidPen(colour, penWidth);
    const qiro::SelectionGuard restore(dc, pen.get());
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
    DrawListImageAlpha(trackList, dc, 0, POINT{bar.left + trackDx, bar.top + trackDy});
    DrawListImageAlpha(upList, dc, 0, POINT{bar.left - 1, bar.top});
    DrawListImageAlpha(downList, dc, 0, POINT{bar.left - 1, geometry.downTop});
    if (geometry.thumb) FillSolid(dc, ToRect(*geometry.thumb), RGB(0x44, 0x44, 0x44));
}

void DrawColumnSeparators(HDC dc, qiro::ResourceLibrary* library, unsigned count, int x, int top, int bottom,
                          const std::vector<int>& widths)
{
    const size_t columns = std::min<size_t>(count, widths.size());
    if (columns < 2) return;
    const qiro::Pen pen = qiro::MakeSolidPen(library->GetColor(L"White"));
    const qiro::SelectionGuard restore(dc, pen.get());
    long long at = x; // summed in 64 bits: a host's widths may add up to more than an int holds
    for (size_t i = 1; i < columns; ++i) {
        MoveToEx(dc, ClampedInt(at), top, nullptr);
        LineTo(dc, ClampedInt(at), bottom);
        at += widths[i];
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
    const size_t columns = std::min(titles.size(), widths.size());
    long long x = header.left; // summed in 64 bits, as the separators are
    for (size_t i = 0; i < columns; ++i) {
        const Box cell{ClampedInt(x + 2), static_cast<int>(header.top), ClampedInt(x + widths[i] - 2),
                       static_cast<int>(header.bottom)};
        DrawTextInBox(dc, titles[i], cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        x += widths[i];
        if (i + 1 < columns) {
            MoveToEx(dc, ClampedInt(x), header.top, nullptr);
            LineTo(dc, ClampedInt(x), header.bottom);
        }
    }
}

} // namespace qiro::drawing
