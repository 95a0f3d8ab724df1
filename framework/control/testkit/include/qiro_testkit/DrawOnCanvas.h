#pragma once

// Drawing a control the way the render tool shows it: onto a canvas one column wider than the
// control, filled with a colour the control does not use, so that what it paints past its right
// edge shows as well as what it leaves unpainted.

#include "qiro/Control.h"
#include "qiro_testkit/Canvas.h"

#include <memory>

#include <windows.h>

namespace qiro_testkit {

inline constexpr COLORREF kUnpainted = RGB(255, 0, 255);

std::unique_ptr<Canvas> DrawOnCanvas(qiro::Control& control, int width, int height, COLORREF before = kUnpainted);

} // namespace qiro_testkit
