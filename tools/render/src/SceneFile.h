#pragma once

// Reads a scene file (the format in Scene.h) for the tools that draw controls from scenes.

#include "Scene.h"

#include <string>

namespace render {

// Throws std::runtime_error when the file cannot be read and SceneError when it is no scene.
Scene ReadSceneFile(const std::wstring& path);

} // namespace render
