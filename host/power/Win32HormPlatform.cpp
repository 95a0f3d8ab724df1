/*
 * Implements the hibernate manager's platform interface with direct Win32 calls, turning each
 * call's failure into a bool, an error code or a ProcessRun and keeping no state between calls.
 * Most methods wrap a single API call. runHidden starts a hidden, high-priority process and, on a
 * time-out, terminates it and waits for its end before returning. mountDevice walks the system's
 * volume list for the volume whose device name matches, mounts it at the drive letter and unlocks
 * it. Handles are held by owning wrappers, so every early return releases them.
 */
#include "Win32HormPlatform.h"

#include "Win32Handles.h"
#include "Win32Platform.h"

#include <windows.h>
#include <mmsystem.h>
#include <powrprof.h>
#include <winioctl.h>

namespace host::power {

namespace {

// Owns a FindFirstVolumeW search. The constructor writes the first volume name into the caller's
// buffer, next() overwrites that same buffer, and the destructor closes the search only if it was
// opened. Copying is deleted so the search is closed exactly once.
class VolumeSearch {
public:
    VolumeSearch(wchar_t* name, DWORD size) : handle_(FindFirstVolumeW(name, size)) {}
    ~VolumeSearch()
    {
        if (handle_ != INVALID_HANDLE_VALUE) FindVolumeClose(handle_);
    }
    VolumeSearch(const VolumeSearch&) = delete;
    VolumeSearch& operator=(const VolumeSearch&) = delete;
    bool found() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Returns false both at the end of the list and on an error; the loop in mountDevice treats
    // either as the end.
    bool next(wchar_t* name, DWORD size) { return FindNextVolumeW(handle_, name, size) != FALSE; }

private:
    HANDLE handle_;
};

} // namespace

unsigned registeredMessage(const std::wstring& messageName) { return RegisterWindowMessageW(messageName.c_str()); }

void Win32HormPlatform::debugOutput(const std::wstring& text) { OutputDebugStringW(text.c_str()); }

void Win32HormPlatform::broadcast(const std::wstring& messageName)
{
    PostMessageW(HWND_BROADCAST, registeredMessage(messageName), 0, 0);
}

// Alertable wait: a queued APC or I/O completion routine on this thread ends the sleep early.
void Win32HormPlatform::sleep(unsigned milliseconds) { SleepEx(milliseconds, TRUE); }

std::uint64_t Win32HormPlatform::tickCount() { return GetTickCount64(); }

bool Win32HormPlatform::setTimerResolution(bool begin)
{
    // Asks for a 1 ms timer resolution; each begin needs a matching end with the same period.
    return (begin ? timeBeginPeriod(1) : timeEndPeriod(1)) == TIMERR_NOERROR;
}

bool Win32HormPlatform::isHibernateAllowed() { return IsPwrHibernateAllowed() != FALSE; }

SuspendResult Win32HormPlatform::suspendToHibernate()
{
    // Arguments are hibernate rather than sleep, force, and wake events disabled. A successful
    // call returns only after the wake, so {true, 0} describes a completed hibernate.
    if (SetSuspendState(TRUE, TRUE, TRUE)) return {true, 0};
    return {false, GetLastError()};
}

std::wstring Win32HormPlatform::systemFolder()
{
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // GetSystemDirectoryW returns 0 on failure and the required size when the buffer is too small.
    // Both cases fall back to the fixed folder. Otherwise the length excludes the terminator.
    return length == 0 || length >= MAX_PATH ? std::wstring(L"c:\\windows\\system32") : std::wstring(folder, length);
}

bool Win32HormPlatform::fileExists(const std::wstring& path) { return host::fileExists(path); }

bool Win32HormPlatform::deleteFile(const std::wstring& path) { return DeleteFileW(path.c_str()) != FALSE; }

ProcessRun Win32HormPlatform::runHidden(const std::wstring& application, const std::wstring& commandLine,
                                        unsigned timeoutMilliseconds)
{
    ProcessRun run;
    // CreateProcessW may write into its command-line buffer, so it gets a writable copy.
    std::wstring line = commandLine;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESIZE;
    startup.wShowWindow = SW_HIDE;
    startup.dwXSize = 1;
    startup.dwYSize = 1;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, FALSE, HIGH_PRIORITY_CLASS, nullptr,
                        nullptr, &startup, &process)) {
        run.error = GetLastError();
        return run;
    }
    run.started = true;
    // Both handles returned by CreateProcessW are owned from here on and closed on every return
    // path.
    const host::KernelHandle thread(process.hThread);
    const host::KernelHandle owned(process.hProcess);
    const DWORD wait = WaitForSingleObject(owned.get(), timeoutMilliseconds);
    if (wait == WAIT_TIMEOUT) {
        run.error = WAIT_TIMEOUT;
        // A late unmount would take the drive away from under whatever comes next. Termination
        // is asynchronous: the process has ended only once its handle is signalled.
        TerminateProcess(owned.get(), WAIT_TIMEOUT);
        // The error stays WAIT_TIMEOUT (258) and finished stays false. stopped becomes true only
        // when the second wait confirms the end.
        run.stopped = WaitForSingleObject(owned.get(), INFINITE) == WAIT_OBJECT_0;
        return run;
    }
    if (wait != WAIT_OBJECT_0) {
        run.error = GetLastError();
        return run;
    }
    DWORD exitCode = 0;
    if (!GetExitCodeProcess(owned.get(), &exitCode)) {
        run.error = GetLastError();
        return run;
    }
    // finished is set only once the exit code is read. A non-zero exit code is left for the caller
    // to judge.
    run.finished = true;
    run.exitCode = exitCode;
    return run;
}

