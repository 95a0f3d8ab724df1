#pragma once

// The state tables of the isolation copy frame. Both state numbers are compared as unsigned
// numbers, so a negative one counts as large. Pure.

#include <optional>

namespace qiro::drawing {

// Frame state 0..5 from the copy and isolation states.
int FrameStateOf(unsigned copyState, unsigned isolationState);
// Icon state 0..2 from the copy and isolation states.
int IconStateOf(unsigned copyState, unsigned isolationState);

enum class FrameFill { Black, DirtyYellow, IsolationBorder };
FrameFill FrameFillOf(int frameState);

// The image of the "Iso Trim Copy" list a frame shows for an icon kind; none for most states.
std::optional<int> FrameIconImage(int frameState, int iconState, int kind);

} // namespace qiro::drawing
