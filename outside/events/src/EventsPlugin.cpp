/*
 * Connects the event service to a TimerWindow. start creates the window and makes every change to
 * the schedule re-arm a one-shot timer for the next due time. Each elapse runs the due deliveries
 * and then re-arms. stop, also called by the destructor, detaches the callback before destroying
 * the window.
 */
#include "eventservice/EventsPlugin.h"

#include "TimerWindow.h"

#include "qiro/Text.h"

#include <stdexcept>

namespace eventservice {

Milliseconds SystemClock::now() const { return GetTickCount64(); }

EventsPlugin::EventsPlugin() : service_(systemClock_) {}
EventsPlugin::EventsPlugin(const Clock& clock) : service_(clock) {}
EventsPlugin::~EventsPlugin() { stop(); }

bool EventsPlugin::start(qiro::Plugins*)
{
    try {
        timer_ = std::make_unique<TimerWindow>([this] { timerElapsed(); });
        service_.setScheduleChanged([this] { armTimer(); });
        armTimer();
        return true;
    } catch (const std::exception& error) {
        qiro::debugOutput(L"Events: start failed: " + qiro::widen(error.what()));
    } catch (...) {
        qiro::debugOutput(L"Events: start failed");
    }
    timer_.reset();
    return false;
}

void EventsPlugin::stop()
{
    service_.setScheduleChanged(nullptr);
    timer_.reset();
}

void EventsPlugin::armTimer()
{
    // Before start or after stop there is no window to arm.
    if (!timer_) return;
    const auto next = service_.nextDue();
    if (!next) {
        timer_->disarm();
        return;
    }
    const Milliseconds now = service_.now();
    // A due time already passed arms with 0, which the timer raises to its minimum, so delivery
    // follows at once.
    timer_->arm(*next > now ? *next - now : 0);
}

void EventsPlugin::timerElapsed()
{
    service_.runDue();
    armTimer();
}

} // namespace eventservice
