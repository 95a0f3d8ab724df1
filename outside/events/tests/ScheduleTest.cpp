// When delayed and periodic deliveries fall due.

#include "eventservice/Schedule.h"

#include <gtest/gtest.h>

namespace {

using eventservice::Milliseconds;
using eventservice::Schedule;

// Its deliver does nothing. Only its address matters, because the schedule hands it back as the
// target of each delivery.
struct Target : eventservice::Scheduled {
    void deliver(void*) override {}
};

// Flattens what takeDue returns into (target, parameter) pairs, so that a whole round of
// deliveries can be compared with one EXPECT_EQ.
std::vector<std::pair<eventservice::Scheduled*, void*>> taken(Schedule& schedule, Milliseconds now)
{
    std::vector<std::pair<eventservice::Scheduled*, void*>> result;
    for (const auto& due : schedule.takeDue(now)) result.emplace_back(due.target, due.parameter);
    return result;
}

TEST(Schedule, DelayedDeliveriesComeEarliestFirstThenInOrderAdded)
{
    Target a, b, c;
    int pa = 1, pb = 2, pc = 3;
    Schedule schedule;
    EXPECT_EQ(schedule.nextDue(), std::nullopt);
    schedule.addDelayed(&a, &pa, 30);
    schedule.addDelayed(&b, &pb, 10);
    schedule.addDelayed(&c, &pc, 10);
    // The earliest due time wins, not the first added: a at 30 was added before b and c at 10.
    EXPECT_EQ(schedule.nextDue(), 10u);

    EXPECT_TRUE(taken(schedule, 9).empty());
    using Taken = std::vector<std::pair<eventservice::Scheduled*, void*>>;
    // The tie at 10 comes out in the order added, b before c, and both leave the schedule.
    EXPECT_EQ(taken(schedule, 10), (Taken{{&b, &pb}, {&c, &pc}}));
    EXPECT_EQ(schedule.nextDue(), 30u);
    // A clock far past the due time still gives a only once, and after that nothing is left.
    EXPECT_EQ(taken(schedule, 1000), (Taken{{&a, &pa}}));
    EXPECT_TRUE(taken(schedule, 2000).empty());
    EXPECT_EQ(schedule.nextDue(), std::nullopt);
}

struct PeriodicCase {
    Milliseconds period;
    Milliseconds start;
    Milliseconds takenAt;
    std::size_t deliveries;
    Milliseconds nextDue;
};

TEST(Schedule, PeriodicDeliveriesKeepTheirPhaseAndAreNotRepeatedWhenLate)
{
    // Each row adds one periodic target at `start`, takes once at `takenAt` and checks the count
    // and the next due time. For example, period 1 from 10 taken at 10 is not yet due and falls
    // due at 11.
    const PeriodicCase cases[] = {
        {100, 0, 99, 0, 100},      // not yet
        {100, 0, 100, 1, 200},     // on time
        {100, 0, 350, 1, 400},     // three periods late: once, next on the old phase
        {2500, 40, 2540, 1, 5040}, // phase from the creation time
        {0, 0, 1, 1, 2},           // a period of 0 counts as 1
        {1, 10, 10, 0, 11},
    };
    for (const auto& row : cases) {
        Target target;
        Schedule schedule;
        schedule.addPeriodic(&target, row.period, row.start);
        const auto due = schedule.takeDue(row.takenAt);
        EXPECT_EQ(due.size(), row.deliveries) << "row " << (&row - cases);
        // Periodic deliveries carry no parameter.
        for (const auto& delivery : due) EXPECT_EQ(delivery.parameter, nullptr);
        EXPECT_EQ(schedule.nextDue(), row.nextDue) << "row " << (&row - cases);
    }
}

} // namespace
