#pragma once

// Small text and rectangle steps shared by the drawing helpers. Text from data is always drawn
// without prefix processing, so "&" shows as itself.

#include "qiro/drawing/Box.h"

#include <string>

#include <windows.h>

namespace qiro::drawing {

inline RECT ToRect(const Box& box) { return RECT{box.left, box.top, box.right, box.bottom}; }
inline Box ToBox(const RECT& rect)
{
    return Box{static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.right),
               static_cast<int>(rect.bottom)};
}

// Width and height of text in the font selected in dc (the font's height for an empty text).
SIZE MeasureText(HDC dc, const std::wstring& text);
// DrawTextW in box with the format flags and DT_NOPREFIX.
void DrawTextInBox(HDC dc, const std::wstring& text, const Box& box, UINT format);
// Selects a font the resource library owns and leaves it selected (it is never deleted here).
void SelectLibraryFont(HDC dc, HFONT font);
// A solid 1-px line from (x1, y1) to (x2, y2), the end point not painted, with a pen of its own
// that is deselected and deleted before returning.
void DrawLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour);

} // namespace qiro::drawing
