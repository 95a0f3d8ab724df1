/*
 * Keeps entries in a map ordered by due time and then by a counter that grows with each insertion.
 * The first entry is therefore the earliest, and equal times keep the order they were added.
 * Periodic entries are reinserted after each delivery.
 */
#include "eventservice/Schedule.h"

#include <algorithm>

namespace eventservice {

void Schedule::insert(Milliseconds due, const Entry& entry) { entries_.emplace(Key{due, added_++}, entry); }

void Schedule::addDelayed(Scheduled* target, void* parameter, Milliseconds due)
{
    insert(due, Entry{target, parameter, 0});
}

void Schedule::addPeriodic(Scheduled* target, Milliseconds period, Milliseconds now)
{
    // A period of 0 would mark the entry as once, so periods are at least 1.
    period = std::max<Milliseconds>(period, 1);
    insert(now + period, Entry{target, nullptr, period});
}

std::vector<Schedule::Due> Schedule::takeDue(Milliseconds now)
{
    std::vector<Due> due;
    std::vector<std::pair<Milliseconds, Entry>> again;
    while (!entries_.empty() && entries_.begin()->first.first <= now) {
        const auto first = entries_.begin();
        const Milliseconds time = first->first.first;
        const Entry entry = first->second;
        entries_.erase(first);
        due.push_back(Due{entry.target, entry.parameter});
        // Example: period 100, due 150, now 420: (420 - 150) / 100 + 1 = 3, so it is due again at
        // 450, the first multiple after now, and is delivered once for this call.
        if (entry.period != 0) again.emplace_back(time + ((now - time) / entry.period + 1) * entry.period, entry);
    }
    // Added after the loop, so a period shorter than the lateness cannot be taken twice.
    for (const auto& [time, entry] : again) insert(time, entry);
    return due;
}

std::optional<Milliseconds> Schedule::nextDue() const
{
    if (entries_.empty()) return std::nullopt;
    return entries_.begin()->first.first;
}

} // namespace eventservice
