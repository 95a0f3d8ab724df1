#pragma once

// Where the resource library says what it refused or could not read, one line per call, each
// naming the file it is about.

#include <functional>
#include <string>

namespace controlslibrary {

using Report = std::function<void(const std::wstring& line)>;

// The library's usual report: the debugger output, each line after "QiroControlsLibrary: ".
// Never throws.
void ReportToDebugger(const std::wstring& line);

} // namespace controlslibrary
