#include "TimerCallbackFilter.h"

#include "CallbackBoundary.h"

namespace host {

namespace {

// WM_SYSTIMER: the system's own timers (the caret's, mouse tracking), which name no callback.
constexpr UINT systemTimerMessage = 0x0118;

thread_local TimerCallbackFilter::Scope threadScope = TimerCallbackFilter::Scope::WholeThread;

// The window, or the top-level window it belongs to, was created with the program's instance.
bool madeByProgram(HWND window)
{
    const HWND root = GetAncestor(window, GA_ROOT);
    return root != nullptr &&
           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(root, GWLP_HINSTANCE)) == GetModuleHandleW(nullptr);
}

bool forgedCallback(const MSG& message)
{
    if (message.message != WM_TIMER && message.message != systemTimerMessage) return false;
    if (message.lParam == 0) return false;
    if (threadScope == TimerCallbackFilter::Scope::WholeThread) return true;
    return message.hwnd != nullptr && madeByProgram(message.hwnd);
}

LRESULT CALLBACK dropTimerCallbacks(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    atCallbackBoundary([&] {
        if (code != HC_ACTION || lParam == 0) return;
        MSG& message = *reinterpret_cast<MSG*>(lParam);
        if (forgedCallback(message)) message.message = WM_NULL;
    });
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

TimerCallbackFilter::TimerCallbackFilter(Scope scope)
    : hook_(SetWindowsHookExW(WH_GETMESSAGE, dropTimerCallbacks, nullptr, GetCurrentThreadId()))
{
    threadScope = scope;
}

TimerCallbackFilter::~TimerCallbackFilter()
{
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
}

} // namespace host
