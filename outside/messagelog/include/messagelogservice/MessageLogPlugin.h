#pragma once

// The "MessageLog" stand-in: every entry is appended to "Logfiles\Qiro.log" in the data
// directory (setting "DataDirectory"), as UTF-8, and kept in memory for tests. Usable
// in-process; the plug-in QiroMessageLog.dll serves the same class.

#include "messagelog/MessageLog.h"
#include "qiro/PluginLibrary.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace messagelogservice {

struct LogEntry {
    long level = 0;
    std::wstring source;
    std::wstring text;
};

// Where the log says that it cannot write its file (the debugger output unless a test listens).
using Report = std::function<void(const std::wstring& line)>;

class MessageLogService final : public messagelog::MessageLog {
public:
    explicit MessageLogService(Report report = qiro::debugOutput);

    // The file entries are appended to; empty: entries are only kept. Its folder is made, with
    // every missing folder above it; a folder that cannot be made is reported.
    void setFile(const std::wstring& path);
    const std::wstring& file() const { return file_; }

    // Never throws: a log that cannot be written must not break its caller's failure path. A
    // file that cannot be written is reported once, not for every entry, until an entry is
    // written again.
    void log(const long& level, const std::wstring& source, const std::wstring& text) override;

    std::vector<LogEntry> entries() const;

private:
    bool makeFolder();
    void append(const std::string& line);
    void reportOnce(const std::wstring& line);

    mutable std::mutex mutex_;
    std::wstring file_;
    std::vector<LogEntry> entries_;
    Report report_;
    bool failureReported_ = false;
};

class MessageLogPlugin final : public qiro::PluginImpl<messagelog::QiroMessageLog, MessageLogPlugin> {
public:
    explicit MessageLogPlugin(Report report = qiro::debugOutput) : service_(std::move(report)) {}
    qiro::PluginInfo getInfo() override { return qiro::PluginInfo(); }
    // Always succeeds: without a data directory, or with one that cannot be written, entries
    // are still kept and the reason goes to the debugger output.
    bool start(qiro::Plugins* plugins) override;
    void stop() override {}
    std::wstring getName() override { return L"MessageLog"; }
    messagelog::MessageLog* getService() override { return &service_; }
    MessageLogService& service() { return service_; }

private:
    MessageLogService service_;
};

} // namespace messagelogservice
