#pragma once

// Draws the lines a time formatter gives: each value at the top-left of its rectangle with its
// unit beside it or at the bottom.

#include "TimeText.h"
#include "qiro/ResourceLibrary.h"

#include <windows.h>

namespace qiro::cells {

void PaintValueLines(HDC dc, qiro::ResourceLibrary* library, const ValueLines& lines);

} // namespace qiro::cells
