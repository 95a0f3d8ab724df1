#pragma once

// Whether a paint size can be drawn at all. A size of 0 or less draws nothing (no surface can be
// made for it), and a size beyond any screen would only overflow the field's coordinates; both
// end a paint before anything is computed. Pure.

namespace qiro::meters {

constexpr int kLargestFieldSide = 1 << 24;

constexpr bool PaintableSize(int width, int height)
{
    return width > 0 && height > 0 && width <= kLargestFieldSide && height <= kLargestFieldSide;
}

} // namespace qiro::meters
