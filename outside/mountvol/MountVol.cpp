// Stand-in of the system's volume mount-point tool for tests and the demo: appends its
// arguments as one line to "MountVol.log" beside itself and ends with the exit code given by
// the environment variable QIRO_MOUNTVOL_EXIT_CODE (0 when unset). QIRO_MOUNTVOL_DELAY_MS makes
// it take that many milliseconds before it does its work, as a slow unmount would: a run
// stopped before then leaves no line.

#include <windows.h>

#include <cwchar>
#include <string>

namespace {

std::wstring argumentsOf(const wchar_t* commandLine)
{
    const wchar_t* at = commandLine;
    if (*at == L'"') {
        at = std::wcschr(at + 1, L'"');
        at = at == nullptr ? commandLine + std::wcslen(commandLine) : at + 1;
    } else {
        while (*at != 0 && *at != L' ') ++at;
    }
    while (*at == L' ') ++at;
    return at;
}

// The number in that environment variable; 0 when unset.
unsigned long numberFromEnvironment(const wchar_t* name)
{
    wchar_t value[16] = {};
    if (GetEnvironmentVariableW(name, value, 16) == 0) return 0;
    return std::wcstoul(value, nullptr, 10);
}

std::wstring logPath()
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + L"MountVol.log";
}

} // namespace

int wmain()
{
    Sleep(numberFromEnvironment(L"QIRO_MOUNTVOL_DELAY_MS"));
    const std::wstring line = argumentsOf(GetCommandLineW()) + L"\r\n";
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), bytes.data(), size, nullptr, nullptr);
    const HANDLE file = CreateFileW(logPath().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }
    return static_cast<int>(numberFromEnvironment(L"QIRO_MOUNTVOL_EXIT_CODE"));
}
