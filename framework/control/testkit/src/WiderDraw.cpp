/*
 * Draws a control once at a generous width and then at each given width, all on magenta paper. For
 * each width it returns the first pixel where the narrow picture differs from the wide one inside
 * the narrow bounds, or nothing when they agree.
 */
#include "qiro_testkit/WiderDraw.h"

#include "qiro_testkit/Canvas.h"

namespace qiro_testkit {

std::vector<std::optional<POINT>> DifferencesFromAWiderDraw(qiro::Control& control, int wideEnough, int height,
                                                            const std::vector<int>& widths)
{
    constexpr COLORREF kPaper = RGB(255, 0, 255);
    Canvas wide(wideEnough, height, kPaper);
    control.Draw(wide.dc(), wideEnough, height, false);
    std::vector<std::optional<POINT>> differences;
    for (const int width : widths) {
        Canvas narrow(width, height, kPaper);
        control.Draw(narrow.dc(), width, height, false);
        differences.push_back(FirstDifference(narrow, wide, RECT{0, 0, width, height}));
    }
    return differences;
}

} // namespace qiro_testkit
