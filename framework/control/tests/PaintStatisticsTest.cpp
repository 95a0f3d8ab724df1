/*
 * Tests PaintStatistics. Record(ticks, frequency) converts elapsed ticks to milliseconds and keeps
 * the latest value, a running sum and a count. Lines() formats these as the current value, the
 * average and the count, using six significant digits and no trailing zeros.
 */
#include "qiro/PaintStatistics.h"

#include <gtest/gtest.h>

namespace {

// With 10,000,000 ticks per second, 10,000 ticks make 1 ms.
constexpr std::uint64_t kFrequency = 10'000'000; // ticks per second

TEST(PaintStatistics, RecordsCurrentSumAndCount)
{
    PaintStatistics statistics;
    statistics.Record(30'000, kFrequency); // 3 ms
    EXPECT_DOUBLE_EQ(statistics.current, 3.0);
    EXPECT_DOUBLE_EQ(statistics.sum, 3.0);
    EXPECT_EQ(statistics.count, 1u);
    statistics.Record(10'000, kFrequency); // 1 ms
    EXPECT_DOUBLE_EQ(statistics.current, 1.0);
    const auto lines = statistics.Lines();
    EXPECT_EQ(lines[0], L"Curr: 1ms");
    // The average is the sum over the count: (3 + 1) / 2 = 2.
    EXPECT_EQ(lines[1], L"Avg: 2ms");
    EXPECT_EQ(lines[2], L"Count: 2");
}

TEST(PaintStatistics, LinesUseSixSignificantDigits)
{
    struct Case {
        std::int64_t ticks;
        const wchar_t* current;
    } cases[] = {
        {12'345'67, L"Curr: 123.457ms"}, {12'345, L"Curr: 1.2345ms"}, {25'000, L"Curr: 2.5ms"}, {0, L"Curr: 0ms"},
    };
    for (const auto& c : cases) {
        PaintStatistics statistics;
        statistics.Record(c.ticks, kFrequency);
        EXPECT_EQ(statistics.Lines()[0], c.current);
    }
    PaintStatistics statistics;
    // At 10⁹ ticks per second the same tick count is 1.234567 ms, which rounds to 1.23457.
    statistics.Record(12'345'67, 1'000'000'000); // 1.234567 ms
    EXPECT_EQ(statistics.Lines()[0], L"Curr: 1.23457ms");
}

TEST(PaintStatistics, NegativeElapsedTicksCountAsZero)
{
    PaintStatistics statistics;
    // A negative interval is stored as 0 ms but still counted as a paint.
    statistics.Record(-5, kFrequency);
    EXPECT_EQ(statistics.current, 0.0);
    EXPECT_EQ(statistics.Lines()[0], L"Curr: 0ms");
    EXPECT_EQ(statistics.count, 1u);
}

} // namespace
