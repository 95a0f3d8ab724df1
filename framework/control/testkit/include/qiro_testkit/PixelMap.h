#pragma once

// A drawing test's strongest check: every pixel of the canvas against the colour a map gives for
// it. Reports the first few wrong pixels. For GoogleTest programs only.

#include "qiro_testkit/Canvas.h"

#include <gtest/gtest.h>

#include <functional>

namespace qiro_testkit {

inline void ExpectPixels(const Canvas& canvas, const std::function<COLORREF(int, int)>& expected)
{
    int wrong = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) != expected(x, y) && ++wrong <= 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << canvas.pixel(x, y)
                              << ", expected " << expected(x, y);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace qiro_testkit
