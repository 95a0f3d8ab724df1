/*
 * Paints the status pieces from the plain looks of StatusLooks. ResolveColour turns a look colour
 * into a COLORREF, taking it from the library by name or as a fixed value. DrawStatusBox frames or
 * fills a box and centres its caption. DrawSlotCell fills a slot cell by its patch marks and
 * writes its label. DrawTypeText writes a card's type text on one line or wrapped. Each sets its
 * own text colour and font before writing, but leaves the background mode to the caller.
 */
#include "qiro/screens/StatusCellDrawing.h"

#include "qiro/ControlBase.h"
#include "qiro/Gdi.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ScreenDrawing.h"

namespace qiro::screens {

using qiro::drawing::Box;
using qiro::drawing::ToRect;

namespace {

constexpr UINT kCentredLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

} // namespace

COLORREF ResolveColour(qiro::ResourceLibrary* library, const LookColour& colour)
{
    // An empty name marks a fixed value, so Fixed(0x5E5E5E) is used as it is, while
    // Palette(L"Green") is looked up in the library.
    return colour.name.empty() ? static_cast<COLORREF>(colour.value) : library->GetColor(colour.name);
}

void DrawStatusBox(HDC dc, qiro::ResourceLibrary* library, const Box& box, const std::optional<StatusBoxLook>& look,
                   const std::wstring& fontName)
{
    // No look, as HealthLook gives for no health on the stagebox page, paints nothing at all.
    if (!look) return;
    const COLORREF colour = ResolveColour(library, look->box);
    if (look->filled) {
        FillSolid(dc, ToRect(box), colour);
    } else {
        qiro::drawing::DrawBorder(dc, ToRect(box), colour);
    }
    // An empty caption, as in the grey no-health frame, needs no text colour or font.
    if (look->caption.empty()) return;
    SetTextColor(dc, ResolveColour(library, look->text));
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(fontName));
    qiro::drawing::DrawTextInBox(dc, look->caption, box, kCentredLine);
}

void DrawSlotCell(HDC dc, qiro::ResourceLibrary* library, const Box& box, const std::wstring& label, bool patchIn,
                  bool patchOut, const std::wstring& cardColour, const std::wstring& fontName)
{
    const SlotCellFill fill = SlotCellFillOf(patchIn, patchOut);
    const RECT rect = ToRect(box);
    switch (fill) {
    // cardColour is a palette name looked up like the fixed names below.
    case SlotCellFill::Card: FillSolid(dc, rect, library->GetColor(cardColour)); break;
    case SlotCellFill::PatchOut: FillSolid(dc, rect, library->GetColor(L"Patch Out")); break;
    case SlotCellFill::PatchIn:
    case SlotCellFill::PatchInWithOutTriangle: FillSolid(dc, rect, library->GetColor(L"Patch In")); break;
    }
    // The triangle covers the cell's lower-right half (bottom-left, bottom-right and top-right
    // corners). It is painted after the Patch In fill so it lies over it.
    if (fill == SlotCellFill::PatchInWithOutTriangle) {
        const COLORREF out = library->GetColor(L"Patch Out");
        const qiro::Pen pen = qiro::MakeSolidPen(out);
        const qiro::Brush brush = qiro::MakeSolidBrush(out);
        // The guards are declared after the pen and brush, so they leave scope before the objects
        // they select.
        const qiro::SelectionGuard penBack(dc, pen.get());
        const qiro::SelectionGuard brushBack(dc, brush.get());
        const POINT triangle[] = {{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}};
        Polygon(dc, triangle, 3);
    }
    // The label comes last so it sits over the fill and the triangle.
    SetTextColor(dc, library->GetColor(L"White"));
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(fontName));
    qiro::drawing::DrawTextInBox(dc, label, box, kCentredLine);
}

void DrawTypeText(HDC dc, qiro::ResourceLibrary* library, const Box& box, const std::wstring& text,
                  const std::wstring& fontName, TypeTextLines lines)
{
    // An empty text changes neither the text colour nor the font.
    if (text.empty()) return;
    SetTextColor(dc, library->GetColor(L"White"));
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(fontName));
    // Only a text with a blank can wrap, so only such a text is measured.
    const bool mayWrap = lines == TypeTextLines::WrapWhenWide && text.find(L' ') != std::wstring::npos;
    // Measuring comes after the font is selected, because the single-line width depends on it.
    const bool wraps = mayWrap && TypeTextWraps(text, qiro::drawing::MeasureText(dc, text).cx, box.width());
    // A wrapped text is placed from the top with word breaks, because DT_VCENTER works only for
    // single lines.
    qiro::drawing::DrawTextInBox(dc, text, box, wraps ? DT_CENTER | DT_TOP | DT_WORDBREAK : kCentredLine);
}

} // namespace qiro::screens
