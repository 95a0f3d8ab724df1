#pragma once

// The frame of the curve and overview fields: the sunken highlight frame that marks a field
// (or one panel of it) as selected, and the "Border Active" bars down both sides.

#include "qiro/ControlBase.h"

#include <windows.h>

namespace qiro::meters {

// r filled with fill, a sunken bevel on its inner border and a 3-px frame of frameColour drawn
// with the null brush 2 px inside r.
void DrawHighlightFrame(HDC dc, ControlBase& base, const RECT& r, COLORREF fill, COLORREF frameColour);
// The bars (0, 0, 5, height) and (width - 5, 0, width, height).
void DrawBorderActiveBars(HDC dc, int width, int height, COLORREF colour);

} // namespace qiro::meters
