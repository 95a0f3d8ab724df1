#pragma once

// The event service of the outside plug-in "Events": named events whose sinks are called on
// the host's main thread, either at once (`fire`) or later (`fireDelayed`, periodic events).
// Every operation is called on the main thread. Collections and events belong to the service
// and stay valid until the plug-in stops; sinks are not owned.

#include "qiro/Plugin.h"

#include <string>

namespace events {

class EventSink {
public:
    // `parameter` is what `fire` or `fireDelayed` was given (not owned; may be null).
    virtual void eventFired(void* parameter) = 0;

protected:
    ~EventSink() = default;
};

class StringEventSink {
public:
    virtual void eventFired(const std::wstring& text) = 0;

protected:
    ~StringEventSink() = default;
};

class Event {
public:
    virtual const std::string& getName() const = 0;
    // A sink added twice is called once; removing a sink that is not added does nothing.
    virtual void addEventSink(EventSink* sink) = 0;
    virtual void removeEventSink(EventSink* sink) = 0;
    // Calls every sink now, in the order they were added.
    virtual void fire(void* parameter) = 0;
    // Calls every sink added at that time once, `milliseconds` from now (below 0: at once, on the
    // next turn of the message loop).
    virtual void fireDelayed(void* parameter, long milliseconds) = 0;

protected:
    ~Event() = default;
};

class StringEvent {
public:
    virtual const std::string& getName() const = 0;
    virtual void addEventSink(StringEventSink* sink) = 0;
    virtual void removeEventSink(StringEventSink* sink) = 0;
    virtual void fire(const std::wstring& text) = 0;

protected:
    ~StringEvent() = default;
};

// `get` of a name the collection does not hold returns null; `createEvent` of a name it holds
// returns the existing event.
class EventCollection {
public:
    virtual bool contains(const std::string& name) const = 0;
    virtual Event* get(const std::string& name) = 0;
    virtual Event* createEvent(const std::string& name) = 0;

protected:
    ~EventCollection() = default;
};

// Periodic events fire with a null parameter every period (milliseconds, at least 1) from
// their creation. "2500ms" exists from the start.
class PeriodicEventCollection {
public:
    virtual bool contains(const std::string& name) const = 0;
    virtual Event* get(const std::string& name) = 0;
    virtual Event* createEvent(const std::string& name, long periodMilliseconds) = 0;

protected:
    ~PeriodicEventCollection() = default;
};

class StringEventCollection {
public:
    virtual bool contains(const std::string& name) const = 0;
    virtual StringEvent* get(const std::string& name) = 0;
    virtual StringEvent* createEvent(const std::string& name) = 0;

protected:
    ~StringEventCollection() = default;
};

class Events {
public:
    virtual EventCollection* getEvents() = 0;
    virtual PeriodicEventCollection* getPeriodicEvents() = 0;
    virtual StringEventCollection* getStringEvents() = 0;

protected:
    ~Events() = default;
};

using QiroEvents = qiro::ServicePlugin<Events>;

} // namespace events
