#pragma once

// Timing pieces the control benchmark shares: medians of stopwatch ticks and the reference
// figure every control is measured against, one BitBlt of the same area.

#include "qiro/Control.h"
#include "qiro_testkit/Canvas.h"

#include <cstdint>
#include <vector>

namespace benchmark {

double MicrosecondsPerTick();
double Median(std::vector<std::int64_t> ticks);

// Median ticks of `runs` calls of step, each timed alone with the framework's stopwatch.
template <class Step>
double MedianTicks(int runs, Step step)
{
    std::vector<std::int64_t> ticks;
    ticks.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) ticks.push_back(step());
    return Median(std::move(ticks));
}

// One Draw of the control at width x height into dc, untimed, then the median ticks of `runs`
// Draws, each timed alone up to a GdiFlush.
double MedianDrawTicks(qiro::Control& control, HDC dc, int width, int height, int runs);

// The median of `runs` BitBlts of width x height from a memory bitmap into the canvas.
double MedianBitBltTicks(const qiro_testkit::Canvas& canvas, int width, int height, int runs);

} // namespace benchmark
