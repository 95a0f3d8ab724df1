/*
 * Writes a non-empty text at (x, y) in the device context's current font and colour.
 */
#include "qiro/screens/ScreenText.h"

namespace qiro::screens {

void DrawTextAt(HDC dc, int x, int y, const std::wstring& text)
{
    if (text.empty()) return;
    TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

} // namespace qiro::screens
