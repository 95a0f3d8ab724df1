#pragma once

// A system log that keeps the description of each exception report instead of writing it.

#include "HostServices.h"
#include "exceptionhandler/ExceptionHandler.h"

#include <string>
#include <vector>

namespace host_test {

class RecordingSystemLog final : public host::SystemLogService {
public:
    std::vector<std::wstring> reports; // description of each record, "(none)" without one

    void setVersion(const qiro::ModuleVersion&) override {}
    void installTopLevelFilter() override {}
    void setModel(const std::wstring&) override {}
    void setFolders(const std::wstring&) override {}
    void resetStartTime() override {}
    void writeExceptionReport(exceptionhandler::ExceptionHandler* handler) override
    {
        reports.push_back(handler == nullptr ? L"(none)" : handler->getDescription());
    }
    void writeSystemLogDump() override {}
};

} // namespace host_test
