// The "Events" plug-in: its timer window on the calling thread delivers what is due, in-process
// and loaded as the host loads it. The timer message is sent by hand: nothing waits.

#include "eventservice/EventsPlugin.h"
#include "model_test/LoadedPlugin.h"
#include "qiro_test/FakePlugins.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

struct CountingSink : events::EventSink {
    void eventFired(void* parameter) override { parameters.push_back(parameter); }
    std::vector<void*> parameters;
};

// The plug-in's timer window on this thread; other test programs running at the same time
// have their own, which must not be taken for it.
HWND timerWindowOfThisThread()
{
    HWND window = nullptr;
    while ((window = FindWindowExW(HWND_MESSAGE, window, L"QiroEventsTimerWindow", nullptr)) != nullptr) {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) return window;
    }
    return nullptr;
}

// The timer tick as the message loop would dispatch it.
void sendTimerTick()
{
    const HWND window = timerWindowOfThisThread();
    ASSERT_NE(window, nullptr);
    SendMessageW(window, WM_TIMER, 1, 0);
}

TEST(EventsPlugin, TimerWindowDeliversWhatIsDueByTheClock)
{
    eventservice::ManualClock clock;
    qiro_test::FakePlugins registry;
    for (int round = 0; round < 2; ++round) { // the window class comes back after a stop
        eventservice::EventsPlugin plugin(clock);
        ASSERT_TRUE(plugin.start(&registry));
        CountingSink sink;
        events::Event* event = plugin.getService()->getEvents()->createEvent("SignalingTimeoutEvent");
        event->addEventSink(&sink);
        event->fireDelayed(&sink, 100);

        sendTimerTick();
        EXPECT_TRUE(sink.parameters.empty());
        clock.set(clock.now() + 100);
        sendTimerTick();
        EXPECT_EQ(sink.parameters, std::vector<void*>{&sink});
        event->removeEventSink(&sink);
        plugin.stop();
        EXPECT_EQ(timerWindowOfThisThread(), nullptr);
    }
}

TEST(EventsPlugin, PluginLibraryServesTheEvents)
{
    model_test::LoadedPlugin library(L"QiroEvents.dll");
    ASSERT_NE(library.get(), nullptr);
    EXPECT_EQ(library.get()->getName(), L"Events");

    qiro_test::FakePlugins registry;
    ASSERT_TRUE(library.get()->start(&registry));
    events::Events* service = library.service<events::Events>();
    ASSERT_NE(service->getPeriodicEvents()->get("2500ms"), nullptr);
    CountingSink sink;
    events::Event* event = service->getEvents()->createEvent("MacroStopRecording");
    event->addEventSink(&sink);
    event->fireDelayed(nullptr, 0);
    sendTimerTick();
    EXPECT_EQ(sink.parameters, std::vector<void*>{nullptr});
    event->removeEventSink(&sink);
    library.get()->stop();
}

} // namespace
