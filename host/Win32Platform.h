#pragma once

// The Win32 forms of the plug-in manager's platform: LoadLibrary/GetProcAddress, files, the
// registry, the shell folder, the debugger output and thread messages.

#include "HostPlatform.h"

#include <mutex>

namespace host {

class Win32ModuleLoader final : public ModuleLoader {
public:
    ModuleHandle load(const std::wstring& path) override;
    bool exportsGetPlugin(ModuleHandle module) override;
    void callGetPlugin(ModuleHandle module, qiro::Plugin** out) override;
    void free(ModuleHandle module) override;
};

class Win32Environment final : public HostEnvironment {
public:
    bool fileExists(const std::wstring& path) override;
    bool directoryExists(const std::wstring& path) override;
    std::optional<std::string> readFile(const std::wstring& path) override;
    bool replaceFile(const std::wstring& path, const std::string& contents) override;
    bool isEmbeddedSystem() override;
    std::optional<std::wstring> roamingAppDataFolder() override;
    std::vector<std::wstring> listFolder(const std::wstring& folder, const std::wstring& pattern) override;
    qiro::ModuleVersion programVersion() override;
    void debugOutput(const std::wstring& text) override;
    unsigned long long tickCount() override;
    unsigned long currentThreadId() override;
    void postQuit(unsigned long mainThreadId, int exitCode) override;
    void dispatchWaitingMessages() override;

    // Debugger lines are also written to the standard output (the demo run shows them).
    static void setEchoToStandardOutput(bool echo);
};

// Writes text to the process's standard output when it has one.
void writeStandardOutput(const std::wstring& text);

// The machine's answers behind Win32Environment, for the host's other Win32 parts.
bool fileExists(const std::wstring& path);      // a file, not a folder
bool directoryExists(const std::wstring& path);
bool isEmbeddedSystem();
// The whole file, opened for shared reading; nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::wstring& path);

} // namespace host
