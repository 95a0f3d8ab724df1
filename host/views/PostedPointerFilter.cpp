/*
 * Installs a WH_GETMESSAGE hook on the constructing thread that turns any retrieved message for
 * which readsPointer is true into WM_NULL; the destructor removes it, and a failed install leaves
 * hook_ null.
 */
#include "PostedPointerFilter.h"

#include "CallbackBoundary.h"
#include "WindowObject.h"

namespace host {

namespace {

LRESULT CALLBACK dropPostedPointers(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    atCallbackBoundary([&] {
        if (code != HC_ACTION || lParam == 0) return;
        MSG& message = *reinterpret_cast<MSG*>(lParam);
        if (readsPointer(message.message)) message.message = WM_NULL;
    });
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

PostedPointerFilter::PostedPointerFilter()
    : hook_(SetWindowsHookExW(WH_GETMESSAGE, dropPostedPointers, nullptr, GetCurrentThreadId()))
{
}

PostedPointerFilter::~PostedPointerFilter()
{
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
}

} // namespace host
