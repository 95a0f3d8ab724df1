#pragma once

// The program's own command line, split as the platform splits it.

#include <string>
#include <vector>

namespace render {

// The arguments after the program's name; empty when the command line cannot be split.
std::vector<std::wstring> ProgramArguments();

} // namespace render
