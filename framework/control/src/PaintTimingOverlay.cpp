/*
 * Times one paint with the Stopwatch between Start and Stop, records the result in the statistics,
 * and writes the three statistics lines in the top-left corner of the DC.
 */
#include "qiro/PaintTimingOverlay.h"

namespace {
std::uint64_t CounterFrequency()
{
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    // A failed or non-positive query gives 1 rather than 0 as the frequency.
    return frequency.QuadPart > 0 ? static_cast<std::uint64_t>(frequency.QuadPart) : 1;
}
} // namespace

PaintTimingOverlay::PaintTimingOverlay()
    : frequency(CounterFrequency()),
      font(CreateFontW(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH, L"Arial"))
{
}

void PaintTimingOverlay::Start() { stopwatch.Start(); }

void PaintTimingOverlay::Stop() { statistics.Record(stopwatch.ElapsedTicks(), frequency); }

void PaintTimingOverlay::DrawStatistics(HDC dc)
{
    // The font goes back before the overlay (and its font) can be deleted; mode and colours stay.
    qiro::SelectionGuard selected(dc, font.get());
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(0xFF, 0xCD, 0x9B));
    SetTextColor(dc, RGB(0, 0, 0));
    const auto lines = statistics.Lines();
    // The lines sit at x 5 and are 10 pixels apart, so the 12-pixel font fits.
    const int tops[] = {5, 15, 25};
    for (size_t i = 0; i < lines.size(); ++i) {
        TextOutW(dc, 5, tops[i], lines[i].c_str(), static_cast<int>(lines[i].size()));
    }
}
