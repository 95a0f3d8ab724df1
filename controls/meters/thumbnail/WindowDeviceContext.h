#pragma once

// The whole-window device context of a window (its frame included), released with ReleaseDC.

#include <windows.h>

namespace qiro::meters::thumbnail {

class WindowDeviceContext {
public:
    explicit WindowDeviceContext(HWND window) : window_(window), dc_(GetWindowDC(window)) {}
    ~WindowDeviceContext()
    {
        if (dc_ != nullptr) ReleaseDC(window_, dc_);
    }
    WindowDeviceContext(const WindowDeviceContext&) = delete;
    WindowDeviceContext& operator=(const WindowDeviceContext&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

} // namespace qiro::meters::thumbnail
