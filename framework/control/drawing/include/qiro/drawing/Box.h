#pragma once

// A pixel rectangle for the pure geometry of the drawing helpers: left and top inclusive, right
// and bottom exclusive, as GDI's RECT, but without the platform headers.

#include "qiro/drawing/ClampToInt.h"

namespace qiro::drawing {

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Worked out in 64 bits and cut to an int's range: edges that geometry clamped to the ends of
    // the int range lie more than INT_MAX apart, and their difference must not overflow.
    constexpr int width() const { return ClampToIntRange(static_cast<long long>(right) - left); }
    constexpr int height() const { return ClampToIntRange(static_cast<long long>(bottom) - top); }
    friend constexpr bool operator==(const Box&, const Box&) = default;
};

// A box from edges worked out in 64 bits, each cut to an int's range.
constexpr Box ClampedBox(long long left, long long top, long long right, long long bottom)
{
    return Box{ClampToIntRange(left), ClampToIntRange(top), ClampToIntRange(right), ClampToIntRange(bottom)};
}

} // namespace qiro::drawing
