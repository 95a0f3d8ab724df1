/*
 * Keeps the last paint time and a running total in milliseconds, and turns them into three lines
 * of text.
 */
#include "qiro/PaintStatistics.h"

#include <sstream>

void PaintStatistics::Record(std::int64_t ticks, std::uint64_t frequency)
{
    const std::uint64_t elapsed = ticks < 0 ? 0 : static_cast<std::uint64_t>(ticks);
    // 30000 ticks at 10000000 per second give 3 ms. Negative ticks count as 0, and a zero
    // frequency gives 0 ms.
    const double ms = frequency == 0 ? 0.0 : static_cast<double>(elapsed) * 1000.0 / static_cast<double>(frequency);
    current = ms;
    ++count;
    sum += ms;
}

std::array<std::wstring, 3> PaintStatistics::Lines() const
{
    std::wostringstream currentLine;
    currentLine << L"Curr: " << current << L"ms";
    std::wostringstream averageLine;
    averageLine << L"Avg: " << (count == 0 ? 0.0 : sum / count) << L"ms";
    std::wostringstream countLine;
    countLine << L"Count: " << count;
    return {currentLine.str(), averageLine.str(), countLine.str()};
}
