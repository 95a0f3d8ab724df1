#pragma once

// The "Events" stand-in plug-in: the service over the system clock (or one given by a test),
// with a timer window created in `start` that the host's message loop services. Usable
// in-process; QiroEvents.dll serves the same class.

#include "eventservice/EventService.h"
#include "qiro/PluginLibrary.h"

#include <memory>

namespace eventservice {

class TimerWindow;

class EventsPlugin final : public qiro::PluginImpl<events::QiroEvents, EventsPlugin> {
public:
    EventsPlugin();
    explicit EventsPlugin(const Clock& clock);
    ~EventsPlugin();

    qiro::PluginInfo getInfo() override { return qiro::PluginInfo(); }
    // Creates the timer window on the calling (main) thread; false when it cannot.
    bool start(qiro::Plugins* plugins) override;
    void stop() override;
    std::wstring getName() override { return L"Events"; }
    events::Events* getService() override { return &service_; }
    EventService& service() { return service_; }

private:
    void armTimer();
    void timerElapsed();

    SystemClock systemClock_;
    EventService service_;
    std::unique_ptr<TimerWindow> timer_;
};

} // namespace eventservice
