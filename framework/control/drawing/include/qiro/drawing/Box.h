#pragma once

// A pixel rectangle for the pure geometry of the drawing helpers: left and top inclusive, right
// and bottom exclusive, as GDI's RECT, but without the platform headers.

namespace qiro::drawing {

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    friend constexpr bool operator==(const Box&, const Box&) = default;
};

} // namespace qiro::drawing
