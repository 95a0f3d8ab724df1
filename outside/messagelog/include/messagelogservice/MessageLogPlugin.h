#pragma once

// The "MessageLog" stand-in: every entry is appended to "Logfiles\Qiro.log" in the data
// directory (setting "DataDirectory"), as UTF-8, and kept in memory for tests. Usable
// in-process; the plug-in QiroMessageLog.dll serves the same class.

#include "messagelog/MessageLog.h"
#include "qiro/PluginLibrary.h"

#include <mutex>
#include <string>
#include <vector>

namespace messagelogservice {

struct LogEntry {
    long level = 0;
    std::wstring source;
    std::wstring text;
};

class MessageLogService final : public messagelog::MessageLog {
public:
    // The file entries are appended to; empty: entries are only kept.
    void setFile(const std::wstring& path);
    const std::wstring& file() const { return file_; }

    // Never throws: a log that cannot be written must not break its caller's failure path.
    void log(const long& level, const std::wstring& source, const std::wstring& text) override;

    std::vector<LogEntry> entries() const;

private:
    void append(const std::string& line);

    mutable std::mutex mutex_;
    std::wstring file_;
    std::vector<LogEntry> entries_;
};

class MessageLogPlugin final : public qiro::PluginImpl<messagelog::QiroMessageLog, MessageLogPlugin> {
public:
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
