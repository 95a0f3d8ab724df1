#pragma once

// Puts scene and fuzz values into a control through the overload of their kind.

#include "Scene.h"
#include "qiro/Control.h"

namespace render {

bool Apply(qiro::Control& control, const SetStep& step);
bool Apply(qiro::Control& control, const SetValuesStep& step);

} // namespace render
