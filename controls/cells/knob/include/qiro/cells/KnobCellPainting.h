#pragma once

// The painting steps of the knob cells that the drawing helpers do not already give: each takes
// the device context, where to draw and the resources already resolved.

#include "qiro/ImageList.h"
#include "qiro/cells/KnobCell.h"

#include <string>

#include <windows.h>

namespace qiro::cells {

// The function-group label: left aligned, vertically centred, one line.
void PaintFunctionGroup(HDC dc, const Box& box, const std::wstring& text, HFONT font, COLORREF colour);
// Image `index` of list with per-pixel alpha at the point; nothing for a null list.
void PaintImage(HDC dc, qiro::ImageList* list, int index, Point at);

} // namespace qiro::cells
