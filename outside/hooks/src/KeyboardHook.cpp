// QiroHooks.dll: a low-level keyboard hook that posts every key press and release to one
// thread as WM_KEYDOWN / WM_KEYUP (wParam the virtual-key code, lParam the scan code).
//
// The hook runs on a thread of its own that does nothing but pump its messages. The system
// calls a low-level hook on the thread that installed it and silently removes a hook that
// answers too late; the thread the keys are posted to may block for seconds (plug-in starts,
// self tests, hibernation), so it must not be the one that answers.

#include "KeyMessage.h"

#include <windows.h>

#include <atomic>
#include <mutex>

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

// What the hook thread reports back once it has tried to install the hook.
struct HookThreadStart {
    HANDLE ready;
    bool installed = false;
};

// The low-level hook of the thread that makes it, removed when it goes.
class InstalledHook {
public:
    explicit InstalledHook(HMODULE library) : hook_(SetWindowsHookExW(WH_KEYBOARD_LL, &lowLevelKeyboard, library, 0)) {}
    ~InstalledHook()
    {
        if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    }
    InstalledHook(const InstalledHook&) = delete;
    InstalledHook& operator=(const InstalledHook&) = delete;
    bool installed() const { return hook_ != nullptr; }

private:
    HHOOK hook_;
};

DWORD WINAPI hookThread(void* parameter) noexcept
{
    // The thread holds its own reference on this library (taken by its starter), so the code
    // it runs stays loaded until it has left it.
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&lowLevelKeyboard), &self);
    {
        auto& start = *static_cast<HookThreadStart*>(parameter);
        // The queue exists before the starter can post WM_QUIT to it.
        MSG message;
        PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
        const InstalledHook hook(self);
        const bool installed = hook.installed();
        start.installed = installed;
        SetEvent(start.ready); // `start` belongs to the starter again from here on
        // The hook is called from within this loop; WM_QUIT from the uninstall ends it.
        if (installed) {
            while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
        }
    }
    FreeLibraryAndExitThread(self, 0);
    return 0;
}

// A kernel handle, closed when its owner goes.
class OwnedHandle {
public:
    explicit OwnedHandle(HANDLE handle = nullptr) : handle_(handle) {}
    ~OwnedHandle() { reset(); }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    void reset(HANDLE handle = nullptr)
    {
        if (handle_ != nullptr) CloseHandle(handle_);
        handle_ = handle;
    }
    HANDLE release()
    {
        const HANDLE handle = handle_;
        handle_ = nullptr;
        return handle;
    }

private:
    HANDLE handle_;
};

// A reference on this library, given up to the hook thread once that thread runs.
class LibraryReference {
public:
    LibraryReference()
    {
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&lowLevelKeyboard), &module_);
    }
    ~LibraryReference()
    {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    LibraryReference(const LibraryReference&) = delete;
    LibraryReference& operator=(const LibraryReference&) = delete;
    explicit operator bool() const { return module_ != nullptr; }
    void handOver() { module_ = nullptr; }

private:
    HMODULE module_ = nullptr;
};

// The one hook thread: started by the install, ended (and waited for) by the uninstall.
class HookThread {
public:
    bool start()
    {
        LibraryReference reference;
        HookThreadStart start{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
        const OwnedHandle ready(start.ready);
        if (!reference || !ready) return false;
        DWORD id = 0;
        OwnedHandle thread(CreateThread(nullptr, 0, &hookThread, &start, 0, &id));
        if (!thread) return false;
        reference.handOver(); // the thread frees it as it ends
        WaitForSingleObject(ready.get(), INFINITE);
        if (!start.installed) {
            WaitForSingleObject(thread.get(), INFINITE);
            return false;
        }
        thread_.reset(thread.release());
        threadId_ = id;
        return true;
    }

    void stop()
    {
        if (!thread_) return;
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        WaitForSingleObject(thread_.get(), INFINITE);
        thread_.reset();
        threadId_ = 0;
    }

private:
    OwnedHandle thread_;
    DWORD threadId_ = 0;
};

// Its destructor does not end the thread: while the thread runs it keeps this library loaded,
// so the destructor only runs at process exit, when the thread is gone already.
HookThread hookThreadOwner;
std::mutex hookThreadLock;

} // namespace

// Starts the hook thread, which installs the hook and posts the keys to `threadId`. Installing
// again replaces the earlier hook and its thread. Returns TRUE when installed.
extern "C" __declspec(dllexport) BOOL InstallKeyboardHook(DWORD threadId)
{
    const std::lock_guard<std::mutex> lock(hookThreadLock);
    hookThreadOwner.stop();
    targetThread.store(threadId);
    if (hookThreadOwner.start()) return TRUE;
    targetThread.store(0);
    return FALSE;
}

// Removes the hook and ends its thread before it returns.
extern "C" __declspec(dllexport) void UninstallKeyboardHook()
{
    const std::lock_guard<std::mutex> lock(hookThreadLock);
    hookThreadOwner.stop();
    targetThread.store(0);
}
