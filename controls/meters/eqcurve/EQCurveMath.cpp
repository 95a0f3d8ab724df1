/*
 * Gives the numbers behind the EQ curve: band and shelf responses in dB, the log frequency axis,
 * the rows of the plot, and the conversion of a curve into vertical strokes and then into
 * horizontal pixel runs. Each response passes through FiniteOrZero, and each double that becomes a
 * pixel passes through ClampToInt or std::clamp. CurveStrokes produces strokes in increasing
 * columns, which is the order StrokesAsRowRuns requires.
 */
#include "EQCurveMath.h"

#include "qiro/drawing/ClampToInt.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qiro::eqcurve {

using qiro::drawing::ClampToInt;

namespace {

// A NaN or infinite response draws as 0 dB rather than reaching the row mapping.
double FiniteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

// The magnitude comes from a = 10^(|gain|/20) >= 1, so it is never negative. A cut is drawn by
// flipping the sign of the matching boost.
double Signed(double gainDb, double magnitude) { return gainDb >= 0 ? magnitude : -magnitude; }

// 10 * s * log10((c^2 + A^2) / (c^2 + 1)): the shelves' common form.
double ShelfDb(double c, double gainDb, double a)
{
    const double c2 = c * c;
    return FiniteOrZero(Signed(gainDb, 10.0 * std::log10((c2 + a * a) / (c2 + 1.0))));
}

// The cut offset's share of the axis, or nothing when the axis cannot be formed.
std::optional<double> AxisShare(double cut, double fmin, double fmax)
{
    // Equal bounds would divide by log10(1) = 0. A cut at or below 0 would make log10 undefined.
    if (!FrequencyRangeUsable(fmin, fmax) || fmin == fmax || std::isnan(cut)) return std::nullopt;
    if (cut <= 0) return 0.0;
    // Example: fmin 20, fmax 20000 and cut 200 give log10(10)/log10(1000) = 1/3. A cut outside the
    // bounds gives a share below 0 or above 1, which the callers clamp.
    return std::log10(cut / fmin) / std::log10(fmax / fmin);
}

} // namespace

double LinearGain(double gainDb) { return std::pow(10.0, std::fabs(gainDb) / 20.0); }

double ShelfSlope(double rangeDb) { return std::pow(10.0, rangeDb / 20.0); }

double BellResponseDb(double f, double f0, double q, double gainDb, double a)
{
    if (f0 == 0 || q == 0) return 0.0;
    // At f = f0, e is 0 and the ratio becomes a², so the response peaks at exactly ±|gain|. The
    // early return above keeps f0 and q out of a division by zero.
    const double e = 1.0 - (f * f) / (f0 * f0);
    const double c = f / (q * f0);
    const double e2 = e * e;
    return FiniteOrZero(Signed(gainDb, 10.0 * std::log10((e2 + (a * c) * (a * c)) / (e2 + c * c))));
}

double LowShelfResponseDb(double f, double f0, double slope, double gainDb, double a)
{
    if (f0 == 0) return 0.0;
    // c grows with f, so the low shelf has its full gain at low frequencies. A range of 0 makes
    // the slope 1 and c 0, which puts full gain everywhere.
    return ShelfDb((slope - 1.0) * f / f0, gainDb, a);
}

double HiShelfResponseDb(double f, double f0, double slope, double gainDb, double a)
{
    // c = (L − 1)·f0/f shrinks as f grows, giving full gain at the top. f = 0 is returned early
    // because it would divide by zero.
    if (f0 == 0 || f == 0) return 0.0;
    return ShelfDb((slope - 1.0) * f0 / f, gainDb, a);
}

double DefaultBandFrequency(int index, int bandCount)
{
    const double step = bandCount <= 4 ? 1.0 : 0.5;
    return std::pow(10.0, 2.0 + index * step);
}

bool FrequencyRangeUsable(double fmin, double fmax)
{
    return std::isfinite(fmin) && std::isfinite(fmax) && fmin > 0 && fmax > 0;
}

double CurveFrequency(int k, int n, double fmin, double fmax)
{
    const double low = std::log10(fmin);
    // The step divides by n rather than n − 1, so point 0 is fmin and point n − 1 stays one step
    // below fmax. Example: fmin 10, fmax 10000 and n 3 give 10, 100, 1000.
    const double step = (std::log10(fmax) - low) / n;
    return std::pow(10.0, low + k * step);
}

int CurvePointCount(int width) { return std::max(width, 55); }

int ClampBellCount(int bellCount) { return std::clamp(bellCount, 0, 4); }

int ClampStrokePitch(int pitch, int plotWidth) { return std::clamp(pitch, 1, std::max(plotWidth, 1)); }

Box PlotBox(int width, int height) { return Box{10, 8, width - 10, height - 8}; }

int MidRow(const Box& plot) { return plot.top + plot.height() / 2; }

int DbToY(double db, const Box& plot, double rangeDb)
{
    const int h = plot.height();
    // Anything beyond h + 2 rows lands on the clamp anyway; clamping first keeps the int exact.
    const int offset = ClampToInt(static_cast<double>(h) * db / (2.0 * rangeDb), -std::abs(h) - 2, std::abs(h) + 2,
                                  0);
    // The upper clamp bound is raised to top − 1 when a control shorter than 16 px makes bottom <
    // top; std::clamp needs low <= high. Example: h 100, range 15 and 6 dB give offset
    // trunc(600/30) = 20, so the row is top + 30.
    return std::clamp(plot.top + h / 2 - offset, plot.top - 1, std::max(plot.bottom, plot.top - 1));
}

