/*
 * Reads the performance counter at Start. Each later reading subtracts the start and the cost of
 * one read, measured in the constructor.
 */
#include "qiro/Stopwatch.h"

#include <windows.h>

namespace {
std::int64_t CounterNow()
{
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}
} // namespace

Stopwatch::Stopwatch() : start(CounterNow())
{
    overhead = ElapsedTicks();
}

void Stopwatch::Start() { start = CounterNow(); }

// The result can be negative for an interval shorter than that measured cost.
std::int64_t Stopwatch::ElapsedTicks() const { return CounterNow() - start - overhead; }
