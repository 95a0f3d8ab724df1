// QiroHooks.dll: a low-level keyboard hook that posts every key press and release to one
// thread as WM_KEYDOWN / WM_KEYUP (wParam the virtual-key code, lParam the scan code).

#include "KeyMessage.h"

#include <windows.h>

#include <atomic>

static_assert(hooks::messageKeyDown == WM_KEYDOWN && hooks::messageKeyUp == WM_KEYUP);
static_assert(hooks::messageSystemKeyDown == WM_SYSKEYDOWN && hooks::messageSystemKeyUp == WM_SYSKEYUP);
static_assert(hooks::flagExtended == LLKHF_EXTENDED);

namespace {

std::atomic<DWORD> targetThread{0};

LRESULT CALLBACK lowLevelKeyboard(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    if (code == HC_ACTION && lParam != 0) {
        const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        const auto message = hooks::keyMessage(static_cast<unsigned>(wParam), event->vkCode, event->scanCode, event->flags);
        const DWORD thread = targetThread.load();
        if (message && thread != 0) {
            PostThreadMessageW(thread, message->message, static_cast<WPARAM>(message->vk),
                               static_cast<LPARAM>(message->code));
        }
    }
    // The key always goes on to the other hooks and the focused window.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

HMODULE thisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&lowLevelKeyboard), &module);
    return module;
}

// The one installed hook; removed at the latest when the library is unloaded.
class InstalledHook {
public:
    InstalledHook() = default;
    InstalledHook(const InstalledHook&) = delete;
    InstalledHook& operator=(const InstalledHook&) = delete;
    ~InstalledHook() { remove(); }

    bool install()
    {
        remove();
        hook_ = SetWindowsHookExW(WH_KEYBOARD_LL, &lowLevelKeyboard, thisModule(), 0);
        return hook_ != nullptr;
    }

    void remove()
    {
        if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
        hook_ = nullptr;
    }

private:
    HHOOK hook_ = nullptr;
};

InstalledHook installedHook;

} // namespace

// Installs the hook on the calling thread, which must run a message loop, and posts the keys
// to `threadId`. Installing again replaces the earlier hook. Returns TRUE when installed.
extern "C" __declspec(dllexport) BOOL InstallKeyboardHook(DWORD threadId)
{
    targetThread.store(threadId);
    if (installedHook.install()) return TRUE;
    targetThread.store(0);
    return FALSE;
}

extern "C" __declspec(dllexport) void UninstallKeyboardHook()
{
    installedHook.remove();
    targetThread.store(0);
}
