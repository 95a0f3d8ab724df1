#include "qiro/cells/KnobCellPainting.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/drawing/GdiText.h"

namespace qiro::cells {

void PaintFunctionGroup(HDC dc, const Box& box, const std::wstring& text, HFONT font, COLORREF colour)
{
    qiro::drawing::SelectLibraryFont(dc, font);
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    qiro::drawing::DrawTextInBox(dc, text, box, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
}

void PaintImage(HDC dc, qiro::ImageList* list, int index, Point at)
{
    DrawListImageAlpha(list, dc, index, POINT{at.x, at.y});
}

} // namespace qiro::cells
