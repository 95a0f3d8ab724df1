// The keyboard hook: which message and codes a low-level key event becomes, and the library's
// exports as the host calls them. No key is pressed: the hook itself needs a real keyboard.

#include "KeyMessage.h"

#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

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

TEST(KeyboardHookLibrary, InstallsAndUninstallsForAThread)
{
    const HMODULE module = LoadLibraryW((qiro_test::programDirectory() + L"\\QiroHooks.dll").c_str());
    ASSERT_NE(module, nullptr) << "LoadLibrary error " << GetLastError();
    using Install = BOOL (*)(DWORD);
    using Uninstall = void (*)();
    const auto install = reinterpret_cast<Install>(GetProcAddress(module, "InstallKeyboardHook"));
    const auto uninstall = reinterpret_cast<Uninstall>(GetProcAddress(module, "UninstallKeyboardHook"));
    ASSERT_NE(install, nullptr);
    ASSERT_NE(uninstall, nullptr);

    EXPECT_TRUE(install(GetCurrentThreadId()));
    EXPECT_TRUE(install(GetCurrentThreadId())); // again: replaces the hook
    uninstall();
    uninstall(); // nothing left to remove
    EXPECT_TRUE(install(GetCurrentThreadId()));
    // Unloading with the hook still installed removes it.
    EXPECT_TRUE(FreeLibrary(module));
}

} // namespace
