#pragma once

// The typed-command detector: released letter keys slide through a buffer as long as the
// longest command word; the first word of the table (in row order) the buffer ends with runs.

#include <array>
#include <string>

namespace host::commands {

inline constexpr std::array<const wchar_t*, 24> commandWords = {
    L"LOADTESTING",    L"LOADVIEWER",     L"LOADEXPLORER",     L"LOADCONSOLE", L"LOADDEBUGVIEW", L"EWFCOMMIT",
    L"EXITQIRO",       L"SHUTDOWN",       L"LOADDLTEST",       L"PROCESSEXPLORER", L"ENABLETAVLO", L"DISABLETAVLO",
    L"MACROSTART",     L"MACROSTOP",      L"MACRORUN",         L"SHOWPRESETS", L"HIDEPRESETS",   L"DUMPLOG",
    L"RESTARTCORE",    L"MEDIADEMO",      L"STARTHIBERNATE",   L"RESUMEHIBERNATE", L"PREPAREHIBERNATE",
    L"SHOWCURSOR"};

enum class Command {
    LoadTesting, LoadViewer, LoadExplorer, LoadConsole, LoadDebugView, EwfCommit, ExitQiro, Shutdown, LoadDlTest,
    ProcessExplorer, EnableTavlo, DisableTavlo, MacroStart, MacroStop, MacroRun, ShowPresets, HidePresets, DumpLog,
    RestartCore, MediaDemo, StartHibernate, ResumeHibernate, PrepareHibernate, ShowCursor, None
};

std::size_t longestCommandWord();

class CommandDetector {
public:
    // A key release: the command to run now, or Command::None.
    Command keyReleased(unsigned virtualKey);
    const std::wstring& buffer() const { return buffer_; }

private:
    std::wstring buffer_;
};

} // namespace host::commands
