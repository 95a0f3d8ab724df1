/*
 * Draws the control at its own size onto a canvas one column wider, filled beforehand with the
 * given colour.
 */
#include "qiro_testkit/DrawOnCanvas.h"

namespace qiro_testkit {

std::unique_ptr<Canvas> DrawOnCanvas(qiro::Control& control, int width, int height, COLORREF before)
{
    auto canvas = std::make_unique<Canvas>(width + 1, height, before);
    control.Draw(canvas->dc(), width, height, false);
    return canvas;
}

} // namespace qiro_testkit
