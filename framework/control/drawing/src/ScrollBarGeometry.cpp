/*
 * Places a vertical scroll bar's arrows and thumb from its box and row counts. The arithmetic is
 * done in 64 bits so extreme edges do not overflow.
 */
#include "qiro/drawing/ScrollBarGeometry.h"

#include <algorithm>
#include <cstdint>

namespace qiro::drawing {

ScrollBarGeometry LayOutScrollBar(const Box& bar, int totalRows, int visibleRows, int firstRow, int thumbLeftOffset,
                                  int thumbRightOffset)
{
    ScrollBarGeometry geometry;
    const std::int64_t w = bar.width();
    const std::int64_t h = bar.height();
    if (w <= 0) return geometry;
    geometry.drawn = true;
    // The arrows are square while the bar is at least three widths tall; otherwise each takes a
    // third of the height. A bar 16 wide and 100 tall gives upBottom = top + 16 and downTop =
    // bottom - 13.
    if (h / w >= 3) {
        geometry.upBottom = static_cast<int>(bar.top + w);
        geometry.downTop = static_cast<int>(bar.bottom - w + 3);
    } else {
        geometry.upBottom = static_cast<int>(bar.top + h / 3);
        geometry.downTop = static_cast<int>(bar.bottom - h / 3);
    }
    if (visibleRows <= 0 || totalRows <= 1 || totalRows <= visibleRows) return geometry;

    const std::int64_t upHeight = geometry.upBottom - bar.top;
    const std::int64_t track = h - upHeight - (static_cast<std::int64_t>(bar.bottom) + 3 - geometry.downTop);
    const std::int64_t thumbHeight =
        std::max<std::int64_t>(static_cast<std::int64_t>(static_cast<double>(track) * visibleRows / totalRows), 5);
    const std::int64_t row = std::clamp<std::int64_t>(firstRow, 0, totalRows - 1);
    // Row 0 puts the thumb at the start of the track and the last row puts it at the end. The
    // thumb is never shorter than 5 pixels.
    const std::int64_t offset = (track - thumbHeight + 4) * row / (totalRows - 1);
    const std::int64_t top = bar.top + upHeight + 1 + offset;
    geometry.thumb = Box{bar.left + thumbLeftOffset, static_cast<int>(top), bar.right + thumbRightOffset,
                         static_cast<int>(top + thumbHeight)};
    return geometry;
}

} // namespace qiro::drawing
