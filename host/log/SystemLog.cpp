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

std::unique_ptr<ReportFile> SystemLog::openReportFile(const std::wstring& prefix)
{
    const std::wstring wanted = exceptionsFolder();
    const LocalTime now = platform_.now();
    std::unique_ptr<ReportFile> file;
    if (createFolders(wanted)) file = std::make_unique<ReportFile>(wanted, prefix, now);
    if (file && file->isOpen()) return file;
    // A report is the trace of a failure: it goes somewhere, and the debugger output says where.
    const std::wstring temporary = platform_.temporaryFolder ? platform_.temporaryFolder() : std::wstring();
    for (const std::wstring& fallback : reportFolderFallbacks(wanted, temporary)) {
        file = std::make_unique<ReportFile>(fallback, prefix, now);
        if (file->isOpen()) break;
    }
    const bool written = file && file->isOpen();
    platform_.debugOutput(L"The reports folder " + wanted + L" cannot be made or written; " +
                          (written ? L"the report went to " + file->path() : std::wstring(L"no report was written")) +
                          L"\n");
    return written ? std::move(file) : nullptr;
}

void SystemLog::writeReport(const std::wstring& prefix, const std::function<std::wstring(const Header&)>& body)
{
    std::lock_guard<std::recursive_mutex> reportLock(reportMutex_);
    const std::unique_ptr<ReportFile> file = openReportFile(prefix);
    {
        std::lock_guard lock(mutex_);
        lastReportPath_ = file ? file->path() : std::wstring();
    }
    if (!file) return;
    const Header data = header();
    file->write(reportHeader(data.model, data.version, data.startTime) + body(data));
    const std::wstring logFolder = logfilesFolder();
    for (const LogFile& log : logFiles) {
        file->write(L"\n[" + std::wstring(log.title) + L"]\n");
        if (const std::optional<std::string> content = readWholeFile(logFolder + log.name)) file->writeBytes(*content);
    }
}

void SystemLog::writeExceptionReport(exceptionhandler::ExceptionHandler* handler)
{
    try {
        systemInfo_->stopTimer(false);
        const std::wstring description = handler != nullptr ? handler->getDescription() : std::wstring();
        platform_.debugOutput(description + L"\n");
        writeReport(L"exception", [&](const Header&) {
            std::wstring text = L"\n" + description + L"\n\n" + systemInfo_->systemInformationSection() +
                                displaysSection(platform_.displays()) + L"\n[Modules]\n";
            if (handler != nullptr)
                for (const exceptionhandler::ModuleInfo& module : handler->getModules()) text += moduleLine(module);
            text += L"\n[Call Stack]\n";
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
        writeReport(L"systemlog", [&](const Header&) {
            return systemInfo_->systemInformationSection() + displaysSection(platform_.displays()) +
                   systemInfo_->memoryStatusSection();
        });
    } catch (...) {
    }
}

SystemLog& programSystemLog()
{
    static SystemLog log(win32SystemLogPlatform(), [] {
        auto info = std::make_unique<SystemInfo>(readStartupFacts(), tickCount, takeProcessSample);
        info->start();
        return info;
    }());
    return log;
}

} // namespace host::log
