#pragma once

// The MIDI device page's own scroll bar: its arrows sit 3 px up and left of the bar, and its
// thumb runs from a start that counts from 3 px above the bar's top (A - (T - 3)) down to the
// down arrow's top. Pure; signed 64-bit arithmetic, the position kept within 0 .. total - 1.

#include "qiro/drawing/Box.h"

#include <optional>

namespace qiro::screens {

struct MidiScrollBarGeometry {
    bool drawn = false; // false for a bar without width: nothing is drawn
    int upLeft = 0;     // both arrows' left edge (L - 3)
    int upTop = 0;      // T - 3
    int downTop = 0;    // D
    int thumbAreaTop = 0; // A
    std::optional<qiro::drawing::Box> thumb;
};

// bar (L, T)-(R, B): W = R - L, H = B - T; A = T + W and D = B - W + 2, or A = T + H / 3 and
// D = B - H / 3 when H / W is below 3. The thumb, only when total - visible is 1 or more and
// there are at least two rows: a = A - (T - 3), len = D - T - a, height t = visible / total x len
// (truncated, at least 5), top a + (T + len - t) x position / (total - 1).
MidiScrollBarGeometry LayOutMidiScrollBar(const qiro::drawing::Box& bar, int total, int visible, int position);

} // namespace qiro::screens
