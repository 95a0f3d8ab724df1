// The keyboard hook: which message and codes a low-level key event becomes, and the library's
// exports as the host calls them. No key is pressed: the hook itself needs a real keyboard.

#include "KeyMessage.h"

#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include <set>
#include <vector>

namespace {

struct KeyCase {
    unsigned transition;
    std::uint32_t vk;
    std::uint32_t scanCode;
    std::uint32_t flags;
    std::optional<hooks::KeyMessage> expected;
};

TEST(KeyMessage, PressesAndReleasesBecomeKeyMessagesWithTheScanCode)
{
    const KeyCase cases[] = {
        {WM_KEYDOWN, 'A', 0x1E, 0, hooks::KeyMessage{WM_KEYDOWN, 'A', 0x1E}},
        {WM_KEYUP, 'A', 0x1E, LLKHF_UP, hooks::KeyMessage{WM_KEYUP, 'A', 0x1E}},
        {WM_SYSKEYDOWN, 'F', 0x21, LLKHF_ALTDOWN, hooks::KeyMessage{WM_KEYDOWN, 'F', 0x21}},
        {WM_SYSKEYUP, VK_MENU, 0x38, LLKHF_UP, hooks::KeyMessage{WM_KEYUP, VK_MENU, 0x38}},
        {WM_KEYDOWN, VK_RIGHT, 0x4D, LLKHF_EXTENDED, hooks::KeyMessage{WM_KEYDOWN, VK_RIGHT, 0xE04D}},
        {WM_KEYUP, VK_RCONTROL, 0x1D, LLKHF_EXTENDED | LLKHF_UP, hooks::KeyMessage{WM_KEYUP, VK_RCONTROL, 0xE01D}},
        {WM_KEYDOWN, 'A', 0x1E, LLKHF_INJECTED, hooks::KeyMessage{WM_KEYDOWN, 'A', 0x1E}},
        {WM_KEYDOWN, VK_PACKET, 0x11E, 0, hooks::KeyMessage{WM_KEYDOWN, VK_PACKET, 0x1E}}, // only the low byte
        {WM_CHAR, 'A', 0x1E, 0, std::nullopt},
        {0, 0, 0, 0, std::nullopt},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(hooks::keyMessage(row.transition, row.vk, row.scanCode, row.flags), row.expected)
            << "row " << (&row - cases);
    }
}

// The library's exports as the host calls them.
class HooksLibrary {
public:
    HooksLibrary() : module_(LoadLibraryW((qiro_test::programDirectory() + L"\\QiroHooks.dll").c_str()))
    {
        if (module_ == nullptr) return;
        install = reinterpret_cast<BOOL (*)(DWORD)>(GetProcAddress(module_, "InstallKeyboardHook"));
        uninstall = reinterpret_cast<void (*)()>(GetProcAddress(module_, "UninstallKeyboardHook"));
    }
    ~HooksLibrary()
    {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    HooksLibrary(const HooksLibrary&) = delete;
    HooksLibrary& operator=(const HooksLibrary&) = delete;
    bool loaded() const { return module_ != nullptr && install != nullptr && uninstall != nullptr; }

    BOOL (*install)(DWORD) = nullptr;
    void (*uninstall)() = nullptr;

private:
    HMODULE module_;
};

// The ids of this process's threads.
std::set<DWORD> threadsOfThisProcess()
{
    std::set<DWORD> ids;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return ids;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) ids.insert(entry.th32ThreadID);
    }
    CloseHandle(snapshot);
    return ids;
}

std::set<DWORD> newThreads(const std::set<DWORD>& before)
{
    std::set<DWORD> added;
    for (DWORD id : threadsOfThisProcess())
        if (before.count(id) == 0) added.insert(id);
    return added;
}

// The hook has a thread of its own from the install until the uninstall, which ends it.
TEST(KeyboardHookLibrary, InstallStartsTheHookThreadAndUninstallEndsIt)
{
    HooksLibrary library;
    ASSERT_TRUE(library.loaded()) << "LoadLibrary error " << GetLastError();
    const std::set<DWORD> before = threadsOfThisProcess();

    EXPECT_TRUE(library.install(GetCurrentThreadId()));
    const std::set<DWORD> first = newThreads(before);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(first.count(GetCurrentThreadId()), 0u);

    EXPECT_TRUE(library.install(GetCurrentThreadId())); // again: a new thread replaces the first
    const std::set<DWORD> second = newThreads(before);
    EXPECT_EQ(second.size(), 1u);

    library.uninstall();
    EXPECT_TRUE(newThreads(before).empty());
    library.uninstall(); // nothing left to remove
    EXPECT_TRUE(library.install(GetCurrentThreadId()));
    library.uninstall();
    EXPECT_TRUE(newThreads(before).empty());
}

// A key injected while the target thread only waits (neither pumps nor answers any call, as
// the host's main thread during a long plug-in start) is posted to it all the same: the hook
// answers on its own thread. On the target thread the hook would wait for it.
TEST(KeyboardHookLibrary, PostsKeysWhileTheTargetThreadOnlyWaits)
{
    HooksLibrary library;
    ASSERT_TRUE(library.loaded()) << "LoadLibrary error " << GetLastError();
    MSG message;
    PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE); // this thread gets its queue
    ASSERT_TRUE(library.install(GetCurrentThreadId()));

    // F24: a key no window of a parallel test reacts to.
    const HANDLE injector = CreateThread(
        nullptr, 0,
        [](void*) -> DWORD {
            INPUT keys[2] = {};
            for (INPUT& key : keys) {
                key.type = INPUT_KEYBOARD;
                key.ki.wVk = VK_F24;
            }
            keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
            return SendInput(2, keys, sizeof(INPUT));
        },
        nullptr, 0, nullptr);
    ASSERT_NE(injector, nullptr);
    const bool injected = WaitForSingleObject(injector, 10000) == WAIT_OBJECT_0;
    // Whether posted messages wait, asked without taking any message or answering any call.
    const bool posted = (HIWORD(GetQueueStatus(QS_POSTMESSAGE)) & QS_POSTMESSAGE) != 0;

    std::vector<UINT> keyMessages;
    while (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        if (message.hwnd == nullptr && message.wParam == VK_F24) keyMessages.push_back(message.message);
    }
    library.uninstall();
    WaitForSingleObject(injector, 10000);
    CloseHandle(injector);

    EXPECT_TRUE(injected) << "the injecting thread did not finish";
    EXPECT_TRUE(posted) << "nothing was posted while the target thread waited";
    EXPECT_EQ(keyMessages, (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP}));
}

} // namespace
