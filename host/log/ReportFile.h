#pragma once

// A report file: created new (never replacing an earlier report), written in binary as UTF-8
// with CRLF line ends, and the log files appended byte for byte. A report that cannot be
// written whole is removed, so that no empty or cut file poses as one.

#include "ReportText.h"
#include "ReportWriter.h"

#include <functional>
#include <string>
#include <string_view>

namespace host::log {

// Makes the writer of a report file just created (its Win32 handle and path); empty: the
// plain file writer.
using ReportWriterFactory = std::function<std::unique_ptr<ReportWriter>(void* file, const std::wstring& path)>;

// Creates the folder and every missing folder above it; true when it exists afterwards.
bool createFolders(const std::wstring& folder);

// The text as a report file holds it: "\n" becomes CRLF, and the whole goes out as UTF-8.
std::string reportBytes(const std::wstring& text);

class ReportFile {
public:
    // Creates folder + prefix + date name, or its " (2)", " (3)"... form when that exists.
    ReportFile(const std::wstring& folder, const std::wstring& prefix, const LocalTime& time,
               const ReportWriterFactory& makeWriter = {});
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    bool isOpen() const { return handle_ != nullptr; }
    const std::wstring& path() const { return path_; }

    // False once a write could not put every byte down; nothing is written after that.
    bool write(std::string_view bytes);

    // Closes the file and deletes it.
    void remove();

private:
    void* handle_ = nullptr;
    std::wstring path_;
    std::unique_ptr<ReportWriter> writer_;
    bool whole_ = true;
};

} // namespace host::log
