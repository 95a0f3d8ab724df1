#include "controlslibrary/Report.h"

#include <windows.h>

namespace controlslibrary {

void ReportToDebugger(const std::wstring& line)
{
    try {
        OutputDebugStringW((L"QiroControlsLibrary: " + line + L"\n").c_str());
    } catch (...) {
        // A line that cannot be made is lost; the load goes on.
    }
}

} // namespace controlslibrary
