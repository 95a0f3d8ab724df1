// Services that do nothing, for tests that need a service but none of its effects.

#include "HostServices.h"

namespace host {

namespace {

// Each empty class overrides every member of its interface with a body that does nothing, so a
// test can pass it wherever that interface is expected.
class EmptySystemLog final : public SystemLogService {
public:
    void setVersion(const qiro::ModuleVersion&) override {}
    void installTopLevelFilter() override {}
    void setModel(const std::wstring&) override {}
    void setFolders(const std::wstring&) override {}
    void resetStartTime() override {}
    void writeExceptionReport(exceptionhandler::ExceptionHandler*) override {}
    void writeSystemLogDump() override {}
};

class EmptyHibernate final : public HibernateService {
public:
    void setRegistry(Plugins*) override {}
    void setTimerAccuracy() override {}
    void releaseTimerAccuracy() override {}
    void attach() override {}
    void detach() override {}
    void powerEvent(std::uintptr_t) override {}
    void prepare(std::uintptr_t) override {}
    void startHibernate() override {}
};

class EmptyKeyboard final : public KeyboardService {
public:
    void handleKey(qiro::Plugins*, unsigned, std::uintptr_t, std::intptr_t) override {}
    void repeatKey(std::uintptr_t, std::intptr_t) override {}
    void toggleEmulation(qiro::Plugins*) override {}
    void endLoop() override {}
};

class EmptySelfTestWindow final : public SelfTestWindowService {
public:
    void open(Plugins*, const std::wstring&) override {}
    void close() override {}
};

} // namespace

// The services are function-local statics, built on the first call and shared by every later call.
// They live until the program ends, so the references in the returned HostServices stay valid. The
// interfaces' destructors are protected, so nothing can delete the services through them.
HostServices emptyHostServices()
{
    static EmptySystemLog systemLog;
    static EmptyHibernate hibernate;
    static EmptyKeyboard keyboard;
    static EmptySelfTestWindow selfTestWindow;
    return HostServices{systemLog, hibernate, keyboard, selfTestWindow};
}

} // namespace host
