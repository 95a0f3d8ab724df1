#pragma once

// The recurring pieces of a strip cell: a value with its unit, the field description with its
// sub-description, the indication marker and image buttons with a text. Colours and fonts come
// by name from the control's resource library; a null image list draws no image.

#include "qiro/ImageList.h"
#include "qiro/ResourceLibrary.h"

#include <string>

#include <windows.h>

namespace qiro::drawing {

// White value text in the "Value" font and its unit in the "Value Unit" font. Layout 0: left
// aligned from the rectangle's top-left; any other layout: right aligned.
void DrawValueWithUnit(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const std::wstring& value,
                       const std::wstring& unit, int layout, bool unitAtBottom);
// FormatNumber(value, withSign, 1, maxChars) with its unit.
void DrawDoubleValue(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, double value, const std::wstring& unit,
                     bool withSign, int maxChars, int layout);
// FormatNumber(value, withSign, 0, maxChars) with its unit.
void DrawIntValue(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, int value, const std::wstring& unit,
                  bool withSign, int maxChars, int layout, bool unitAtBottom);

// The description from (left + 4, top + 2) in the colour of colourName (grey unless active is
// exactly 1), with the sub-description beside it or below it; a copy or isolation mark draws it
// on a black band in "Copy Paste Yellow" or "Isolation". A description wider than the cell
// without a sub-description is drawn line by line at its "\n" marks. The last font, text colour
// and background mode stay selected.
void DrawFieldDescription(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const std::wstring& description,
                          const std::wstring& subDescription, const std::wstring& colourName,
                          const std::wstring& fontName, int active, bool copyMarked, bool subBelow,
                          bool isolationMarked);
// The same in the "Field Description" font.
void DrawFieldDescription(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const std::wstring& description,
                          const std::wstring& subDescription, const std::wstring& colourName, int active,
                          bool copyMarked, bool subBelow, bool isolationMarked);

// A light line along the top, a coloured stroke down the left edge and a black line along the
// bottom. lightPen and blackPen are the control's own pens (left selected); a null pen skips
// its line.
void DrawIndicationMarker(HDC dc, qiro::ResourceLibrary* library, HPEN lightPen, HPEN blackPen, const RECT& rect,
                          const std::wstring& colourName, bool active);

// What a cell that shows a value text from its user passes to DrawHostTextValue.
struct HostTextCell {
    std::wstring description;
    std::wstring subDescription;
    std::wstring baseColour;
    int enabled = 0;
    int copyMark = 0;
    int isolationMark = 0;
    std::wstring valueText;
};
// The cell's field description, then its value text right aligned in (52, 5)-(97, 19).
void DrawHostTextValue(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const HostTextCell& cell);

// Image 0 of selectedList (black text) or normalList (white text) at the rectangle's top-left,
// the text centred over it; the caller's text colour is put back.
void DrawImageButton(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const std::wstring& text,
                     const std::wstring& fontName, qiro::ImageList* selectedList, qiro::ImageList* normalList,
                     bool selected, int singleLine);
// As DrawImageButton with the text moved by (textDx, textDy); the text colour is set (and left
// set) only when setTextColour is exactly 1.
void DrawImageButtonEx(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const std::wstring& text,
                       const std::wstring& fontName, int textDx, int textDy, qiro::ImageList* selectedList,
                       qiro::ImageList* normalList, bool selected, int singleLine, int setTextColour);

} // namespace qiro::drawing
