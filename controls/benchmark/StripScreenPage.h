#pragma once

// The strip-screen page: one 32-bit DIB of 1280 x 800 holding 64 level cells (8 columns x 8
// rows of 100 x 82, each with its own strip index and values) and one EQ curve of 300 x 160,
// all drawn once per frame through the resource library; the meter controls beside them, right
// of the cells and below the curve, each in the state of its benchmark scene.

#include "qiro/ResourceLibrary.h"

#include <string>
#include <vector>

#include <windows.h>

namespace benchmark {

// A control placed on the page from its library and benchmark scene.
struct PageControl {
    std::wstring control;
    std::wstring scene;
    POINT at;
};

struct StripScreenFiles {
    std::wstring levelControl;
    std::wstring eqCurveControl;
    std::wstring eqCurveScene;
    std::vector<PageControl> meters;
};

// Prints the median frame time of `frames` frames and its ratio to one BitBlt of the page;
// writes the page as drawn to picture unless it is empty.
void RunStripScreenPage(const StripScreenFiles& files, qiro::ResourceLibrary& resources, int frames,
                        const std::wstring& picture);

} // namespace benchmark
