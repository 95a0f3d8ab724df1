// The event service over a manual clock: collections, immediate, delayed and periodic firing,
// and sinks that change the sink list or fail while they are called.

#include "eventservice/EventService.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using eventservice::EventService;
using eventservice::ManualClock;

// Records every call as (sink name, parameter) and may run an action inside the call.
struct Calls {
    // Shared by all sinks of a test, so the order of calls across sinks is recorded.
    std::vector<std::pair<std::string, void*>> list;
};

class RecordingSink : public events::EventSink {
public:
    RecordingSink(Calls& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
    void eventFired(void* parameter) override
    {
        calls_.list.emplace_back(name_, parameter);
        // The action runs inside the sink call, so tests can change the sink list, refire or throw
        // while callSinks iterates.
        if (action) action();
    }
    std::function<void()> action;

private:
    Calls& calls_;
    std::string name_;
};

using CallList = std::vector<std::pair<std::string, void*>>;

class EventServiceTest : public testing::Test {
protected:
    ManualClock clock;
    // Declared after the clock, so the clock exists before the service that keeps a reference to
    // it.
    EventService service{clock};
    Calls calls;
};

TEST_F(EventServiceTest, CollectionsFindCreateAndKeepEvents)
{
    auto* periodic = service.getPeriodicEvents();
    // The service creates this periodic event itself when it is constructed.
    EXPECT_TRUE(periodic->contains("2500ms"));
    ASSERT_NE(periodic->get("2500ms"), nullptr);
    EXPECT_EQ(periodic->get("2500ms")->getName(), "2500ms");

    auto* plain = service.getEvents();
    EXPECT_FALSE(plain->contains("SignalingTimeoutEvent"));
    EXPECT_EQ(plain->get("SignalingTimeoutEvent"), nullptr);
    events::Event* created = plain->createEvent("SignalingTimeoutEvent");
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(plain->contains("SignalingTimeoutEvent"));
    EXPECT_EQ(plain->get("SignalingTimeoutEvent"), created);
    // Creating an existing name returns the same event rather than a new one.
    EXPECT_EQ(plain->createEvent("SignalingTimeoutEvent"), created);
    // The collections are separate name spaces.
    EXPECT_FALSE(plain->contains("2500ms"));
    EXPECT_FALSE(service.getStringEvents()->contains("SignalingTimeoutEvent"));
    EXPECT_EQ(service.getStringEvents()->get("MacroRun"), nullptr);
}

TEST_F(EventServiceTest, FireCallsEachSinkOnceInTheOrderAdded)
{
    RecordingSink first(calls, "first"), second(calls, "second");
    events::Event* event = service.getEvents()->createEvent("MacroStopRecording");
    event->addEventSink(&first);
    event->addEventSink(&second);
    // The duplicate add is ignored and removing null does nothing, so each fire calls first and
    // then second, once each.
    event->addEventSink(&first);
    event->removeEventSink(nullptr);
    int parameter = 0;
    event->fire(&parameter);
    event->fire(nullptr);
    EXPECT_EQ(calls.list, (CallList{{"first", &parameter}, {"second", &parameter}, {"first", nullptr}, {"second", nullptr}}));

    event->removeEventSink(&first);
    calls.list.clear();
    event->fire(nullptr);
    EXPECT_EQ(calls.list, (CallList{{"second", nullptr}}));
}

// Times are relative to the clock when the row starts.
struct DelayCase {
    long delay;
    eventservice::Milliseconds stillQuietAt; // nothing delivered at this time (when below due)
    eventservice::Milliseconds due;
};

TEST_F(EventServiceTest, FireDelayedCallsTheSinksOnceWithTheParameterWhenDue)
{
    // For the delays 0 and -5 the quiet time equals the due time, so the quiet check is skipped;
    // -5 is clamped to 0.
    const DelayCase cases[] = {{250, 249, 250}, {0, 0, 0}, {-5, 0, 0}, {1, 0, 1}};
    RecordingSink sink(calls, "port");
    events::Event* event = service.getEvents()->createEvent("SignalingTimeoutEvent");
    event->addEventSink(&sink);
    for (const auto& row : cases) {
        calls.list.clear();
        const eventservice::Milliseconds start = clock.now();
        event->fireDelayed(&sink, row.delay);
        // Even a zero delay is only scheduled; delivery waits for runDue.
        EXPECT_TRUE(calls.list.empty()) << "delay " << row.delay << ": delivered inside fireDelayed";
        if (row.stillQuietAt < row.due) {
            clock.set(start + row.stillQuietAt);
            service.runDue();
            EXPECT_TRUE(calls.list.empty()) << "delay " << row.delay;
        }
        clock.set(start + row.due);
        service.runDue();
        // A later runDue must not deliver the entry again, so the list holds exactly one call.
        clock.set(start + row.due + 10000);
        service.runDue();
        // The parameter given to fireDelayed arrives unchanged.
        EXPECT_EQ(calls.list, (CallList{{"port", &sink}})) << "delay " << row.delay;
    }
}

TEST_F(EventServiceTest, DelayedFiringReachesOnlyTheSinksAddedWhenDue)
{
    RecordingSink gone(calls, "gone"), late(calls, "late");
    events::Event* event = service.getEvents()->createEvent("SignalingTimeoutEvent");
    event->addEventSink(&gone);
    event->fireDelayed(nullptr, 100);
    // Sinks are read at delivery, not when fireDelayed was called, so only the sink added
    // afterwards is reached.
    event->removeEventSink(&gone);
    event->addEventSink(&late);
    eventservice::runUntil(service, clock, 100);
    EXPECT_EQ(calls.list, (CallList{{"late", nullptr}}));
}

TEST_F(EventServiceTest, PeriodicEventsFireEveryPeriodAsTheClockAdvances)
{
    RecordingSink tick(calls, "tick"), scroll(calls, "scroll");
    service.getPeriodicEvents()->get("2500ms")->addEventSink(&tick);
    // Created at 50, so the new event's ticks fall at 150, 250 and so on.
    clock.set(50);
    events::Event* update = service.getPeriodicEvents()->createEvent("AutoScroll::Update", 100);
    update->addEventSink(&scroll);
    // The existing name returns the same event, and the period of 5 is ignored.
    EXPECT_EQ(service.getPeriodicEvents()->createEvent("AutoScroll::Update", 5), update);

    eventservice::runUntil(service, clock, 2499);
    // The first 2500 ms tick is due at 2500, so none has come by 2499.
    EXPECT_EQ(std::count(calls.list.begin(), calls.list.end(), std::make_pair(std::string("tick"), (void*)nullptr)), 0);
    eventservice::runUntil(service, clock, 7550);
    // Ticks at 2500, 5000 and 7500 make three by 7550.
    EXPECT_EQ(std::count(calls.list.begin(), calls.list.end(), std::make_pair(std::string("tick"), (void*)nullptr)), 3);
    // Every 100 ms from its creation at 50: 150, 250, ..., 7550 (the period of 5 was ignored).
    EXPECT_EQ(std::count(calls.list.begin(), calls.list.end(), std::make_pair(std::string("scroll"), (void*)nullptr)), 75);
}

TEST_F(EventServiceTest, SinksMayRemoveSinksAndFailWhileCalled)
{
    RecordingSink first(calls, "first"), second(calls, "second"), third(calls, "third");
    events::Event* event = service.getEvents()->createEvent("E");
    for (auto* sink : {&first, &second, &third}) event->addEventSink(sink);

    // first removes second before it is reached, so second is skipped; third removes itself only
    // during its own call, after it was recorded.
    first.action = [&] { event->removeEventSink(&second); };
    third.action = [&] { event->removeEventSink(&third); };
    event->fire(nullptr);
    EXPECT_EQ(calls.list, (CallList{{"first", nullptr}, {"third", nullptr}}));

    calls.list.clear();
    // first records the call and then throws; callSinks catches the exception and still calls
    // second.
    first.action = [] { throw std::runtime_error("sink failure"); };
    event->addEventSink(&second);
    event->fire(nullptr);
    EXPECT_EQ(calls.list, (CallList{{"first", nullptr}, {"second", nullptr}}));
}

TEST_F(EventServiceTest, RefiringFromInsideASinkIsCutOff)
{
    RecordingSink echo(calls, "echo");
    events::Event* event = service.getEvents()->createEvent("Echo");
    event->addEventSink(&echo);
    // Each call refires the event, and the fire at depth 16 is dropped, so echo is recorded
    // exactly maximumFiringDepth times.
    echo.action = [&] { event->fire(nullptr); };
    event->fire(nullptr);
    EXPECT_EQ(calls.list.size(), static_cast<std::size_t>(EventService::maximumFiringDepth));
}

class TextSink : public events::StringEventSink {
public:
    void eventFired(const std::wstring& text) override { texts.push_back(text); }
    std::vector<std::wstring> texts;
};

TEST_F(EventServiceTest, StringEventsPassTheirText)
{
    TextSink sink;
    events::StringEvent* run = service.getStringEvents()->createEvent("MacroRun");
    EXPECT_EQ(service.getStringEvents()->get("MacroRun"), run);
    EXPECT_EQ(run->getName(), "MacroRun");
    run->addEventSink(&sink);
    run->fire(L"Default");
    run->removeEventSink(&sink);
    // After removal this fire reaches no sink, so only the first text is recorded.
    run->fire(L"Other");
    EXPECT_EQ(sink.texts, (std::vector<std::wstring>{L"Default"}));
}

} // namespace
