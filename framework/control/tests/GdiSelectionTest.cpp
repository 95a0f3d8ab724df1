/*
 * Checks that qiro::DcBrushSelection fills rectangles exactly as FillRect does with a solid brush
 * of each colour, by comparing two canvases pixel by pixel. It also checks that once the selection
 * goes out of scope, the brush that was selected before it is back in the DC.
 */
#include "qiro/Gdi.h"
#include "qiro_testkit/Canvas.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(DcBrushSelection, FillsAsFillRectDoesAndRestoresTheBrush)
{
    qiro_testkit::Canvas filled(40, 30);
    qiro_testkit::Canvas reference(40, 30);
    const HGDIOBJ before = SelectObject(filled.dc(), GetStockObject(GRAY_BRUSH));
    // Covers overlapping rectangles, a zero-width one (x 5 to 5) and one that starts at negative
    // coordinates.
    const RECT rects[] = {{2, 3, 10, 9}, {9, 8, 40, 30}, {5, 5, 5, 20}, {-4, -4, 3, 2}};
    const COLORREF colours[] = {RGB(200, 10, 10), RGB(10, 200, 10), RGB(10, 10, 200), RGB(90, 90, 90)};
    {
        const qiro::DcBrushSelection brush(filled.dc());
        for (int i = 0; i < 4; ++i) brush.Fill(rects[i], colours[i]);
    }
    for (int i = 0; i < 4; ++i) {
        const qiro::Brush solid(CreateSolidBrush(colours[i]));
        FillRect(reference.dc(), &rects[i], solid.get());
    }
    EXPECT_EQ(filled.pixels(), reference.pixels());
    // (9, 8) lies in both the first and the second rectangle, so the later fill has to win.
    EXPECT_EQ(filled.pixel(9, 8), RGB(10, 200, 10));
    EXPECT_EQ(GetCurrentObject(filled.dc(), OBJ_BRUSH), GetStockObject(GRAY_BRUSH));
    // Puts back the brush that was selected before the gray stock brush.
    SelectObject(filled.dc(), before);
}

} // namespace
