#pragma once

// Saves what a window shows on the screen as a 32-bit bitmap file (the demo run's picture).

#include <windows.h>

#include <string>

namespace host {

bool saveWindowSnapshot(HWND window, const std::wstring& path);

} // namespace host
