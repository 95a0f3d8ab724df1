#pragma once

// The host's system log: owns the report folders, the header data and the system information
// sampler, writes the exception and system-log reports, and installs the crash hand-off (a
// crash is reported on the log's own reporter thread, then the process ends with exit code 1).

#include "HostServices.h"
#include "ReportFile.h"
#include "ReportText.h"
#include "SystemInfo.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace host::log {

class CrashReporter;

// How long a crashing thread waits for its report before the process ends without it.
constexpr unsigned long crashReportTimeoutMilliseconds = 10000;

// What the system log asks of the machine; the program passes the Win32 forms.
struct SystemLogPlatform {
    std::function<LocalTime()> now;
    // Whether "d:\check.exists" could be created (the data drive is there and writable).
    std::function<bool()> dataDriveWritable;
    std::function<std::vector<DisplayInfo>()> displays;
    std::function<void(const std::wstring&)> debugOutput;
    // Where reports go when their folder cannot be made (ends with a separator); may be empty.
    std::function<std::wstring()> temporaryFolder{};
    // Writes each report file; empty: the plain file writer.
    ReportWriterFactory reportWriter{};
};

SystemLogPlatform win32SystemLogPlatform();

class SystemLog final : public SystemLogService {
public:
    SystemLog(SystemLogPlatform platform, std::unique_ptr<SystemInfo> systemInfo);
    ~SystemLog();
    SystemLog(const SystemLog&) = delete;
    SystemLog& operator=(const SystemLog&) = delete;

    void setVersion(const qiro::ModuleVersion& version) override;
    void installTopLevelFilter() override;
    void setModel(const std::wstring& model) override;
    void setFolders(const std::wstring& dataDirectory) override;
    void resetStartTime() override;
    void writeExceptionReport(exceptionhandler::ExceptionHandler* handler) override;
    void writeSystemLogDump() override;

    // Normal shutdown: no sample is taken after the return.
    void stopSampling();

    // Before installTopLevelFilter only.
    void setCrashReportTimeout(unsigned long milliseconds) { crashReportTimeout_ = milliseconds; }

    std::wstring exceptionsFolder() const;
    std::wstring logfilesFolder() const;
    // The file the last report went to (empty when it could not be written).
    std::wstring lastReportPath() const;

private:
    struct Header {
        std::wstring model;
        std::wstring version;
        LocalTime startTime;
    };
    Header header() const;
    std::wstring folder(const std::wstring& subfolder, bool exceptions) const;
    // Writes the report's bytes whole to a new file in the reports folder, else in its fallbacks;
    // a file that could not be written whole is removed. The file's path, or empty when none
    // could be kept (the debugger output says which).
    std::wstring keepReport(const std::wstring& prefix, const std::vector<std::string>& bytes);
    void writeReport(const std::wstring& prefix, const std::function<std::wstring(const Header&)>& body);

    SystemLogPlatform platform_;
    std::unique_ptr<SystemInfo> systemInfo_;

    mutable std::mutex mutex_;
    std::wstring versionText_;
    std::wstring exceptionsFolder_;
    std::wstring logfilesFolder_;
    std::wstring model_;
    LocalTime startTime_;
    std::wstring lastReportPath_;
    // One report at a time; a crash met while this thread writes a report may still write its own.
    std::recursive_mutex reportMutex_;
    unsigned long crashReportTimeout_ = crashReportTimeoutMilliseconds;
    // Last: its thread ends before anything it reports from goes.
    std::unique_ptr<CrashReporter> crashReporter_;
};

// The program's system log, created on first use with the Win32 platform and a started sampler.
SystemLog& programSystemLog();

} // namespace host::log
