#pragma once

// The value maths of the parametric EQ curve: band and shelf responses, the mapping of a level
// to a pixel row, the stroke rule, the cut-bar positions and the clamps that keep every number
// that becomes a pixel finite and in range. Pure.

#include "qiro/drawing/Box.h"

#include <optional>
#include <vector>

namespace qiro::eqcurve {

using qiro::drawing::Box;

// A = 10^(|gain| / 20).
double LinearGain(double gainDb);
// The shelves' L = 10^(range / 20).
double ShelfSlope(double rangeDb);

// The band responses in dB at frequency f with a = LinearGain(gain); the sign follows the gain
// (0 counts as positive). A band whose response cannot be computed (frequency or Q 0, a value
// that is not finite) gives 0 dB.
double BellResponseDb(double f, double f0, double q, double gainDb, double a);
double LowShelfResponseDb(double f, double f0, double slope, double gainDb, double a);
double HiShelfResponseDb(double f, double f0, double slope, double gainDb, double a);

// The frequency of band `index` before any value arrives: 10^(2 + index * d), d = 1 for up to
// four bands and 0.5 for more.
double DefaultBandFrequency(int index, int bandCount);

// Both bounds finite and above 0: the logarithmic axis can be formed (equal bounds give a
// curve at one frequency).
bool FrequencyRangeUsable(double fmin, double fmax);

// The frequency of curve point k of n between fmin and fmax on a logarithmic axis.
double CurveFrequency(int k, int n, double fmin, double fmax);

// Curve points for an Initialise width: the width, at least 55.
int CurvePointCount(int width);
// Bells between the first and the last band: 0 to 4 (the control has curves for six bands).
int ClampBellCount(int bellCount);
// Pixels between strokes: 1 to the plot width (0 or less would never advance).
int ClampStrokePitch(int pitch, int plotWidth);

// The plot of a control of that size: 10 px in from the left and right, 8 from top and bottom.
Box PlotBox(int width, int height);
// The row of the 0 dB line.
int MidRow(const Box& plot);
// The row of a level in the plot: top + h/2 - trunc(h * dB / (2 * range)), clamped to
// top - 1 .. bottom. A range of 0 sends every level but 0 dB to an edge; NaN counts as 0 dB.
int DbToY(double db, const Box& plot, double rangeDb);

// One response stroke: a vertical line at x from row `from` to the 0 dB row `to` (end point
// excluded, as GDI draws lines).
struct Stroke {
    int x = 0;
    int from = 0;
    int to = 0;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

// The strokes of one curve across the plot: at most one per pixel column, every pitch-th
// column, only where the level differs from 0 dB by at least 0.2 dB. Fewer than three points
// give none.
std::vector<Stroke> CurveStrokes(const std::vector<double>& curve, const Box& plot, double rangeDb, int pitch);

// One horizontal run of pixels: row y, columns left to right, both included.
struct RowRun {
    int y = 0;
    int left = 0;
    int right = 0;
    friend bool operator==(const RowRun&, const RowRun&) = default;
};

// The pixels the strokes paint (each stroke as GDI draws a line: its end row left out) as
// horizontal runs; a smooth curve has far fewer runs than strokes. Nothing when the strokes do
// not stand in increasing columns.
std::optional<std::vector<RowRun>> StrokesAsRowRuns(const std::vector<Stroke>& strokes);

// How far into the bar area of width barWidth a cut frequency lies on the logarithmic axis
// from fmin to fmax, clamped to 0 .. barWidth. A cut of 0 Hz or less lies at 0; when the axis
// cannot be formed (a bound of 0 or less, equal bounds) the low cut lies at 0 and the high cut
// at barWidth, so neither bar covers the plot.
int LowCutOffset(double lowCut, double fmin, double fmax, int barWidth);
int HighCutOffset(double highCut, double fmin, double fmax, int barWidth);

} // namespace qiro::eqcurve
