#pragma once

// The render tool run as a child process, as a person or ctest runs it: its standard output
// and error through one pipe.

#include <windows.h>

#include <string>
#include <vector>

namespace render {

struct ToolRun {
    DWORD exitCode = 0;
    std::string output; // standard output and error together, as the tool wrote them
};

// Runs the render tool with the arguments (a command line's text after the program) and
// collects what it prints.
ToolRun RunRenderTool(const std::wstring& arguments);

// The output's lines without their line ends.
std::vector<std::string> OutputLines(const std::string& output);

} // namespace render
