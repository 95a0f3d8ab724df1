/*
 * Turns a bar box, a row count, a visible row count and a position into where the MIDI page's
 * scroll bar arrows, thumb area and thumb go, as plain values for the caller to draw. Coordinates
 * are widened to 64 bits and clamped back into int only when stored, so boxes at the int limits
 * still give a result.
 */
#include "MidiScrollBar.h"

#include "qiro/drawing/ClampToInt.h"

#include <algorithm>
#include <cstdint>

namespace qiro::screens {

using qiro::drawing::ClampToIntRange;

MidiScrollBarGeometry LayOutMidiScrollBar(const qiro::drawing::Box& bar, int total, int visible, int position)
{
    MidiScrollBarGeometry geometry;
    const std::int64_t left = bar.left;
    const std::int64_t top = bar.top;
    const std::int64_t w = static_cast<std::int64_t>(bar.right) - left;
    const std::int64_t h = static_cast<std::int64_t>(bar.bottom) - top;
    // A bar of zero or negative width leaves drawn false and no thumb.
    if (w <= 0) return geometry;
    geometry.drawn = true;
    std::int64_t a = top + w;
    std::int64_t d = bar.bottom - w + 2;
    // For the page's 42 x 215 bar H / W is 5, so A = 49 and D = 182. A 20 x 50 bar gives 2, so
    // each arrow takes H / 3 = 16 instead.
    if (h / w < 3) {
        a = top + h / 3;
        d = bar.bottom - h / 3;
    }
    geometry.upLeft = ClampToIntRange(left - 3);
    geometry.upTop = ClampToIntRange(top - 3);
    geometry.downTop = ClampToIntRange(d);
    geometry.thumbAreaTop = ClampToIntRange(a);
    // No thumb when every row fits (6 rows with 6 visible), or when there are fewer than two rows.
    // This also keeps the division by total - 1 below away from zero.
    if (static_cast<std::int64_t>(total) - visible < 1 || total < 2) return geometry;

    const std::int64_t start = a - (top - 3);
    const std::int64_t length = d - top - start;
    const double share = static_cast<double>(visible) / static_cast<double>(total) * static_cast<double>(length);
    const std::int64_t thumbHeight = std::max<std::int64_t>(static_cast<std::int64_t>(share), 5);
    // Positions outside the list, INT_MIN and INT_MAX included, are pulled to the first or last
    // row.
    const std::int64_t row = std::clamp<std::int64_t>(position, 0, static_cast<std::int64_t>(total) - 1);
    // 128 bits: a span of 34 bits times a row of 31 cannot overflow.
    const __int128 travel = static_cast<__int128>(top + length - thumbHeight) * row;
    const std::int64_t thumbTop = start + static_cast<std::int64_t>(travel / (static_cast<std::int64_t>(total) - 1));
    geometry.thumb = qiro::drawing::Box{bar.left, ClampToIntRange(thumbTop), bar.right, ClampToIntRange(thumbTop + thumbHeight)};
    return geometry;
}

} // namespace qiro::screens
