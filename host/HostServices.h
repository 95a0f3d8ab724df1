#pragma once

// The host's services that other parts of the program provide: the system log, the hibernate
// manager, the keyboard handler and the self-test window. The program reaches them only
// through these interfaces; tests that need none of them take the empty ones
// (emptyHostServices).

#include "qiro/ModuleVersion.h"

#include <cstdint>
#include <string>

namespace exceptionhandler {
class ExceptionHandler;
}
namespace qiro {
class Plugins;
}

namespace host {

class Plugins;

class SystemLogService {
public:
    virtual void setVersion(const qiro::ModuleVersion& version) = 0;
    virtual void installTopLevelFilter() = 0;
    virtual void setModel(const std::wstring& model) = 0;
    virtual void setFolders(const std::wstring& dataDirectory) = 0;
    virtual void resetStartTime() = 0;
    virtual void writeExceptionReport(exceptionhandler::ExceptionHandler* handler) = 0;
    virtual void writeSystemLogDump() = 0;

protected:
    ~SystemLogService() = default;
};

class HibernateService {
public:
    virtual void setRegistry(Plugins* registry) = 0;
    virtual void setTimerAccuracy() = 0;
    virtual void releaseTimerAccuracy() = 0;
    virtual void attach() = 0;
    virtual void detach() = 0;
    virtual void powerEvent(std::uintptr_t event) = 0;
    virtual void prepare(std::uintptr_t phase) = 0;
    virtual void startHibernate() = 0;

protected:
    ~HibernateService() = default;
};

class KeyboardService {
public:
    // WM_KEYDOWN / WM_KEYUP from the keyboard hook.
    virtual void handleKey(qiro::Plugins* registry, unsigned message, std::uintptr_t virtualKey,
                           std::intptr_t code) = 0;
    // WM_USER+9 from a key-repeat timer.
    virtual void repeatKey(std::uintptr_t wParam, std::intptr_t lParam) = 0;
    virtual void toggleEmulation(qiro::Plugins* registry) = 0;
    // Called when the main loop ends: cancels what is pending.
    virtual void endLoop() = 0;

protected:
    ~KeyboardService() = default;
};

class SelfTestWindowService {
public:
    // Closes the open self-test window, if any, and opens one for the plug-in (all when empty).
    virtual void open(Plugins* registry, const std::wstring& pluginName) = 0;
    virtual void close() = 0;

protected:
    ~SelfTestWindowService() = default;
};

struct HostServices {
    SystemLogService& systemLog;
    HibernateService& hibernate;
    KeyboardService& keyboard;
    SelfTestWindowService& selfTestWindow;
};

// Services that do nothing, for tests that do not exercise them.
HostServices emptyHostServices();

} // namespace host
