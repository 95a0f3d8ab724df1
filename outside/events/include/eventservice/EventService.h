#pragma once

// The "Events" service without any window: events, their collections and the schedule of
// delayed and periodic deliveries over an injected clock. The plug-in drives `runDue` from a
// timer; tests drive it with a ManualClock (see `runUntil`).

#include "events/Events.h"
#include "eventservice/Clock.h"
#include "eventservice/Schedule.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eventservice {

class EventService;

class EventImpl final : public events::Event, public Scheduled {
public:
    EventImpl(EventService& service, std::string name) : service_(service), name_(std::move(name)) {}

    const std::string& getName() const override { return name_; }
    void addEventSink(events::EventSink* sink) override;
    void removeEventSink(events::EventSink* sink) override;
    void fire(void* parameter) override;
    void fireDelayed(void* parameter, long milliseconds) override;
    void deliver(void* parameter) override { fire(parameter); }

private:
    EventService& service_;
    std::string name_;
    std::vector<events::EventSink*> sinks_;
};

class StringEventImpl final : public events::StringEvent {
public:
    StringEventImpl(EventService& service, std::string name) : service_(service), name_(std::move(name)) {}

    const std::string& getName() const override { return name_; }
    void addEventSink(events::StringEventSink* sink) override;
    void removeEventSink(events::StringEventSink* sink) override;
    void fire(const std::wstring& text) override;

private:
    EventService& service_;
    std::string name_;
    std::vector<events::StringEventSink*> sinks_;
};

// What the three collections share: events by name, owned, found with `contains` and `get`.
template <class Interface, class EventType>
class NamedEvents : public Interface {
public:
    explicit NamedEvents(EventService& service) : service_(service) {}
    bool contains(const std::string& name) const override { return events_.count(name) != 0; }
    EventType* get(const std::string& name) override
    {
        const auto found = events_.find(name);
        return found == events_.end() ? nullptr : found->second.get();
    }

protected:
    // The event of that name; `created` tells whether it was made now.
    EventType* obtain(const std::string& name, bool& created)
    {
        auto& event = events_[name];
        created = !event;
        if (created) event = std::make_unique<EventType>(service_, name);
        return event.get();
    }

    EventService& service_;

private:
    std::map<std::string, std::unique_ptr<EventType>> events_;
};

class EventCollectionImpl final : public NamedEvents<events::EventCollection, EventImpl> {
public:
    using NamedEvents::NamedEvents;
    events::Event* createEvent(const std::string& name) override;
};

class PeriodicEventCollectionImpl final : public NamedEvents<events::PeriodicEventCollection, EventImpl> {
public:
    using NamedEvents::NamedEvents;
    events::Event* createEvent(const std::string& name, long periodMilliseconds) override;
};

class StringEventCollectionImpl final : public NamedEvents<events::StringEventCollection, StringEventImpl> {
public:
    using NamedEvents::NamedEvents;
    events::StringEvent* createEvent(const std::string& name) override;
};

class EventService final : public events::Events {
public:
    // Nested firing deeper than this (a sink firing its own event again and again) is cut off.
    static constexpr int maximumFiringDepth = 16;

    explicit EventService(const Clock& clock);
    EventService(const EventService&) = delete;
    EventService& operator=(const EventService&) = delete;

    events::EventCollection* getEvents() override { return &events_; }
    events::PeriodicEventCollection* getPeriodicEvents() override { return &periodicEvents_; }
    events::StringEventCollection* getStringEvents() override { return &stringEvents_; }

    // Delivers everything due by the clock's time.
    void runDue();
    std::optional<Milliseconds> nextDue() const { return schedule_.nextDue(); }
    // Called after the schedule gained an entry (the plug-in re-arms its timer).
    void setScheduleChanged(std::function<void()> changed) { scheduleChanged_ = std::move(changed); }

    // Used by the events: the clock, the schedule, and guarded calls into sinks.
    Milliseconds now() const { return clock_.now(); }
    void addDelayed(Scheduled* target, void* parameter, Milliseconds due);
    void addPeriodic(Scheduled* target, Milliseconds period);
    template <class Sink, class Argument>
    void callSinks(const std::string& eventName, const std::vector<Sink*>& sinks, const Argument& argument);

private:
    void notifyScheduleChanged();

    const Clock& clock_;
    Schedule schedule_;
    std::function<void()> scheduleChanged_;
    int firingDepth_ = 0;
    EventCollectionImpl events_{*this};
    PeriodicEventCollectionImpl periodicEvents_{*this};
    StringEventCollectionImpl stringEvents_{*this};
};

// For tests: moves the manual clock to `time`, stopping at every time something falls due on
// the way and delivering it there, as the real timer would.
void runUntil(EventService& service, ManualClock& clock, Milliseconds time);

} // namespace eventservice
