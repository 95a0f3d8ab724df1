/*
 * Gives the plug-in manager's module loader and environment their Win32 forms, plus free functions
 * shared by the host's other Win32 code. The export GetPlugin is looked up by name each time it is
 * checked or called. Files are read whole in 4096-byte pieces. A file is replaced by writing a
 * sibling ".new" file, flushing it and moving it over the target. Debugger lines can also be
 * echoed to standard output under one process-wide flag, and dispatchWaitingMessages drains the
 * queue but leaves WM_QUIT for the main loop.
 */
#include "Win32Platform.h"

#include "Win32Handles.h"
#include "qiro/PluginLibrary.h"
#include "qiro/Text.h"

#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <algorithm>
#include <atomic>

namespace host {

namespace {

using GetPluginFunction = qiro::Plugin* (*)(qiro::Plugin**);

// Read on every debugger line; atomic, so setting it on one thread and reading it on another is
// well defined.
std::atomic<bool> echoToStandardOutput{false};

} // namespace

ModuleHandle Win32ModuleLoader::load(const std::wstring& path) { return LoadLibraryW(path.c_str()); }

bool Win32ModuleLoader::exportsGetPlugin(ModuleHandle module)
{
    return module != nullptr && GetProcAddress(module, "GetPlugin") != nullptr;
}

void Win32ModuleLoader::callGetPlugin(ModuleHandle module, qiro::Plugin** out)
{
    const auto getPlugin = reinterpret_cast<GetPluginFunction>(GetProcAddress(module, "GetPlugin"));
    // A module without the export leaves *out as the caller set it.
    if (getPlugin != nullptr) getPlugin(out);
}

void Win32ModuleLoader::free(ModuleHandle module)
{
    if (module != nullptr) FreeLibrary(module);
}

bool fileExists(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool directoryExists(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool isEmbeddedSystem()
{
    // The key is opened only to test that it exists; the owner closes it on return.
    return static_cast<bool>(openMachineKey(L"SYSTEM\\CurrentControlSet\\Control\\WindowsEmbedded", KEY_READ));
}

bool Win32Environment::fileExists(const std::wstring& path) { return host::fileExists(path); }

bool Win32Environment::directoryExists(const std::wstring& path) { return host::directoryExists(path); }

std::optional<std::string> readWholeFile(const std::wstring& path)
{
    // Write sharing is allowed too, so a file that another process holds open for writing can
    // still be read.
    FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    std::string contents;
    char buffer[4096];
    for (;;) {
        DWORD read = 0;
        // A failing read discards whatever was read so far; a read of 0 bytes marks the end of the
        // file.
        if (!ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) return std::nullopt;
        if (read == 0) break;
        contents.append(buffer, read);
    }
    return contents;
}

std::optional<std::string> Win32Environment::readFile(const std::wstring& path) { return readWholeFile(path); }

bool Win32Environment::replaceFile(const std::wstring& path, const std::string& contents)
{
    // For "settings.ini" the data goes first to "settings.ini.new", so a failed write leaves the
    // original untouched.
    const std::wstring temporary = path + L".new";
    {
        FileHandle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                    nullptr));
        if (!file) return false;
        DWORD written = 0;
        // All three must hold before the move: the call succeeds, every byte was written and the
        // data was flushed to disk.
        const bool ok = WriteFile(file.get(), contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
                        written == contents.size() && FlushFileBuffers(file.get());
        if (!ok) {
            // The handle is closed before deleting, since the file was opened with no sharing.
            file.reset();
            DeleteFileW(temporary.c_str());
            return false;
        }
    }
    // The move replaces any existing target and returns only once it is written through. On
    // failure, the temporary is removed and the original stays.
    if (!MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

bool Win32Environment::isEmbeddedSystem() { return host::isEmbeddedSystem(); }

std::optional<std::wstring> Win32Environment::roamingAppDataFolder()
{
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) return std::nullopt;
    return std::wstring(folder);
}

std::vector<std::wstring> Win32Environment::listFolder(const std::wstring& folder, const std::wstring& pattern)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found = {};
    const std::wstring query = folder + L"\\" + pattern;
    const FindHandle search(FindFirstFileW(query.c_str(), &found));
    // A missing folder, or a pattern that matches nothing, gives an empty list.
    if (!search) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        // The system's search also matches short names ("X.dll_" for "*.dll"); the wildcard
        // rule on the long name decides.
        if (PathMatchSpecW(name.c_str(), pattern.c_str())) names.push_back(name);
    } while (FindNextFileW(search.get(), &found));
    // Sorted, so callers see names in the same order whatever order the file system returns them
    // in.
    std::sort(names.begin(), names.end());
    return names;
}

qiro::ModuleVersion Win32Environment::programVersion() { return qiro::ModuleVersion(nullptr); }

void Win32Environment::debugOutput(const std::wstring& text)
{
    OutputDebugStringW(text.c_str());
    if (echoToStandardOutput) writeStandardOutput(text);
}

void writeStandardOutput(const std::wstring& text)
{
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    // A process without standard output gets a null or invalid handle, and then nothing is
    // written.
    if (output == nullptr || output == INVALID_HANDLE_VALUE) return;
    const std::string narrowText = qiro::narrow(text);
    DWORD written = 0;
    // The text goes out as narrowed bytes, and the result of the write is not checked.
    WriteFile(output, narrowText.data(), static_cast<DWORD>(narrowText.size()), &written, nullptr);
}

void Win32Environment::setEchoToStandardOutput(bool echo) { echoToStandardOutput = echo; }

unsigned long long Win32Environment::tickCount() { return GetTickCount64(); }

unsigned long Win32Environment::currentThreadId() { return GetCurrentThreadId(); }

void Win32Environment::postQuit(unsigned long mainThreadId, int exitCode)
{
    // The exit code travels in wParam, where the main loop reads it from WM_QUIT.
    PostThreadMessageW(mainThreadId, WM_QUIT, static_cast<WPARAM>(exitCode), 0);
}

void Win32Environment::dispatchWaitingMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Not ours to take: the main loop ends on it.
            PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, message.wParam, message.lParam);
            // Stopping here also leaves every message queued behind the quit for the main loop.
            break;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace host
