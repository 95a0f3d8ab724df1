#pragma once

// Whether a control paints the same pixels however wide it is drawn: a control that leaves out
// what lies past its right edge must show exactly the left part of the same control drawn wide
// enough for all of it.

#include "qiro/Control.h"

#include <optional>
#include <vector>

#include <windows.h>

namespace qiro_testkit {

// For each width, the first pixel (rows top first) at which the control drawn that wide differs
// from the control drawn `wideEnough` wide; none where the two agree. Both are drawn `height`
// high onto the same colour.
std::vector<std::optional<POINT>> DifferencesFromAWiderDraw(qiro::Control& control, int wideEnough, int height,
                                                            const std::vector<int>& widths);

} // namespace qiro_testkit
