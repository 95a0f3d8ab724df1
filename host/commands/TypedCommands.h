#pragma once

// The typed maintenance commands: the detector fed with every released key, and the handlers.
// Runs on the main thread only. Every item, attribute and event a command uses is looked up at
// the time and tested for null; every command run writes one debugger line.

#include "CommandDetector.h"
#include "HostServices.h"

#include <functional>
#include <string>

namespace qiro {
class Plugins;
}

namespace host::commands {

// What the commands ask of the machine and of the host; the program passes the Win32 forms.
struct CommandEnvironment {
    std::function<bool(const std::wstring&)> folderExists;
    std::function<bool(const std::wstring&)> fileExists;
    // Starts a program by its full path (application name) with the command line.
    std::function<void(const std::wstring& application, const std::wstring& commandLine)> runProgram;
    std::function<std::wstring()> systemFolder;  // GetSystemDirectory
    std::function<std::wstring()> windowsFolder; // GetWindowsDirectory
    std::function<void(const std::wstring&)> debugOutput;
    std::function<void()> writeSystemLogDump;
    std::function<void()> broadcastStart;
    std::function<void()> broadcastPrepare;
    std::function<void(unsigned)> powerEvent;
};

class TypedCommands {
public:
    explicit TypedCommands(CommandEnvironment environment);

    // The detector's input: every released virtual key.
    void keyReleased(qiro::Plugins* registry, unsigned virtualKey);
    void run(Command command, qiro::Plugins* registry);

    const std::wstring& buffer() const { return detector_.buffer(); }

private:
    void loadDiagnosticPlugin(qiro::Plugins* registry, const std::wstring& name, bool& loaded);
    void start(const std::wstring& application, const std::wstring& arguments);

    CommandEnvironment environment_;
    CommandDetector detector_;
    bool testingLoaded_ = false;
    bool viewerLoaded_ = false;
};

// Starts a process from an application path and a command line: no inherited handles, normal
// priority, the caller's environment and folder; nothing waits for it, a failure is ignored.
void RunProgram(const std::wstring& application, const std::wstring& commandLine);

// The program's commands on the Win32 platform, with the system log and the hibernate manager.
TypedCommands& programTypedCommands(SystemLogService& systemLog);

} // namespace host::commands