void Win32HormPlatform::disableDaylightSaving()
{
    // Only the right to set values: nothing else of the time-zone key is touched.
    const auto key = host::openMachineKey(L"SYSTEM\\CurrentControlSet\\Control\\TimeZoneInformation", KEY_SET_VALUE);
    // When the key cannot be opened for writing, nothing is written and nothing is reported.
    if (!key) return;
    const DWORD bias = 0;
    const DWORD disabled = 1;
    RegSetValueExW(key.get(), L"DaylightBias", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&bias), sizeof bias);
    RegSetValueExW(key.get(), L"DynamicDaylightTimeDisabled", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&disabled),
                   sizeof disabled);
}

bool Win32HormPlatform::embeddedSystemKeyExists() { return host::isEmbeddedSystem(); }

bool Win32HormPlatform::driveExists(wchar_t letter)
{
    // Bit 0 of the mask is A:. For L'D', 'D' - 'A' = 3, so the test uses mask 8.
    return (GetLogicalDrives() & (1u << (letter - L'A'))) != 0;
}

bool Win32HormPlatform::mountDevice(const DriveMount& mount)
{
    // SetVolumeMountPointW expects the mount point with a trailing backslash, as in "D:\".
    const std::wstring mountPoint = std::wstring(1, mount.letter) + L":\\";
    wchar_t name[MAX_PATH + 1] = {};
    VolumeSearch volumes(name, MAX_PATH);
    bool mounted = false;
    for (bool more = volumes.found(); more && !mounted; more = volumes.next(name, MAX_PATH)) {
        const std::wstring volume = name;
        if (volume.size() < 5 || volume.compare(0, 4, L"\\\\?\\") != 0 || volume.back() != L'\\') break;
        // QueryDosDeviceW wants the volume name without the 4-character "\\?\" prefix and the
        // trailing backslash, so one character is also cut from the end.
        const std::wstring inner = volume.substr(4, volume.size() - 5);
        wchar_t device[MAX_PATH + 1] = {};
        if (QueryDosDeviceW(inner.c_str(), device, MAX_PATH) == 0) break;
        // Compares only up to the first terminator of the device buffer.
        if (mount.device != device) continue;
        mounted = SetVolumeMountPointW(mountPoint.c_str(), volume.c_str()) != FALSE;
    }
    if (!mounted) return false;
    // Lowers the letter for the debug line; this assumes an upper-case drive letter.
    const wchar_t lower = static_cast<wchar_t>(mount.letter - L'A' + L'a');
    debugOutput(L"\nMounted  " + mount.device + L" to drive '" + std::wstring(1, lower) + L":'\n");
    // "\\.\D:" opens the volume itself rather than its root folder.
    const std::wstring devicePath = L"\\\\.\\" + std::wstring(1, mount.letter) + L":";
    const host::FileHandle drive(CreateFileW(devicePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                             nullptr, OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr));
    if (!drive) {
        debugOutput(L"HORM: Could not create file " + devicePath + L"\n");
        return false;
    }
    DWORD returned = 0;
    // Once the volume is mounted and opened, the method returns true whatever the unlock returns.
    DeviceIoControl(drive.get(), FSCTL_UNLOCK_VOLUME, nullptr, 0, nullptr, 0, &returned, nullptr);
    return true;
}

} // namespace host::power
