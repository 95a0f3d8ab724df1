#pragma once

// A text whose top-left corner is placed at a point (the meters' scale marks and row titles),
// in one line, unclipped, without prefix processing.

#include "qiro/drawing/GdiText.h"

#include <string>

#include <windows.h>

namespace qiro::meters {

inline void DrawTextAtCorner(HDC dc, const std::wstring& text, int x, int y)
{
    qiro::drawing::DrawTextInBox(dc, text, qiro::drawing::Box{x, y, x, y}, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
}

} // namespace qiro::meters
