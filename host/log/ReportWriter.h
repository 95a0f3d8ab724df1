#pragma once

// Where a report's bytes go. A report file writes through one; tests put in one that runs out
// of room part-way, as a full drive does.

#include <memory>
#include <string_view>

namespace host::log {

class ReportWriter {
public:
    virtual ~ReportWriter() = default;
    // False when not every byte could be written.
    virtual bool write(std::string_view bytes) = 0;
};

// Writes to an open Win32 file handle, which stays the caller's.
std::unique_ptr<ReportWriter> fileReportWriter(void* file);

} // namespace host::log
