#pragma once

// A hidden message-only window whose timer calls back on the thread that created it, serviced
// by that thread's message loop. The window class lives as long as the object, so the library
// can be unloaded and loaded again.

#include <windows.h>

#include <functional>

namespace eventservice {

class TimerWindow {
public:
    static constexpr const wchar_t* className = L"QiroEventsTimerWindow";

    // Throws std::runtime_error when the window cannot be created.
    explicit TimerWindow(std::function<void()> elapsed);
    TimerWindow(const TimerWindow&) = delete;
    TimerWindow& operator=(const TimerWindow&) = delete;
    ~TimerWindow();

    // Calls `elapsed` once, `milliseconds` from now (at the timer's resolution).
    void arm(unsigned long long milliseconds);
    void disarm();
    HWND handle() const { return window_; }

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    std::function<void()> elapsed_;
    HINSTANCE module_ = nullptr;
    bool registered_ = false;
    HWND window_ = nullptr;
};

} // namespace eventservice
