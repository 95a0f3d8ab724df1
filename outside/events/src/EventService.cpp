/*
 * Implements the event service. Each event keeps its own sink list. The collections create events
 * on demand by name. Delayed and periodic firing goes into the service's Schedule, which calls
 * back into the event's fire when runDue finds the entry due. Every fire passes through callSinks,
 * whether immediate or scheduled; it limits nested firing and keeps a sink's exception from
 * reaching the caller. Each addition to the schedule calls the optional change callback, so a
 * timer can be re-armed. runUntil steps a ManualClock forward for tests.
 */
#include "eventservice/EventService.h"

#include "qiro/Exception.h"
#include "qiro/PluginLibrary.h"
#include "qiro/Text.h"

#include <algorithm>

namespace eventservice {
namespace {

template <class Sink>
void addOnce(std::vector<Sink*>& sinks, Sink* sink)
{
    // Null sinks and duplicates are ignored, so a sink added twice is still called once per fire.
    if (sink != nullptr && std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) sinks.push_back(sink);
}

template <class Sink>
void removeIfPresent(std::vector<Sink*>& sinks, Sink* sink)
{
    // Removes every copy; removing a null sink or one not present changes nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

// Counts nested callSinks calls: the shared counter goes up on construction and back down when the
// guard is destroyed, so it is restored on every return.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(++depth) {}
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    ~DepthGuard() { --depth_; }

private:
    int& depth_;
};

} // namespace

// ---- events

void EventImpl::addEventSink(events::EventSink* sink) { addOnce(sinks_, sink); }
void EventImpl::removeEventSink(events::EventSink* sink) { removeIfPresent(sinks_, sink); }
void EventImpl::fire(void* parameter) { service_.callSinks(name_, sinks_, parameter); }

void EventImpl::fireDelayed(void* parameter, long milliseconds)
{
    // Negative delays are clamped to 0, so the entry is due at the current time and delivered by
    // the next runDue, never inside fireDelayed.
    service_.addDelayed(this, parameter, service_.now() + static_cast<Milliseconds>(std::max(milliseconds, 0L)));
}

void StringEventImpl::addEventSink(events::StringEventSink* sink) { addOnce(sinks_, sink); }
void StringEventImpl::removeEventSink(events::StringEventSink* sink) { removeIfPresent(sinks_, sink); }
void StringEventImpl::fire(const std::wstring& text) { service_.callSinks(name_, sinks_, text); }

// ---- collections

events::Event* EventCollectionImpl::createEvent(const std::string& name)
{
    bool created = false;
    // A known name returns the existing event, so creating the same name twice yields the same
    // pointer.
    return obtain(name, created);
}

events::Event* PeriodicEventCollectionImpl::createEvent(const std::string& name, long periodMilliseconds)
{
    bool created = false;
    EventImpl* event = obtain(name, created);
    // Only a newly made event is scheduled, so a later createEvent with another period returns the
    // existing event and ignores that period; periods below 1 become 1.
    if (created) service_.addPeriodic(event, static_cast<Milliseconds>(std::max(periodMilliseconds, 1L)));
    return event;
}

events::StringEvent* StringEventCollectionImpl::createEvent(const std::string& name)
{
    bool created = false;
    return obtain(name, created);
}

// ---- service

EventService::EventService(const Clock& clock) : clock_(clock) { periodicEvents_.createEvent("2500ms", 2500); }

void EventService::addDelayed(Scheduled* target, void* parameter, Milliseconds due)
{
    schedule_.addDelayed(target, parameter, due);
    // Notifies after adding, so the callback already sees the new earliest time through nextDue.
    notifyScheduleChanged();
}

void EventService::addPeriodic(Scheduled* target, Milliseconds period)
{
    schedule_.addPeriodic(target, period, now());
    notifyScheduleChanged();
}

void EventService::notifyScheduleChanged()
{
    if (scheduleChanged_) scheduleChanged_();
}

void EventService::runDue()
{
    // takeDue removes the due entries before any delivery, so a sink that calls fireDelayed again
    // adds an entry that waits for the next runDue instead of joining this pass.
    for (const auto& due : schedule_.takeDue(now())) due.target->deliver(due.parameter);
}

// Calls a snapshot of the sinks, skipping those removed meanwhile; a sink's exception is
// reported and the remaining sinks are still called.
template <class Sink, class Argument>
void EventService::callSinks(const std::string& eventName, const std::vector<Sink*>& sinks, const Argument& argument)
{
    // With the limit of 16, a sink that refires its own event is called 16 times in all before the
    // innermost fire is dropped.
    if (firingDepth_ >= maximumFiringDepth) {
        qiro::debugOutput(L"Events: \"" + qiro::widen(eventName) + L"\" fired too deeply from its own sinks; dropped");
        return;
    }
    const DepthGuard depth(firingDepth_);
    // Iterates a copy because sinks may add or remove sinks while they are called. The check
    // against the live list skips sinks removed meanwhile, and sinks added meanwhile wait for the
    // next fire.
    const std::vector<Sink*> snapshot = sinks;
    for (Sink* sink : snapshot) {
        if (std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) continue;
        try {
            sink->eventFired(argument);
        } catch (const qiro::Exception& error) {
            qiro::debugOutput(L"Events: a sink of \"" + qiro::widen(eventName) + L"\" failed: " + error.getMessage());
        } catch (...) {
            qiro::debugOutput(L"Events: a sink of \"" + qiro::widen(eventName) + L"\" failed");
        }
    }
}

// The template is defined only in this file, so both sink kinds the events use are instantiated
// here.
template void EventService::callSinks(const std::string&, const std::vector<events::EventSink*>&, void* const&);
template void EventService::callSinks(const std::string&, const std::vector<events::StringEventSink*>&,
                                      const std::wstring&);

void runUntil(EventService& service, ManualClock& clock, Milliseconds time)
{
    // A sink that fires its own event again without delay would keep this loop at one time.
    int steps = 0;
    // The cap of 100000 steps ends the loop when an entry keeps falling due at one time; the clock
    // is never set backwards.
    for (auto next = service.nextDue(); next && *next <= time && steps < 100000; next = service.nextDue(), ++steps) {
        clock.set(std::max(*next, clock.now()));
        service.runDue();
    }
    // Ends at `time` even when nothing was due, or stays at a later clock time, and delivers
    // whatever is due there.
    clock.set(std::max(time, clock.now()));
    service.runDue();
}

} // namespace eventservice
