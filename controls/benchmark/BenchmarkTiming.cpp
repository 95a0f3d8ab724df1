/*
 * Turns stopwatch ticks into figures: the tick length in microseconds, the median of a set of
 * samples, and two timed loops built on MedianTicks. One loop times a control's Draw and the other
 * a plain BitBlt used as the reference. Each timed step ends with GdiFlush, so batched GDI work
 * counts in its own sample.
 */
#include "BenchmarkTiming.h"

#include "qiro/Gdi.h"
#include "qiro/Stopwatch.h"

#include <algorithm>

#include <windows.h>

namespace benchmark {

double MicrosecondsPerTick()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    // A counter frequency of 10,000,000 per second gives 1e6 / 1e7 = 0.1 us per tick.
    return 1e6 / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<std::int64_t> ticks)
{
    // Taking the vector by value lets it sort its own copy. An even count gives the mean of the
    // middle two: {4, 1, 3, 2} sorts to {1, 2, 3, 4} and gives 2.5.
    if (ticks.empty()) return 0;
    std::sort(ticks.begin(), ticks.end());
    const size_t middle = ticks.size() / 2;
    return ticks.size() % 2 == 1 ? static_cast<double>(ticks[middle])
                                 : (static_cast<double>(ticks[middle - 1]) + static_cast<double>(ticks[middle])) / 2;
}

double MedianDrawTicks(qiro::Control& control, HDC dc, int width, int height, int runs)
{
    control.Draw(dc, width, height, false);
    return MedianTicks(runs, [&] {
        Stopwatch stopwatch;
        control.Draw(dc, width, height, false);
        GdiFlush();
        return stopwatch.ElapsedTicks();
    });
}

double MedianBitBltTicks(const qiro_testkit::Canvas& canvas, int width, int height, int runs)
{
    qiro::MemoryDeviceContext source(canvas.dc());
    const qiro::Bitmap bitmap(CreateCompatibleBitmap(canvas.dc(), width, height));
    const qiro::SelectionGuard select(source.get(), bitmap.get());
    return MedianTicks(runs, [&] {
        Stopwatch stopwatch;
        BitBlt(canvas.dc(), 0, 0, width, height, source.get(), 0, 0, SRCCOPY);
        GdiFlush();
        return stopwatch.ElapsedTicks();
    });
}

} // namespace benchmark
