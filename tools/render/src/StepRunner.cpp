/*
 * Dispatches one scene step by its variant alternative: sets go to the matching Apply overload,
 * Initialise sets and applies a size, and any other step draws.
 */
#include "StepRunner.h"

#include "Apply.h"

namespace render {

bool StepRunner::Run(const Step& step)
{
    if (const auto* set = std::get_if<SetStep>(&step)) return Apply(control_, *set);
    if (const auto* many = std::get_if<SetValuesStep>(&step)) return Apply(control_, *many);
    if (const auto* initialise = std::get_if<InitialiseStep>(&step)) {
        // An absent width or height falls back to the scene's, and the size chosen here stays in
        // force for every later draw.
        width_ = initialise->width.value_or(sceneWidth_);
        height_ = initialise->height.value_or(sceneHeight_);
        control_.Initialise(width_, height_);
        return true;
    }
    control_.Draw(dc_, width_, height_, std::get<DrawStep>(step).timings);
    return true;
}

} // namespace render
