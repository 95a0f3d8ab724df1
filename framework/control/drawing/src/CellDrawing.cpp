/*
 * Draws the parts of a table cell: a value with its unit, a field description that may carry a
 * copy or isolation mark, an indication marker, and image buttons. Each function sets the text
 * colour, background mode and font in dc before drawing, and leaves them set afterwards (only
 * DrawImageButton puts the text colour back). Positions come from the pure functions of
 * CellGeometry, and sizes come from MeasureText in whichever font is selected at that moment. The
 * drawing order therefore matters: each font must be selected before the text it measures.
 */
#include "qiro/drawing/CellDrawing.h"

#include "qiro/ColourMath.h"
#include "qiro/ControlBase.h"
#include "qiro/Gdi.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/drawing/CellGeometry.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/NumberText.h"
#include "qiro/drawing/TextPieces.h"

namespace qiro::drawing {

// Both texts are drawn in White, the value in the "Value" font and the unit in "Value Unit".
// Layout 0 aligns them left; any other layout aligns them right, with the value placed before the
// unit.
void DrawValueWithUnit(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const std::wstring& value,
                       const std::wstring& unit, int layout, bool unitAtBottom)
{
    SetTextColor(dc, library->GetColor(L"White"));
    SetBkMode(dc, TRANSPARENT);
    const HFONT valueFont = library->GetFont(L"Value");
    const HFONT unitFont = library->GetFont(L"Value Unit");
    if (layout == 0 && valueFont != nullptr && unitFont != nullptr) {
        // Left aligned, the value's place needs no unit size: each font is selected once, which
        // saves a font selection (the dearest call of a cell's paint under Wine).
        SelectLibraryFont(dc, valueFont);
        const SIZE valueSize = MeasureText(dc, value);
        const Box valueBox = LayOutValueWithUnit(ToBox(rect), valueSize.cx, valueSize.cy, 0, 0, 0, unitAtBottom).value;
        DrawTextInBox(dc, value, valueBox, DT_LEFT | DT_SINGLELINE);
        SelectLibraryFont(dc, unitFont);
        const SIZE unitSize = MeasureText(dc, unit);
        const Box unitBox =
            LayOutValueWithUnit(ToBox(rect), valueSize.cx, valueSize.cy, unitSize.cx, unitSize.cy, 0, unitAtBottom).unit;
        DrawTextInBox(dc, unit, unitBox, DT_LEFT | DT_SINGLELINE);
        return;
    }
    // The general path measures the unit first because a right-aligned value box ends unitWidth +
    // 2 px before rect.right. Both sizes must be known before LayOutValueWithUnit runs.
    // SelectLibraryFont skips a null font, so a missing font leaves the previous one in use.
    SelectLibraryFont(dc, unitFont);
    const SIZE unitSize = MeasureText(dc, unit);
    SelectLibraryFont(dc, valueFont);
    const SIZE valueSize = MeasureText(dc, value);
    const ValueUnitBoxes boxes = LayOutValueWithUnit(ToBox(rect), valueSize.cx, valueSize.cy, unitSize.cx, unitSize.cy,
                                                     layout, unitAtBottom);
    const UINT alignment = layout == 0 ? DT_LEFT : DT_RIGHT;
    DrawTextInBox(dc, value, boxes.value, alignment | DT_SINGLELINE);
    // The value font is still selected from measuring, so the unit font has to be selected again
    // before the unit is drawn.
    SelectLibraryFont(dc, unitFont);
    DrawTextInBox(dc, unit, boxes.unit, alignment | DT_SINGLELINE);
}

// Always formats with one decimal, and the unit always goes beside the value, never at the bottom.
void DrawDoubleValue(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, double value, const std::wstring& unit,
                     bool withSign, int maxChars, int layout)
{
    DrawValueWithUnit(dc, library, rect, FormatNumber(value, withSign, 1, maxChars), unit, layout, false);
}

// Formats with no decimals. An int converts to double exactly, so FormatNumber gets the same
// digits.
void DrawIntValue(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, int value, const std::wstring& unit,
                  bool withSign, int maxChars, int layout, bool unitAtBottom)
{
    DrawValueWithUnit(dc, library, rect, FormatNumber(static_cast<double>(value), withSign, 0, maxChars), unit, layout,
                      unitAtBottom);
}

// Draws the description either on one line, followed by the sub description, or over several
// lines. A non-empty mark colour is used only when copyMarked or isolationMarked is set. Copy wins
// when both are set.
void DrawFieldDescription(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const std::wstring& description,
                          const std::wstring& subDescription, const std::wstring& colourName,
                          const std::wstring& fontName, int active, bool copyMarked, bool subBelow,
                          bool isolationMarked)
{
    const Box cell = ToBox(rect);
    const COLORREF colour = library->GetColor(colourName);
    // Only active == 1 counts as active. Any other value draws in the grey of the colour.
    SetTextColor(dc, active == 1 ? colour : GreyOf(colour));
    SetBkMode(dc, TRANSPARENT);
    SelectLibraryFont(dc, library->GetFont(fontName));
    const SIZE descriptionSize = MeasureText(dc, description);
    // This width is measured in the description font, not the sub description font. It serves only
    // to widen the mark band.
    const int subWidth = MeasureText(dc, subDescription).cx;
    Box line = DescriptionBox(cell, descriptionSize.cx, descriptionSize.cy);
    const bool marked = copyMarked || isolationMarked;
    const std::wstring markColour = DescriptionMarkColourName(copyMarked, isolationMarked);

    // A sub description forces the one-line form even when the description is wider than the cell
    // less 8 px.
    if (DescriptionOnOneLine(cell, descriptionSize.cx, !subDescription.empty())) {
        if (marked) {
            FillSolid(dc, ToRect(MarkBandOneLine(cell, line, subWidth)), RGB(0, 0, 0));
            SetTextColor(dc, library->GetColor(markColour));
        }
        DrawTextInBox(dc, description, line, DT_SINGLELINE);
        SelectLibraryFont(dc, library->GetFont(L"Field Sub Description"));
        const int subHeight = MeasureText(dc, subDescription).cy;
        DrawTextInBox(dc, subDescription, SubDescriptionBox(cell, line, subHeight, subBelow), DT_WORDBREAK);
        return;
    }
    // Each piece split at a backslash-n is drawn on its own line, moving down by the height of the
    // whole description. The line box keeps the width of the whole description.
    for (const std::wstring& text : SplitDescriptionLines(description)) {
        if (marked) {
            FillSolid(dc, ToRect(MarkBandOfLine(cell, line, MeasureText(dc, text).cx)), RGB(0, 0, 0));
            SetTextColor(dc, library->GetColor(markColour));
        }
        DrawTextInBox(dc, text, line, DT_SINGLELINE);
        line.top += descriptionSize.cy;
        line.bottom += descriptionSize.cy;
    }
}

void DrawFieldDescription(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const std::wstring& description,
                          const std::wstring& subDescription, const std::wstring& colourName, int active,
                          bool copyMarked, bool subBelow, bool isolationMarked)
{
    DrawFieldDescription(dc, library, rect, description, subDescription, colourName, L"Field Description", active,
                         copyMarked, subBelow, isolationMarked);
}

// Either pen may be null, and then its edge line is skipped. The line drawn with lightPen runs
// along the top from one pixel left of rect.left, and the blackPen line runs along the last row.
void DrawIndicationMarker(HDC dc, qiro::ResourceLibrary* library, HPEN lightPen, HPEN blackPen, const RECT& rect,
                          const std::wstring& colourName, bool active)
{
    if (lightPen != nullptr) {
        SelectObject(dc, lightPen);
        MoveToEx(dc, rect.left - 1, rect.top, nullptr);
        LineTo(dc, rect.right - 1, rect.top);
    }
    const COLORREF colour = library->GetColor(colourName);
    const VerticalStroke stroke = IndicationMarkerStroke(ToBox(rect));
    // The vertical stroke is drawn in the named colour when active, in its grey otherwise.
    DrawLine(dc, stroke.x, stroke.top, stroke.x, stroke.bottom, active ? colour : GreyOf(colour));
    if (blackPen != nullptr) {
        SelectObject(dc, blackPen);
        MoveToEx(dc, rect.left, rect.bottom - 1, nullptr);
        LineTo(dc, rect.right - 1, rect.bottom - 1);
    }
}

// The colour name is the cell's base colour with " Indication" appended. Any non-zero enabled
// counts as active, and a mark counts only when greater than 0.
void DrawHostTextValue(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const HostTextCell& cell)
{
    DrawFieldDescription(dc, library, rect, cell.description, cell.subDescription, cell.baseColour + L" Indication",
                         cell.enabled != 0 ? 1 : 0, cell.copyMark > 0, false, cell.isolationMark > 0);
    // The value is drawn into a fixed rectangle, whatever rect is. Layout 2 right-aligns it, and
    // the unit is empty.
    DrawValueWithUnit(dc, library, RECT{52, 5, 97, 19}, cell.valueText, std::wstring(), 2, false);
}

namespace {

// Draws image 0 of the selected or normal list at the rectangle's top-left, then centres the text
// over it. The text box is moved right by textDx + 1 and down by textDy. Its right edge is
// rect.right + 1.
void DrawButton(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const std::wstring& text,
                const std::wstring& fontName, int textDx, int textDy, qiro::ImageList* selectedList,
                qiro::ImageList* normalList, bool selected, int singleLine, bool setTextColour)
{
    SelectLibraryFont(dc, library->GetFont(fontName));
    SetBkMode(dc, TRANSPARENT);
    // With setTextColour, the text is black on a selected button and white otherwise. Without it,
    // whatever colour dc holds is used.
    if (setTextColour) SetTextColor(dc, selected ? RGB(0, 0, 0) : RGB(0xFF, 0xFF, 0xFF));
    DrawListImageAlpha(selected ? selectedList : normalList, dc, 0, POINT{rect.left, rect.top});
    const Box textBox{static_cast<int>(rect.left) + textDx + 1, static_cast<int>(rect.top) + textDy,
                      static_cast<int>(rect.right) + 1, static_cast<int>(rect.bottom)};
    DrawTextInBox(dc, text, textBox, DT_CENTER | DT_VCENTER | (singleLine == 1 ? DT_SINGLELINE : 0u));
}

} // namespace

void DrawImageButton(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const std::wstring& text,
                     const std::wstring& fontName, qiro::ImageList* selectedList, qiro::ImageList* normalList,
                     bool selected, int singleLine)
{
    // The text colour of dc is saved and put back, so a caller's colour survives the button.
    const COLORREF previous = GetTextColor(dc);
    DrawButton(dc, library, rect, text, fontName, 0, 0, selectedList, normalList, selected, singleLine, true);
    SetTextColor(dc, previous);
}

void DrawImageButtonEx(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const std::wstring& text,
                       const std::wstring& fontName, int textDx, int textDy, qiro::ImageList* selectedList,
                       qiro::ImageList* normalList, bool selected, int singleLine, int setTextColour)
{
    // Only setTextColour == 1 sets the colour. Unlike DrawImageButton, the colour set is not
    // restored.
    DrawButton(dc, library, rect, text, fontName, textDx, textDy, selectedList, normalList, selected, singleLine,
               setTextColour == 1);
}

} // namespace qiro::drawing