std::vector<Stroke> CurveStrokes(const std::vector<double>& curve, const Box& plot, double rangeDb, int pitch)
{
    std::vector<Stroke> strokes;
    const int n = static_cast<int>(curve.size());
    if (n < 3) return strokes;
    const int x0 = plot.left;
    // The long long span keeps span·i from overflowing int on wide plots.
    const long long span = plot.width();
    const int step = ClampStrokePitch(pitch, plot.width());
    const int mid = MidRow(plot);
    // next is the next column that may take a stroke. Because it advances by step after each
    // stroke, a later point landing in the same column (x equal to a column already passed) never
    // draws a second stroke.
    long long next = x0 + span / (n - 1) + 1;
    int previousRow = 0;
    for (int i = 1; i <= n - 2; ++i) {
        const long long x = x0 + span * i / n;
        const double level = curve[static_cast<size_t>(i)];
        const int y = DbToY(level, plot, rangeDb);
        const bool visible = std::fabs(level) >= 0.2;
        // A stroke is drawn only when a point lands exactly on next. Points at index 0 and n − 1
        // are never drawn.
        if (x == next && visible) {
            strokes.push_back(Stroke{static_cast<int>(x), y, mid});
            next += step;
        }
        // Columns the points skipped (a curve with fewer points than the plot has columns) get
        // the previous point's stroke.
        while (next < x) {
            if (visible) strokes.push_back(Stroke{static_cast<int>(next), previousRow, mid});
            next += step;
        }
        previousRow = y;
    }
    return strokes;
}

namespace {

// The rows a stroke paints, first to last; first > last when it paints none.
struct RowSpan {
    int first = 0;
    int last = -1;
};

RowSpan RowsOf(const Stroke& stroke)
{
    // The end row is left out in both directions: 10→14 paints 10..13 and 14→10 paints 11..14. A
    // stroke on the 0 dB row paints nothing.
    if (stroke.from < stroke.to) return RowSpan{stroke.from, stroke.to - 1};
    if (stroke.from > stroke.to) return RowSpan{stroke.to + 1, stroke.from};
    return RowSpan{};
}

// Calls visit for every row of `rows` that is not in `without`.
template <class Visit>
void ForRowsOutside(const RowSpan& rows, const RowSpan& without, Visit visit)
{
    // An empty `without` removes nothing. Otherwise the rows above it and the rows below it are
    // visited as two ranges.
    if (without.first > without.last) {
        for (int y = rows.first; y <= rows.last; ++y) visit(y);
        return;
    }
    for (int y = rows.first; y <= std::min(rows.last, without.first - 1); ++y) visit(y);
    for (int y = std::max(rows.first, without.last + 1); y <= rows.last; ++y) visit(y);
}

} // namespace

std::optional<std::vector<RowRun>> StrokesAsRowRuns(const std::vector<Stroke>& strokes)
{
    std::vector<RowRun> runs;
    // The first pass finds the lowest and highest rows painted, which size openedAt; strokes that
    // paint nothing are ignored.
    if (strokes.empty()) return runs;
    int top = 0, bottom = -1;
    for (const Stroke& stroke : strokes) {
        const RowSpan rows = RowsOf(stroke);
        if (rows.first > rows.last) continue;
        if (top > bottom) {
            top = rows.first;
            bottom = rows.last;
        }
        top = std::min(top, rows.first);
        bottom = std::max(bottom, rows.last);
    }
    if (top > bottom) return runs;
    // Where the run now open on each row began.
    std::vector<int> openedAt(static_cast<size_t>(bottom - top) + 1, 0);
    RowSpan previous;
    int previousX = 0;
    bool first = true;
    // A row that the previous stroke painted and the current one does not ends its run at
    // previousX. A row the current stroke paints that the previous did not opens at stroke.x.
    // Example: x 5 rows 10–12 then x 6 rows 11–13 give {10,5,5}, {11,5,6}, {12,5,6} and {13,6,6}.
    auto close = [&](const RowSpan& rows, const RowSpan& kept) {
        ForRowsOutside(rows, kept, [&](int y) {
            runs.push_back(RowRun{y, openedAt[static_cast<size_t>(y - top)], previousX});
        });
    };
    for (const Stroke& stroke : strokes) {
        // Runs are built column by column, so a repeated or backward column has no meaning here.
        if (!first && stroke.x <= previousX) return std::nullopt;
        const RowSpan rows = RowsOf(stroke);
        // A column between two strokes ends every run.
        if (!first && stroke.x != previousX + 1) {
            close(previous, RowSpan{});
            previous = RowSpan{};
        }
        close(previous, rows);
        ForRowsOutside(rows, previous, [&](int y) { openedAt[static_cast<size_t>(y - top)] = stroke.x; });
        previous = rows;
        previousX = stroke.x;
        first = false;
    }
    // The strokes are done, so every run still open ends at the last column.
    close(previous, RowSpan{});
    return runs;
}

int LowCutOffset(double lowCut, double fmin, double fmax, int barWidth)
{
    // A negative bar width counts as 0. Example: fmin 20, fmax 20000, width 300 and a cut at 200
    // give 100. A cut below fmin lands at 0.
    const int width = std::max(barWidth, 0);
    const auto share = AxisShare(lowCut, fmin, fmax);
    return share ? ClampToInt(width * *share, 0, width, 0) : 0;
}

int HighCutOffset(double highCut, double fmin, double fmax, int barWidth)
{
    const int width = std::max(barWidth, 0);
    const auto share = AxisShare(highCut, fmin, fmax);
    // Unlike the low cut, an unusable axis here gives the full width, so the high bar covers
    // nothing.
    return share ? ClampToInt(width * *share, 0, width, width) : width;
}

} // namespace qiro::eqcurve
