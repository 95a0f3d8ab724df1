#pragma once

// The value maths of the segment meters: where segment j of a bar lies, which colour it shows
// for a level, which gain-reduction segments are lit and where a held peak is shown. Levels
// arrive counted in segments. Pure.

#include "qiro/drawing/Box.h"

#include <optional>

namespace qiro::meters {

using qiro::drawing::Box;

// A bar's segments: segment j of a bar standing on base row y at x is
// (x, y - j * pitch - height, x + width, y - j * pitch); the gain-reduction strip hangs from its
// top row instead, segment k at (x, top + k * pitch, x + width, top + k * pitch + height).
struct BarGeometry {
    int pitch = 3;
    int segmentHeight = 2;
    int width = 9;
};

Box SegmentBox(int x, int baseRow, const BarGeometry& bar, int j);
Box GainReductionBox(int x, int topRow, const BarGeometry& bar, int k);

// The gain-reduction strip has nine segments.
constexpr int kGainReductionSegments = 9;

// How many segments light green and how many can light at all (the segments above the green
// ones light yellow).
struct LightRule {
    int greenCount = 13;
    int cap = 19;
};

enum class SegmentLight { Unlit, Green, Yellow };

// Segment j for level L: green below min(L, green count), yellow below min(L, cap), else unlit.
SegmentLight SegmentColour(int level, int j, const LightRule& rule);
// The colour segment j shows when it is lit: green below the green count, yellow above.
SegmentLight LitColour(int j, const LightRule& rule);
// Gain-reduction segment k is lit for a reduction G above k.
bool GainReductionLit(int reduction, int k);

// The mix meter's held peak: shown when it is above 0 and above the level, on segment
// min(peak, 19) - 1.
std::optional<int> MixMeterPeakSegment(int peak, int level);
// The two-row meter's held peak: shown when it is above 0 and above the level, on segment
// min(peak, 19); 19 and up is the overload place above the bar.
std::optional<int> TwoRowPeakSegment(int peak, int level);

} // namespace qiro::meters
