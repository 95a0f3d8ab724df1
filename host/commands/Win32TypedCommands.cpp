// The typed commands' Win32 environment: folders, program starts and the debugger output.

#include "TypedCommands.h"

#include "HormMgr.h"
#include "Win32Platform.h"

#include <windows.h>

namespace host::commands {

namespace {

// Takes a call with the GetSystemDirectoryW signature. A return of 0 means failure, and a return
// of MAX_PATH or more means the buffer was too small; both cases give an empty string.
std::wstring folderFrom(UINT (*get)(LPWSTR, UINT))
{
    wchar_t folder[MAX_PATH] = {};
    const UINT length = get(folder, MAX_PATH);
    return length == 0 || length >= MAX_PATH ? std::wstring() : std::wstring(folder, length);
}

} // namespace

void RunProgram(const std::wstring& application, const std::wstring& commandLine)
{
    std::wstring line = commandLine; // CreateProcessW may write into it
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // If the start fails, there are no handles to close, so the function just returns.
    if (!CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                        nullptr, &startup, &process))
        return;
    // Closing both handles at once frees them without touching the running process.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

TypedCommands& programTypedCommands(SystemLogService& systemLog)
{
    // A function-local static is built on the first call. Later calls return the same object, and
    // the dump hook keeps the systemLog reference from that first call, so that log must outlive
    // the commands.
    static TypedCommands commands(CommandEnvironment{
        [](const std::wstring& path) { return host::directoryExists(path); },
        [](const std::wstring& path) { return host::fileExists(path); },
        RunProgram,
        [] { return folderFrom(GetSystemDirectoryW); },
        [] { return folderFrom(GetWindowsDirectoryW); },
        [](const std::wstring& text) { OutputDebugStringW(text.c_str()); },
        [&systemLog] { systemLog.writeSystemLogDump(); },
        [] { host::power::HormMgr::instance().broadcastStart(); },
        [] { host::power::HormMgr::instance().broadcastPrepare(); },
        [](unsigned event) { host::power::HormMgr::instance().powerEvent(event); },
    });
    return commands;
}

} // namespace host::commands
