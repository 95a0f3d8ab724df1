#pragma once

// A report file: created new (never replacing an earlier report), written in binary as UTF-8
// with CRLF line ends, and the log files appended byte for byte.

#include "ReportText.h"

#include <string>

namespace host::log {

// Creates the folder and every missing folder above it; true when it exists afterwards.
bool createFolders(const std::wstring& folder);

class ReportFile {
public:
    // Creates folder + prefix + date name, or its " (2)", " (3)"... form when that exists.
    ReportFile(const std::wstring& folder, const std::wstring& prefix, const LocalTime& time);
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    bool isOpen() const { return handle_ != nullptr; }
    const std::wstring& path() const { return path_; }

    // "\n" becomes CRLF; the text goes out as UTF-8.
    void write(const std::wstring& text);
    void writeBytes(const std::string& bytes);

private:
    void* handle_ = nullptr;
    std::wstring path_;
};

} // namespace host::log
