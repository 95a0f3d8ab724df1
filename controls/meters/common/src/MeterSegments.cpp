/*
 * The segment and gain-reduction boxes step by the bar's pitch from a base row, upwards or
 * downwards. The colour and peak functions compare a segment index with a level clipped to the
 * rule's counts.
 */
#include "qiro/meters/MeterSegments.h"

#include <algorithm>

namespace qiro::meters {

Box SegmentBox(int x, int baseRow, const BarGeometry& bar, int j)
{
    // Example: base row 74, pitch 3, j 18 gives bottom 20 and box (x, 18, x + width, 20).
    const int bottom = baseRow - j * bar.pitch;
    return Box{x, bottom - bar.segmentHeight, x + bar.width, bottom};
}

Box GainReductionBox(int x, int topRow, const BarGeometry& bar, int k)
{
    const int top = topRow + k * bar.pitch;
    return Box{x, top, x + bar.width, top + bar.segmentHeight};
}

SegmentLight SegmentColour(int level, int j, const LightRule& rule)
{
    if (j < std::min(level, rule.greenCount)) return SegmentLight::Green;
    if (j < std::min(level, rule.cap)) return SegmentLight::Yellow;
    return SegmentLight::Unlit;
}

SegmentLight LitColour(int j, const LightRule& rule)
{
    return j < rule.greenCount ? SegmentLight::Green : SegmentLight::Yellow;
}

bool GainReductionLit(int reduction, int k) { return reduction > k; }

std::optional<int> MixMeterPeakSegment(int peak, int level)
{
    if (peak <= 0 || peak <= level) return std::nullopt;
    // Peak 25 gives segment 18, the bar's top; peak 1 gives segment 0.
    return std::min(peak, 19) - 1;
}

std::optional<int> TwoRowPeakSegment(int peak, int level)
{
    // A peak of 0 or less would light a segment below the bar, over the labels.
    if (peak <= 0 || peak <= level) return std::nullopt;
    // Unlike the mix meter, no 1 is taken off, so a peak of 19 or more lands on segment 19, the
    // overload place.
    return std::min(peak, 19);
}

} // namespace qiro::meters
