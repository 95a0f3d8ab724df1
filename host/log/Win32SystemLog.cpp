// The system log's Win32 parts: the data-drive test, the displays, the debugger output and the
// unhandled-exception filter.

#include "SystemLog.h"

#include <windows.h>

#include <atomic>

namespace host::log {

namespace {

std::atomic<SystemLog*> crashLog{nullptr};

LONG WINAPI reportUnhandledException(EXCEPTION_POINTERS* pointers) noexcept
{
    if (SystemLog* log = crashLog.load()) {
        std::unique_ptr<exceptionhandler::ExceptionHandler> record;
        try {
            record = exceptionhandler::ExceptionHandler::create(pointers);
        } catch (...) {
        }
        log->writeExceptionReport(record.get());
    }
    // At once: no further code of a process in an unknown state runs.
    TerminateProcess(GetCurrentProcess(), 1);
    return EXCEPTION_EXECUTE_HANDLER;
}

bool dataDriveWritable()
{
    const HANDLE file = CreateFileW(L"d:\\check.exists", GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

std::vector<DisplayInfo> attachedDisplays()
{
    std::vector<DisplayInfo> displays;
    DISPLAY_DEVICEW device = {};
    device.cb = sizeof device;
    for (DWORD index = 0; EnumDisplayDevicesW(nullptr, index, &device, 0); ++index, device.cb = sizeof device) {
        if ((device.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP) == 0) continue;
        DEVMODEW mode = {};
        mode.dmSize = sizeof mode;
        if (!EnumDisplaySettingsW(device.DeviceName, ENUM_CURRENT_SETTINGS, &mode)) continue;
        displays.push_back(DisplayInfo{device.DeviceName, mode.dmPosition.x, mode.dmPosition.y,
                                       static_cast<long>(mode.dmPelsWidth), static_cast<long>(mode.dmPelsHeight),
                                       (device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE) != 0});
    }
    return displays;
}

} // namespace

void SystemLog::installTopLevelFilter()
{
    crashLog.store(this);
    SetUnhandledExceptionFilter(reportUnhandledException);
}

SystemLogPlatform win32SystemLogPlatform()
{
    return SystemLogPlatform{localNow, dataDriveWritable, attachedDisplays,
                             [](const std::wstring& text) { OutputDebugStringW(text.c_str()); }};
}

} // namespace host::log
