#include "qiro/meters/FieldFrame.h"

#include "qiro/Gdi.h"

namespace qiro::meters {

void DrawHighlightFrame(HDC dc, ControlBase& base, const RECT& r, COLORREF fill, COLORREF frameColour)
{
    FillSolid(dc, r, fill);
    base.DrawBevel(dc, r, true);
    const qiro::Pen pen = qiro::MakeSolidPen(frameColour, 3);
    // Declared after the pen, so the caller's pen is back before it is deleted.
    const qiro::SelectionGuard selectPen(dc, pen.get());
    const qiro::SelectionGuard selectBrush(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
}

void DrawBorderActiveBars(HDC dc, int width, int height, COLORREF colour)
{
    FillSolid(dc, RECT{0, 0, 5, height}, colour);
    FillSolid(dc, RECT{width - 5, 0, width, height}, colour);
}

} // namespace qiro::meters
