/*
 * Creates a message-only window whose WM_TIMER calls a callback. The constructor registers the
 * window class in the module that holds this code and passes the object through the creation
 * parameters. The window procedure stores that pointer at WM_NCCREATE and reads it back on each
 * timer message. arm and disarm use a single timer id, so at most one timer is pending.
 */
#include "TimerWindow.h"

#include "qiro/PluginLibrary.h"

#include <algorithm>
#include <stdexcept>

namespace eventservice {
namespace {

constexpr UINT_PTR timerId = 1;

HINSTANCE moduleOfThisCode()
{
    HMODULE module = nullptr;
    // The module is found from the address of this function, so the class belongs to the library
    // when loaded as one rather than to the host; the reference count is left unchanged.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&moduleOfThisCode), &module);
    return module;
}

} // namespace

TimerWindow::TimerWindow(std::function<void()> elapsed) : elapsed_(std::move(elapsed)), module_(moduleOfThisCode())
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &TimerWindow::windowProcedure;
    windowClass.hInstance = module_;
    windowClass.lpszClassName = className;
    // When the class already exists it is reused, and registered_ stays false, so this object
    // never unregisters a class it did not register.
    if (RegisterClassExW(&windowClass) != 0) {
        registered_ = true;
    } else if (GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw std::runtime_error("cannot register the timer window class, error " + std::to_string(GetLastError()));
    }
    window_ = CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, module_, this);
    if (window_ == nullptr) {
        // The error is read before UnregisterClassW can overwrite it.
        const DWORD error = GetLastError();
        if (registered_) UnregisterClassW(className, module_);
        throw std::runtime_error("cannot create the timer window, error " + std::to_string(error));
    }
}

TimerWindow::~TimerWindow()
{
    if (window_ != nullptr) DestroyWindow(window_);
    if (registered_) UnregisterClassW(className, module_);
}

void TimerWindow::arm(unsigned long long milliseconds)
{
    // Clamped to the range SetTimer accepts, so 0 becomes USER_TIMER_MINIMUM; setting the same id
    // again replaces any pending timer.
    const auto elapse = static_cast<UINT>(std::clamp<unsigned long long>(milliseconds, USER_TIMER_MINIMUM,
                                                                         USER_TIMER_MAXIMUM));
    if (SetTimer(window_, timerId, elapse, nullptr) == 0) {
        qiro::debugOutput(L"Events: cannot set the timer, error " + std::to_wstring(GetLastError()));
    }
}

void TimerWindow::disarm() { KillTimer(window_, timerId); }

LRESULT CALLBACK TimerWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // Stores the object pointer given as the last argument of CreateWindowExW, so later
        // messages can reach it.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    } else if (message == WM_TIMER && wParam == timerId) {
        auto* self = reinterpret_cast<TimerWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // The pointer is null until WM_NCCREATE has stored it.
        if (self != nullptr) {
            // One shot: the next due time re-arms it.
            KillTimer(window, timerId);
            // The procedure is noexcept and called by the system, so no exception may leave it.
            try {
                self->elapsed_();
            } catch (...) {
                qiro::debugOutput(L"Events: delivering due events failed");
            }
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace eventservice
