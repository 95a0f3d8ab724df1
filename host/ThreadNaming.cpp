#include "ThreadNaming.h"

#include "qiro/Text.h"

#include <windows.h>

#include <string>

namespace host {

namespace {

constexpr DWORD debuggerThreadNameException = 0x406D1388;

struct ThreadNameRecord {
    DWORD type;       // 0x1000
    LPCSTR name;
    DWORD threadId;   // -1: the calling thread
    DWORD flags;
};

// Continues after the naming exception when the attached debugger leaves it unhandled.
LONG CALLBACK continueAfterNaming(EXCEPTION_POINTERS* pointers) noexcept
{
    if (pointers->ExceptionRecord->ExceptionCode == debuggerThreadNameException) return EXCEPTION_CONTINUE_EXECUTION;
    return EXCEPTION_CONTINUE_SEARCH;
}

} // namespace

void nameCurrentThread(const wchar_t* name)
{
    using SetThreadDescriptionFunction = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto setDescription = kernel == nullptr ? nullptr
                                                  : reinterpret_cast<SetThreadDescriptionFunction>(
                                                        GetProcAddress(kernel, "SetThreadDescription"));
    if (setDescription != nullptr) setDescription(GetCurrentThread(), name);

    // The older naming convention is a structured exception; raise it only for a debugger.
    if (!IsDebuggerPresent()) return;
    const std::string narrowName = qiro::narrow(name);
    ThreadNameRecord record{0x1000, narrowName.c_str(), static_cast<DWORD>(-1), 0};
    PVOID handler = AddVectoredExceptionHandler(0, continueAfterNaming);
    RaiseException(debuggerThreadNameException, 0, sizeof record / sizeof(ULONG_PTR),
                   reinterpret_cast<const ULONG_PTR*>(&record));
    if (handler != nullptr) RemoveVectoredExceptionHandler(handler);
}

} // namespace host
