#pragma once

// The virtual desks of the demo console, shared by the "VirtualDesk" and "GraphicalUI"
// stand-ins so that desk i and GUI item i belong together.

#include <string>

namespace model {

inline constexpr unsigned demoDeskCount = 2;

// "Controlbay 1" for index 0, and so on.
inline std::string deskName(unsigned index) { return "Controlbay " + std::to_string(index + 1); }

} // namespace model
