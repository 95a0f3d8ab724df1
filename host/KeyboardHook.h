#pragma once

// The keyboard-hook library QiroHooks.dll in the main directory: installed for the main thread
// at start, uninstalled and freed at the end. A missing library or export is tolerated.

#include "Win32Handles.h"

#include <string>

namespace host {

class KeyboardHook {
public:
    KeyboardHook(const std::wstring& mainDirectory, DWORD threadId);
    ~KeyboardHook();
    KeyboardHook(const KeyboardHook&) = delete;
    KeyboardHook& operator=(const KeyboardHook&) = delete;
    bool loaded() const { return static_cast<bool>(library_); }

private:
    Library library_;
};

} // namespace host
