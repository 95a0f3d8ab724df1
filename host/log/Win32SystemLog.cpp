// The system log's Win32 parts: the data-drive test, the displays, the debugger output and the
// crash hand-off.

#include "SystemLog.h"

#include "CrashReporter.h"

#include <windows.h>

namespace host::log {

namespace {

// CREATE_NEW fails when the file already exists, and delete-on-close removes it at CloseHandle, so
// a successful probe leaves nothing behind. A leftover file with that name makes the drive read as
// not writable.
bool dataDriveWritable()
{
    const HANDLE file = CreateFileW(L"d:\\check.exists", GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

// Lists only devices attached to the desktop whose current settings can be read, keeping the
// primary flag for the report.
std::vector<DisplayInfo> attachedDisplays()
{
    std::vector<DisplayInfo> displays;
    DISPLAY_DEVICEW device = {};
    device.cb = sizeof device;
    // cb is reset before each call, and the loop ends at the first index EnumDisplayDevicesW
    // rejects.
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

// Returns empty when the call fails or the path would not fit in MAX_PATH. The returned length
// excludes the terminator and keeps the trailing separator.
std::wstring temporaryFolder()
{
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, path);
    return length == 0 || length > MAX_PATH ? std::wstring() : std::wstring(path, length);
}

} // namespace

// A later call reuses the reporter made by the first, so the time-out in force at the first call
// is the one kept. install runs on every call.
void SystemLog::installTopLevelFilter()
{
    if (!crashReporter_) {
        crashReporter_ = std::make_unique<CrashReporter>(
            [this](EXCEPTION_POINTERS* pointers) {
                // If building the record throws, the report is still written, with a null record.
                std::unique_ptr<exceptionhandler::ExceptionHandler> record;
                try {
                    record = exceptionhandler::ExceptionHandler::create(pointers);
                } catch (...) {
                }
                writeExceptionReport(record.get());
            },
            crashReportTimeout_);
    }
    crashReporter_->install();
}

// The report writer is left empty here, so the plain file writer is used.
SystemLogPlatform win32SystemLogPlatform()
{
    return SystemLogPlatform{localNow, dataDriveWritable, attachedDisplays,
                             [](const std::wstring& text) { OutputDebugStringW(text.c_str()); }, temporaryFolder};
}

} // namespace host::log
