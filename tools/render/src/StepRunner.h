#pragma once

// Runs scene steps on one control: parameters through the overload of their kind, Initialise
// with the step's size or the scene's, Draw into a device context at the size of the last
// Initialise (the scene's before any).

#include "Scene.h"
#include "qiro/Control.h"

#include <windows.h>

namespace render {

class StepRunner {
public:
    StepRunner(qiro::Control& control, HDC dc, int width, int height)
        : control_(control), dc_(dc), width_(width), height_(height), sceneWidth_(width), sceneHeight_(height)
    {
    }
    // For a set step whether the control accepted it; true for the other steps.
    bool Run(const Step& step);

private:
    qiro::Control& control_;
    HDC dc_;
    int width_, height_;
    int sceneWidth_, sceneHeight_;
};

} // namespace render
