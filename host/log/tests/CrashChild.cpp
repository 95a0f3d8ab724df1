// Installs the system log's crash filter with the data folder given, then crashes:
//   CrashChild <folder>                  an exception nobody handles
//   CrashChild <folder> report-crashes   ... and the report crashes as well while it is written
//   CrashChild <folder> report-blocks    ... while holding a lock that the report needs

#include "SystemLog.h"

#include <windows.h>

#include <mutex>
#include <string>

namespace {

std::mutex heldByTheFailingThread;

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) return 2;
    const std::wstring mode = argc > 2 ? argv[2] : L"";
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    host::log::SystemLogPlatform platform = host::log::win32SystemLogPlatform();
    if (mode == L"report-crashes") {
        platform.displays = []() -> std::vector<host::log::DisplayInfo> {
            RaiseException(0xE0000002, EXCEPTION_NONCONTINUABLE, 0, nullptr);
            return {};
        };
    } else if (mode == L"report-blocks") {
        platform.displays = [] {
            const std::lock_guard lock(heldByTheFailingThread);
            return std::vector<host::log::DisplayInfo>{};
        };
    }
    host::log::SystemLog log(std::move(platform),
                             std::make_unique<host::log::SystemInfo>(host::log::StartupFacts{}, host::log::tickCount,
                                                                     host::log::takeProcessSample));
    log.setModel(L"CrashChild");
    log.setFolders(argv[1]);
    // The failing modes wait the report out; a plain crash keeps the program's own time-out, so a
    // slow report on a busy machine is still finished.
    if (!mode.empty()) log.setCrashReportTimeout(2000);
    log.installTopLevelFilter();
    if (mode == L"report-blocks") heldByTheFailingThread.lock();
    RaiseException(0xE0000001, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    return 0;
}
