/*
 * Loads the hook library QiroHooks.dll from the main directory on construction and calls its
 * install export for the given thread. The destructor calls its uninstall export. The library_
 * member is destroyed only after the destructor body, so the uninstall runs while the module is
 * still loaded.
 */
#include "KeyboardHook.h"

namespace host {

namespace {

using InstallFunction = BOOL (*)(DWORD threadId);
using UninstallFunction = void (*)();

// Joins with exactly one backslash: "C:\x" and "C:\x\" both give "C:\x\QiroHooks.dll". An empty
// folder gives the bare name, which LoadLibraryW then resolves on its own search path.
std::wstring appendComponent(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty()) return name;
    if (folder.back() == L'\\') return folder + name;
    return folder + L"\\" + name;
}

} // namespace

KeyboardHook::KeyboardHook(const std::wstring& mainDirectory, DWORD threadId)
    : library_(LoadLibraryW(appendComponent(mainDirectory, L"QiroHooks.dll").c_str()))
{
    if (!library_) return;
    const auto install = reinterpret_cast<InstallFunction>(GetProcAddress(library_.get(), "InstallKeyboardHook"));
    if (install != nullptr) install(threadId);
}

KeyboardHook::~KeyboardHook()
{
    if (!library_) return;
    const auto uninstall = reinterpret_cast<UninstallFunction>(GetProcAddress(library_.get(), "UninstallKeyboardHook"));
    if (uninstall != nullptr) uninstall();
}

} // namespace host
