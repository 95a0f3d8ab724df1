#pragma once

// What the plug-in manager needs from the operating system, behind two small interfaces so the
// manager's logic runs in process against fakes. The program uses the Win32 forms
// (Win32Platform.h).

#include "qiro/ModuleVersion.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qiro {
class Plugin;
}

namespace host {

using ModuleHandle = HINSTANCE__*;

class ModuleLoader {
public:
    // Null when the file does not load.
    virtual ModuleHandle load(const std::wstring& path) = 0;
    virtual bool exportsGetPlugin(ModuleHandle module) = 0;
    // Calls the module's GetPlugin with `out`; the module must export it.
    virtual void callGetPlugin(ModuleHandle module, qiro::Plugin** out) = 0;
    virtual void free(ModuleHandle module) = 0;

protected:
    ~ModuleLoader() = default;
};

class HostEnvironment {
public:
    virtual bool fileExists(const std::wstring& path) = 0;
    virtual bool directoryExists(const std::wstring& path) = 0;
    // The whole file, or nothing when it cannot be read.
    virtual std::optional<std::string> readFile(const std::wstring& path) = 0;
    // Writes a temporary file beside `path`, then replaces `path` with it; false on failure
    // (the old file then stays as it was).
    virtual bool replaceFile(const std::wstring& path, const std::string& contents) = 0;
    // The console's embedded system marks itself with a registry key.
    virtual bool isEmbeddedSystem() = 0;
    virtual std::optional<std::wstring> roamingAppDataFolder() = 0;
    // Names of the entries of `folder` that match the wildcard `pattern`, in name order.
    virtual std::vector<std::wstring> listFolder(const std::wstring& folder, const std::wstring& pattern) = 0;
    virtual qiro::ModuleVersion programVersion() = 0;
    virtual void debugOutput(const std::wstring& text) = 0;
    virtual unsigned long long tickCount() = 0;
    virtual unsigned long currentThreadId() = 0;
    // Ends the main thread's message loop with the exit code.
    virtual void postQuit(unsigned long mainThreadId, int exitCode) = 0;
    // Dispatches the messages waiting in the calling thread's queue.
    virtual void dispatchWaitingMessages() = 0;

protected:
    ~HostEnvironment() = default;
};

// Runs work on the main thread for a caller on another thread and returns when it is done.
class MainThreadRunner {
public:
    virtual void runOnMainThread(const std::function<void()>& work) = 0;

protected:
    ~MainThreadRunner() = default;
};

} // namespace host
