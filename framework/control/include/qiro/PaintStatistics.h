#pragma once

// The figures of the paint timing overlay and the three lines it shows. Pure, so the
// arithmetic and the text can be tested without a clock or a device context.

#include <array>
#include <cstdint>
#include <string>

struct PaintStatistics {
    double current = 0; // last timed paint, ms
    double sum = 0;     // all timed paints, ms
    std::uint32_t count = 0;

    // Records one paint of `ticks` counter ticks at `frequency` ticks per second. A negative
    // tick count (a counter read cheaper than the measured overhead) counts as 0.
    void Record(std::int64_t ticks, std::uint64_t frequency);

    // "Curr: <current>ms", "Avg: <sum / count>ms", "Count: <count>", numbers in the default
    // stream format (six significant digits).
    std::array<std::wstring, 3> Lines() const;
};
