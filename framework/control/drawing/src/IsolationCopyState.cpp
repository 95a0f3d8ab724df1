/*
 * Pure tables that map the copy and isolation state numbers to frame and icon states. They also
 * map those states to a fill and an image index of the "Iso Trim Copy" list.
 */
#include "qiro/drawing/IsolationCopyState.h"

namespace qiro::drawing {

// With copy 0, isolation 1 gives 4 and isolation 2 or more gives 3. With copy 1 or more, isolation
// 2 or more gives 5. Otherwise copy 1 gives 2 and larger copy states give 1.
int FrameStateOf(unsigned copyState, unsigned isolationState)
{
    if (copyState == 0) {
        if (isolationState == 0) return 0;
        return isolationState == 1 ? 4 : 3;
    }
    if (isolationState >= 2) return 5;
    return copyState == 1 ? 2 : 1;
}

int IconStateOf(unsigned copyState, unsigned isolationState)
{
    // A non-zero copy state decides alone. Only with copy 0 does the isolation state choose.
    if (copyState == 1) return 1;
    if (copyState >= 2) return 2;
    if (isolationState == 0) return 0;
    return isolationState == 1 ? 1 : 2;
}

FrameFill FrameFillOf(int frameState)
{
    if (frameState == 1) return FrameFill::DirtyYellow;
    if (frameState == 3 || frameState == 5) return FrameFill::IsolationBorder;
    return FrameFill::Black;
}

std::optional<int> FrameIconImage(int frameState, int iconState, int kind)
{
    // In frame states 2 and 5 the image depends only on kind. In state 4 it depends only on the
    // icon state, and kind is not consulted.
    if (frameState == 2 || frameState == 5) {
        if (kind == 2) return 1;
        if (kind == 1) return 0;
        return std::nullopt;
    }
    if (frameState == 4) {
        if (iconState == 2) return 3;
        if (iconState == 1) return 2;
    }
    return std::nullopt;
}

} // namespace qiro::drawing
