#pragma once

// Text steps of the screens: data texts are drawn without prefix processing ("&" stays visible).

#include <string>

#include <windows.h>

namespace qiro::screens {

// The text at a point with the selected font and colour, no clipping rectangle.
void DrawTextAt(HDC dc, int x, int y, const std::wstring& text);

} // namespace qiro::screens
