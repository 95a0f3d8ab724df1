// Installs the system log's crash filter with the data folder given, then crashes.

#include "SystemLog.h"

#include <windows.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) return 2;
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    host::log::SystemLog log(host::log::win32SystemLogPlatform(), std::make_unique<host::log::SystemInfo>(
                                                                      host::log::StartupFacts{}, host::log::tickCount,
                                                                      host::log::takeProcessSample));
    log.setModel(L"CrashChild");
    log.setFolders(argv[1]);
    log.installTopLevelFilter();
    RaiseException(0xE0000001, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    return 0;
}
