#include "qiro/drawing/GdiText.h"

#include "qiro/Gdi.h"

namespace qiro::drawing {

SIZE MeasureText(HDC dc, const std::wstring& text)
{
    SIZE size{0, 0};
    if (!text.empty()) {
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    } else {
        TEXTMETRICW metrics{};
        if (GetTextMetricsW(dc, &metrics)) size.cy = metrics.tmHeight;
    }
    return size;
}

void DrawTextInBox(HDC dc, const std::wstring& text, const Box& box, UINT format)
{
    RECT rect = ToRect(box);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_NOPREFIX);
}

void SelectLibraryFont(HDC dc, HFONT font)
{
    // Selecting a font costs far more than asking which one is selected (under Wine above all),
    // and screens select the same few fonts again and again.
    if (font != nullptr && GetCurrentObject(dc, OBJ_FONT) != font) SelectObject(dc, font);
}

void DrawLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour)
{
    const qiro::Pen pen = qiro::MakeSolidPen(colour);
    const qiro::SelectionGuard restore(dc, pen.get());
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

} // namespace qiro::drawing
