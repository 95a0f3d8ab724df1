#pragma once

// Scene files (the format in Scene.h) for the tools that draw controls from scenes: read as
// UTF-8 with or without a byte-order mark, written as UTF-8.

#include "Scene.h"

#include <string>
#include <string_view>

namespace render {

// Throws std::runtime_error when the file cannot be read or is not UTF-8, and SceneError when
// it is no scene.
Scene ReadSceneFile(const std::wstring& path);

// The text of a scene file's bytes: UTF-8, a leading byte-order mark dropped. Throws
// std::runtime_error for bytes that are not UTF-8.
std::wstring DecodeSceneText(std::string_view bytes);

// Writes text as UTF-8 without a byte-order mark, replacing the file; false when that failed.
bool WriteSceneFile(const std::wstring& path, const std::wstring& text);

} // namespace render
