#pragma once

// The console models a control may be told through a parameter. A model text is compared
// exactly, case included: "Ky1" is a model, "ky1", "Ky1 " and "" are none. Pure.

#include <initializer_list>
#include <optional>
#include <string>

namespace qiro::drawing {

enum class ConsoleModel { Ky1, Ky2, Ky2h, Ky2k, Ky3k, Ky4, Ky4h, Ky5k, Ky6, Ky6h, Ky7k };

// The model a text names, or none.
std::optional<ConsoleModel> ConsoleModelOf(const std::wstring& text);

// Whether the text names one of the models; an unknown or empty text is none of them.
bool IsConsoleModel(const std::wstring& text, std::initializer_list<ConsoleModel> models);

} // namespace qiro::drawing
