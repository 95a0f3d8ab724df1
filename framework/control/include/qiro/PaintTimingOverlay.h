#pragma once

// How long a control's Paint takes, written over the control's top-left corner while the caller
// asks for timings.

#include "qiro/Gdi.h"
#include "qiro/PaintStatistics.h"
#include "qiro/Stopwatch.h"

#include <cstdint>

#include <windows.h>

class PaintTimingOverlay {
public:
    PaintTimingOverlay();

    void Start();
    // Records the paint since Start.
    void Stop();
    // The three lines in Arial on light orange, straight into dc.
    void DrawStatistics(HDC dc);

    const PaintStatistics& Statistics() const { return statistics; }

private:
    PaintStatistics statistics;
    Stopwatch stopwatch;
    std::uint64_t frequency = 1;
    qiro::Font font;
};
