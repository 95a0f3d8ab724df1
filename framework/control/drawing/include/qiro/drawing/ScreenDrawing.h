#pragma once

// Frames, state buttons, the scroll bar and table headers of the full-screen controls. Image
// lists are fetched by the caller; a null list draws no image.

#include "qiro/ImageList.h"
#include "qiro/ResourceLibrary.h"
#include "qiro/drawing/TableLayout.h"

#include <string>
#include <vector>

#include <windows.h>

namespace qiro::drawing {

// A closed outline on the rectangle's inner border (right and bottom edges at right - 1 and
// bottom - 1), with a solid pen of penWidth.
void DrawBorder(HDC dc, const RECT& r, COLORREF colour);
void DrawBorder(HDC dc, const RECT& r, int penWidth, COLORREF colour);
// Top and left edges in topLeft, right and bottom edges in bottomRight, lying on r.right and
// r.bottom themselves.
void DrawBevelColours(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight);
// Image 0 of one list at the point: state 0 third, 1 first, 2 fourth, 3 second; other states
// draw nothing.
void DrawStateButton(HDC dc, const POINT& at, int state, qiro::ImageList* first, qiro::ImageList* second,
                     qiro::ImageList* third, qiro::ImageList* fourth);
// The track image, the two arrows and, when not every row is visible, the thumb in 0x444444.
// A bar without width draws nothing.
void DrawScrollBar(HDC dc, const RECT& bar, int totalRows, int visibleRows, int firstRow, int thumbLeftOffset,
                   int thumbRightOffset, int trackDx, int trackDy, qiro::ImageList* trackList,
                   qiro::ImageList* upList, qiro::ImageList* downList);
// Tables stay inside their rectangle: their columns are laid out as TableLayout.h says (widths
// summed in 64 bits, a width of 0 or less an empty column) and nothing is painted outside the
// rectangle they are given, whatever widths a host sends.

// White vertical lines from area.top to area.bottom between the first min(count, widths.size())
// columns laid from area.left; lines at area.right or beyond are not drawn.
void DrawColumnSeparators(HDC dc, qiro::ResourceLibrary* library, unsigned count, const RECT& area,
                          const std::vector<int>& widths);
// White titles centred in their columns, 2 px in from each edge, with black separator lines
// between them; only as many columns as both titles and widths hold, clipped to header.
void DrawTableHeader(HDC dc, qiro::ResourceLibrary* library, const RECT& header,
                     const std::vector<std::wstring>& titles, const std::vector<int>& widths,
                     const std::wstring& fontName);
// The texts of one table row, texts[c] in column c's cell (LayOutTableCells over the row), with
// the format flags and the font and colour selected in dc; clipped to row.
void DrawTableRowTexts(HDC dc, const RECT& row, const std::vector<std::wstring>& texts,
                       const std::vector<int>& widths, CellInsets insets, UINT format);

} // namespace qiro::drawing
