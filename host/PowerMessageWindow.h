#pragma once

// The hidden window that receives power broadcasts and the hibernate manager's registered
// messages and passes them to the main thread as thread messages.

#include "Win32Handles.h"

namespace host {

class PowerMessageWindow {
public:
    explicit PowerMessageWindow(DWORD targetThreadId);
    PowerMessageWindow(const PowerMessageWindow&) = delete;
    PowerMessageWindow& operator=(const PowerMessageWindow&) = delete;
    bool created() const { return static_cast<bool>(window_); }

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    DWORD targetThreadId_;
    Window window_;
};

} // namespace host
