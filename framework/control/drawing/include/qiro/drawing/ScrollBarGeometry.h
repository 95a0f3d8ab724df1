#pragma once

// The geometry of the vertical scroll bar of the table screens: where the arrows go and where
// the thumb lies. Pure; signed 64-bit arithmetic, so no row count divides by zero or wraps.

#include "qiro/drawing/Box.h"

#include <optional>

namespace qiro::drawing {

struct ScrollBarGeometry {
    bool drawn = false;   // false for a bar without width: nothing at all is drawn
    int upBottom = 0;     // first y below the up arrow
    int downTop = 0;      // where the down arrow image starts
    std::optional<Box> thumb;
};

// The thumb only when there are more rows than visible ones, at least one visible row and more
// than one row; its height at least 5 px; the first row is kept within 0 .. totalRows - 1, so the
// thumb reaches the bottom of its track exactly for the last row.
ScrollBarGeometry LayOutScrollBar(const Box& bar, int totalRows, int visibleRows, int firstRow, int thumbLeftOffset,
                                  int thumbRightOffset);

} // namespace qiro::drawing
