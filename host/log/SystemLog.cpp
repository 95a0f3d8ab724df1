/*
 * Ties the report pieces together for the process. Setters store model, version and folders under
 * mutex_. writeReport() snapshots the header, builds the body and appends the two log files, and
 * keepReport() tries the reports folder and then its fallbacks until one file takes every piece.
 * The exception and dump entry points wrap this and swallow all exceptions, and programSystemLog()
 * holds the process-wide instance.
 */
#include "SystemLog.h"

#include "CrashReporter.h"
#include "ReportFile.h"
#include "Win32Platform.h"

#include <optional>

namespace host::log {

namespace {

struct LogFile {
    const wchar_t* title;
    const wchar_t* name;
};
// These logs are appended to each report in this order, each under its "[title]" line.
constexpr LogFile logFiles[] = {{L"System Log", L"Qiro.log"}, {L"States History", L"States.log"}};

} // namespace

SystemLog::SystemLog(SystemLogPlatform platform, std::unique_ptr<SystemInfo> systemInfo)
    : platform_(std::move(platform)), systemInfo_(std::move(systemInfo)), startTime_(platform_.now())
{
}

SystemLog::~SystemLog() = default;

void SystemLog::setVersion(const qiro::ModuleVersion& version)
{
    std::lock_guard lock(mutex_);
    versionText_ = versionText(version);
}

void SystemLog::setModel(const std::wstring& model)
{
    std::lock_guard lock(mutex_);
    model_ = model;
}

void SystemLog::setFolders(const std::wstring& dataDirectory)
{
    // The host's data directory ends with a separator; no second one is added.
    const std::wstring base =
        !dataDirectory.empty() && dataDirectory.back() == L'\\' ? dataDirectory : dataDirectory + L"\\";
    std::lock_guard lock(mutex_);
    // Once set, these folders make folder() ignore the data drive.
    exceptionsFolder_ = base + L"Exceptions\\";
    logfilesFolder_ = base + L"Logfiles\\";
}

void SystemLog::resetStartTime()
{
    const LocalTime now = platform_.now();
    {
        std::lock_guard lock(mutex_);
        startTime_ = now;
    }
    // Called outside mutex_, as SystemInfo locks its own. The timer keeps running, so the history
    // starts over alongside the new start time.
    systemInfo_->dropSamples();
}

void SystemLog::stopSampling() { systemInfo_->stopTimer(true); }

std::wstring SystemLog::folder(const std::wstring& subfolder, bool exceptions) const
{
    std::wstring configured;
    {
        std::lock_guard lock(mutex_);
        configured = exceptions ? exceptionsFolder_ : logfilesFolder_;
    }
    // The data drive is asked again each time: it may come and go.
    return reportFolder(configured, subfolder, configured.empty() && platform_.dataDriveWritable());
}

std::wstring SystemLog::exceptionsFolder() const { return folder(L"Exceptions", true); }

std::wstring SystemLog::logfilesFolder() const { return folder(L"Logfiles", false); }

std::wstring SystemLog::lastReportPath() const
{
    std::lock_guard lock(mutex_);
    return lastReportPath_;
}

SystemLog::Header SystemLog::header() const
{
    std::lock_guard lock(mutex_);
    return Header{model_, versionText_, startTime_};
}

std::wstring SystemLog::keepReport(const std::wstring& prefix, const std::vector<std::string>& bytes)
{
    const std::wstring wanted = exceptionsFolder();
    const LocalTime now = platform_.now();
    // A report is the trace of a failure: it goes somewhere, and the debugger output says where.
    std::vector<std::wstring> folders;
    // Tries the wanted folder first, only if it could be made, then its parent, then the temporary
    // folder. The fallbacks are not created; a missing one just fails to open and is skipped.
    if (createFolders(wanted)) folders.push_back(wanted);
    const std::wstring temporary = platform_.temporaryFolder ? platform_.temporaryFolder() : std::wstring();
    for (const std::wstring& fallback : reportFolderFallbacks(wanted, temporary)) folders.push_back(fallback);
    for (const std::wstring& folder : folders) {
        ReportFile file(folder, prefix, now, platform_.reportWriter);
        if (!file.isOpen()) continue;
        bool whole = true;
        // && stops writing after the first failed piece, and ReportFile refuses later writes as
        // well.
        for (const std::string& piece : bytes) whole = whole && file.write(piece);
        if (whole) {
            if (folder != wanted)
                platform_.debugOutput(L"The reports folder " + wanted + L" cannot be made or written; the report went to " +
                                      file.path() + L"\n");
            return file.path();
        }
        // A full drive: an empty or cut file must not pose as the report.
        file.remove();
        platform_.debugOutput(L"The report " + file.path() + L" could not be written whole and was removed\n");
    }
    platform_.debugOutput(L"The reports folder " + wanted +
                          L" cannot be made or written; no report could be kept anywhere\n");
    // Returns empty when no folder took the report; writeReport stores that empty path too.
    return std::wstring();
}

void SystemLog::writeReport(const std::wstring& prefix, const std::function<std::wstring(const Header&)>& body)
{
    // The mutex is recursive, so a report started on a thread already inside one does not
    // deadlock, while other threads wait their turn.
    std::lock_guard<std::recursive_mutex> reportLock(reportMutex_);
    // Made once, so that a report that cannot be written whole is written again elsewhere.
    const Header data = header();
    std::vector<std::string> bytes{reportBytes(reportHeader(data.model, data.version, data.startTime) + body(data))};
    const std::wstring logFolder = logfilesFolder();
    for (const LogFile& log : logFiles) {
        bytes.push_back(reportBytes(L"\n[" + std::wstring(log.title) + L"]\n"));
        // The title goes in even when the log cannot be read. The log's content is added as
        // returned, not passed through reportBytes.
        if (std::optional<std::string> content = readWholeFile(logFolder + log.name)) bytes.push_back(std::move(*content));
    }
    const std::wstring path = keepReport(prefix, bytes);
    std::lock_guard lock(mutex_);
    lastReportPath_ = path;
}

void SystemLog::writeExceptionReport(exceptionhandler::ExceptionHandler* handler)
{
    try {
        // The timer is stopped without waiting, since the failing thread may be the one running
        // the tick.
        systemInfo_->stopTimer(false);
        const std::wstring description = handler != nullptr ? handler->getDescription() : std::wstring();
        // The description goes to the debugger before the report, so it is seen even if writing
        // fails.
        platform_.debugOutput(description + L"\n");
        writeReport(L"exception", [&](const Header&) {
            std::wstring text = L"\n" + description + L"\n\n" + systemInfo_->systemInformationSection() +
                                displaysSection(platform_.displays()) + L"\n[Modules]\n";
            if (handler != nullptr)
                for (const exceptionhandler::ModuleInfo& module : handler->getModules()) text += moduleLine(module);
            text += L"\n[Call Stack]\n";
            // The stack lines end at the first empty one. Without a handler, both the modules and
            // the stack lists stay empty.
            if (handler != nullptr)
                for (std::wstring line = handler->getFirstCallStackLine(); !line.empty();
                     line = handler->getNextCallStackLine())
                    text += line + L"\n";
            return text + systemInfo_->memoryStatusSection();
        });
    } catch (...) {
        // The report is the last thing a failing process does: nothing may escape it.
    }
}

void SystemLog::writeSystemLogDump()
{
    try {
        // Unlike the exception report, this leaves sampling running.
        writeReport(L"systemlog", [&](const Header&) {
            return systemInfo_->systemInformationSection() + displaysSection(platform_.displays()) +
                   systemInfo_->memoryStatusSection();
        });
    } catch (...) {
    }
}

SystemLog& programSystemLog()
{
    // The log is built once, on the first call, even with concurrent callers. The immediately
    // called lambda takes the first sample and starts the timer before the log is constructed.
    static SystemLog log(win32SystemLogPlatform(), [] {
        auto info = std::make_unique<SystemInfo>(readStartupFacts(), tickCount, takeProcessSample);
        info->start();
        return info;
    }());
    return log;
}

} // namespace host::log
