#pragma once

// The hibernate manager's platform on Windows: the real power, volume, registry and process
// calls. Only the program uses it.

#include "HormPlatform.h"

#include <map>

namespace host::power {

class Win32HormPlatform final : public HormPlatform {
public:
    void debugOutput(const std::wstring& text) override;
    void broadcast(const std::wstring& messageName) override;
    void sleep(unsigned milliseconds) override;
    std::uint64_t tickCount() override;
    bool setTimerResolution(bool begin) override;
    bool isHibernateAllowed() override;
    SuspendResult suspendToHibernate() override;
    std::wstring systemFolder() override;
    bool fileExists(const std::wstring& path) override;
    bool deleteFile(const std::wstring& path) override;
    ProcessRun runHidden(const std::wstring& application, const std::wstring& commandLine,
                         unsigned timeoutMilliseconds) override;
    void disableDaylightSaving() override;
    bool embeddedSystemKeyExists() override;
    bool driveExists(wchar_t letter) override;
    bool mountDevice(const DriveMount& mount) override;
};

// The id of the registered window message of that name (registered on first use).
unsigned registeredMessage(const std::wstring& messageName);

} // namespace host::power
