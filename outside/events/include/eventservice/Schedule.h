#pragma once

// When delayed and periodic events are due: pure bookkeeping over a millisecond clock, free of
// any window or timer, so the order and timing of deliveries can be tested as tables.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace eventservice {

using Milliseconds = std::uint64_t;

// What a schedule entry delivers to.
class Scheduled {
public:
    virtual void deliver(void* parameter) = 0;

protected:
    ~Scheduled() = default;
};

class Schedule {
public:
    struct Due {
        Scheduled* target;
        void* parameter;
    };

    // Once, at `due`.
    void addDelayed(Scheduled* target, void* parameter, Milliseconds due);
    // Every `period` (at least 1) from `now`: first at now + period.
    void addPeriodic(Scheduled* target, Milliseconds period, Milliseconds now);

    // Removes and returns every delivery due at `now`, earliest first and, at equal times, in the
    // order they were added. A periodic entry is due once per call however many periods passed
    // (a late tick is not repeated) and is then due again at the next multiple of its period
    // after `now`, so it keeps its phase.
    std::vector<Due> takeDue(Milliseconds now);

    // The earliest time anything is due; none when the schedule is empty.
    std::optional<Milliseconds> nextDue() const;

private:
    struct Entry {
        Scheduled* target;
        void* parameter;
        Milliseconds period; // 0: once
    };
    using Key = std::pair<Milliseconds, std::uint64_t>; // due time, order of adding

    void insert(Milliseconds due, const Entry& entry);

    std::map<Key, Entry> entries_;
    std::uint64_t added_ = 0;
};

} // namespace eventservice
