#pragma once

// What the hibernate manager asks of the machine. The program passes the Win32 form; tests pass
// a recording fake, so no test ever reaches a real power or volume call.

#include <cstdint>
#include <string>

namespace host::power {

struct ProcessRun {
    bool started = false;
    bool finished = false; // within the time allowed
    unsigned long exitCode = 0;
    unsigned long error = 0; // the last error where starting or waiting failed
    bool stopped = false;    // ran past its time: terminated, and ended before the run returned
};

struct SuspendResult {
    bool succeeded = false;
    unsigned long error = 0;
};

// A drive to mount again after the wake.
struct DriveMount {
    wchar_t letter;               // L'D' or L'E'
    std::wstring device;          // L"\Device\HarddiskVolume2"
};

class HormPlatform {
public:
    virtual void debugOutput(const std::wstring& text) = 0;
    // Posts the registered window message of that name to every top-level window.
    virtual void broadcast(const std::wstring& messageName) = 0;
    virtual void sleep(unsigned milliseconds) = 0;
    virtual std::uint64_t tickCount() = 0;
    virtual bool setTimerResolution(bool begin) = 0; // timeBeginPeriod(1) / timeEndPeriod(1)

    virtual bool isHibernateAllowed() = 0;
    // Returns after the wake.
    virtual SuspendResult suspendToHibernate() = 0;

    virtual std::wstring systemFolder() = 0;
    virtual bool fileExists(const std::wstring& path) = 0;
    virtual bool deleteFile(const std::wstring& path) = 0;
    // Starts the program hidden at high priority (application name and command line) and waits
    // for it; one still running after the time-out is terminated and waited for, so nothing it
    // would still do happens after the return.
    virtual ProcessRun runHidden(const std::wstring& application, const std::wstring& commandLine,
                                 unsigned timeoutMilliseconds) = 0;

    virtual void disableDaylightSaving() = 0;
    virtual bool embeddedSystemKeyExists() = 0;
    virtual bool driveExists(wchar_t letter) = 0;
    // Mounts the volume of that device at the drive and unlocks it; debug lines as it goes.
    virtual bool mountDevice(const DriveMount& mount) = 0;

protected:
    ~HormPlatform() = default;
};

} // namespace host::power
