// The EQ curve maths against values worked out by hand from the band formulas (written in as
// numbers, not recomputed here).

#include "EQCurveMath.h"
#include "EQFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace qiro::eqcurve;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(EQResponseTest, BellAtKnownFrequencies)
{
    const struct {
        double f, f0, q, gain, expected;
    } cases[] = {
        {1000, 1000, 1, 6, 6.0},                 // the band gain exactly at the centre
        {2000, 1000, 1, 6, 2.826793880513609},   // e = -3, c = 2: 10 log10(24.924 / 13)
        {500, 1000, 1, 6, 2.826793880513609},    // symmetric on the log axis
        {2000, 1000, 1, -6, -2.826793880513609}, // a cut mirrors the boost
        {1000, 1000, 4, 12, 12.0},
        {1100, 1000, 4, 12, 10.161728822536752},
        {20000, 1000, 1, 6, 0.03232687846402864}, // far away: towards 0 dB
        {1000, 1000, 0.5, 0, 0.0},                // gain 0 counts as positive, A = 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "f " << c.f << " f0 " << c.f0 << " Q " << c.q << " gain " << c.gain);
        BellFilterConstQ bell;
        bell.SetBand(c.gain, c.f0, c.q);
        EXPECT_NEAR(bell.MagnitudeDb(c.f, bell.LinearGainAbs()), c.expected, 1e-9);
    }
}

TEST(EQResponseTest, ShelvesAtKnownFrequenciesIgnoringQ)
{
    // Range 15 dB: L = 10^0.75 = 5.6234, c = 4.6234 at the corner.
    const struct {
        bool low;
        double f, f0, range, gain, expected;
    } cases[] = {
        {true, 1, 100, 15, 12, 11.991312157897234},  // towards 0 Hz: the band gain
        {true, 100, 100, 15, 12, 2.2105184519381718}, // at the corner
        {true, 1000, 100, 15, 12, 0.03005021622116006},
        {true, 100, 100, 15, -12, -2.2105184519381718},
        {true, 100, 100, 0, 6, 6.0}, // L = 1: the gain everywhere
        {false, 100000, 10000, 15, 9, 8.274000479135562}, // towards high frequencies: the gain
        {false, 10000, 10000, 15, 9, 1.1737111180852402},
        {false, 1000, 10000, 15, 9, 0.014077208328335714},
        {false, 10000, 10000, 15, -9, -1.1737111180852402},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.low ? "low" : "high") << " f " << c.f << " gain " << c.gain);
        LowShelfFilterConstQ low(c.range);
        HiShelfFilterConstQ high(c.range);
        EQFilter& shelf = c.low ? static_cast<EQFilter&>(low) : high;
        shelf.SetBand(c.gain, c.f0, 1.0);
        EXPECT_NEAR(shelf.MagnitudeDb(c.f, shelf.LinearGainAbs()), c.expected, 1e-9);
        shelf.SetBand(c.gain, c.f0, 0.0); // Q plays no part
        EXPECT_NEAR(shelf.MagnitudeDb(c.f, shelf.LinearGainAbs()), c.expected, 1e-9);
    }
}

TEST(EQResponseTest, UncomputableBandsCountAsZeroDb)
{
    const struct {
        const char* what;
        double f0, q, gain;
        bool shelvesZero; // the shelves ignore Q, so Q 0 still gives them a response
    } cases[] = {
        {"before any value", 0, 0, 0, true},
        {"frequency 0", 0, 1, 6, true},
        {"Q 0", 1000, 0, 6, false},
        {"infinite gain", 1000, 1, kInf, true},
        {"NaN gain", 1000, 1, kNaN, true},
        {"NaN frequency", kNaN, 1, 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BellFilterConstQ bell;
        LowShelfFilterConstQ low(15);
        HiShelfFilterConstQ high(15);
        for (EQFilter* band : {static_cast<EQFilter*>(&bell), static_cast<EQFilter*>(&low),
                               static_cast<EQFilter*>(&high)}) {
            band->SetBand(c.gain, c.f0, c.q);
            const double db = band->MagnitudeDb(1000.0, band->LinearGainAbs());
            if (band == &bell || c.shelvesZero) {
                EXPECT_EQ(db, 0.0);
            } else {
                EXPECT_TRUE(std::isfinite(db));
                EXPECT_GT(db, 0.2);
            }
        }
    }
    HiShelfFilterConstQ high(15);
    high.SetBand(6, 1000, 1);
    EXPECT_EQ(high.MagnitudeDb(0.0, high.LinearGainAbs()), 0.0) << "high shelf at 0 Hz";
}

TEST(EQGeometryTest, DbToRowAtTheRangeEnds)
{
    const Box plot{10, 8, 290, 208}; // h = 200, rows 8 to 208
    const struct {
        double db, range;
        int row;
    } cases[] = {
        {15, 15, 8},     // the top row T
        {20, 15, 7},     // clamped to T - 1
        {-15, 15, 208},  // the bottom row B
        {-20, 15, 208},  // clamped to B
        {0, 15, 108},    // the 0 dB row
        {6, 15, 68},     // 200 * 6 / 30 = 40 rows up
        {-6, 15, 148},
        {0.1, 15, 108},  // less than a row truncates to the 0 dB row
        {1e300, 15, 7},
        {-1e300, 15, 208},
        {kInf, 15, 7},
        {-kInf, 15, 208},
        {kNaN, 15, 108},
        {3, 0, 7},       // a range of 0: any boost to the top, any cut to the bottom
        {-3, 0, 208},
        {0, 0, 108},
        {6, -15, 148},   // a negative range turns the axis over
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.db << " dB of " << c.range);
        EXPECT_EQ(DbToY(c.db, plot, c.range), c.row);
    }
    EXPECT_EQ(MidRow(plot), 108);
}

TEST(EQGeometryTest, CutBarOffsets)
{
    const int w = 280; // a 300 px wide control
    const struct {
        const char* what;
        double cut, fmin, fmax;
        int low, high;
    } cases[] = {
        {"20 Hz of 10 Hz to 22 kHz", 20, 10, 22000, 25, 25},      // 280 * log 2 / log 2200 = 25.2
        {"20 kHz", 20000, 10, 22000, 276, 276},                    // 276.5
        {"100 Hz", 100, 10, 22000, 83, 83},                        // 83.8
        {"at fmin", 10, 10, 22000, 0, 0},
        {"at fmax", 22000, 10, 22000, 280, 280},
        {"below fmin", 5, 10, 22000, 0, 0},
        {"above fmax", 50000, 10, 22000, 280, 280},
        {"cut 0", 0, 10, 22000, 0, 0},
        {"cut negative", -100, 10, 22000, 0, 0},
        {"cut NaN", kNaN, 10, 22000, 0, 280},
        {"equal bounds", 100, 100, 100, 0, 280},
        {"fmin 0", 100, 0, 22000, 0, 280},
        {"fmax negative", 100, 10, -1, 0, 280},
        {"fmax infinite", 100, 10, kInf, 0, 280},
        {"bounds swapped", 100, 22000, 10, 196, 196}, // the axis runs backwards: log(0.0045) / log(0.00045)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LowCutOffset(c.cut, c.fmin, c.fmax, w), c.low);
        EXPECT_EQ(HighCutOffset(c.cut, c.fmin, c.fmax, w), c.high);
    }
    EXPECT_EQ(LowCutOffset(100, 10, 22000, -5), 0) << "a control narrower than its margins";
    EXPECT_EQ(HighCutOffset(100, 10, 22000, -5), 0);
}

TEST(EQGeometryTest, ClampsAndSizes)
{
    const struct {
        int in, points, bells;
    } counts[] = {{40, 55, 4}, {55, 55, 4}, {300, 300, 4}, {-7, 55, 0}, {0, 55, 0}, {3, 55, 3}};
    for (const auto& c : counts) {
        EXPECT_EQ(CurvePointCount(c.in), c.points) << c.in;
        EXPECT_EQ(ClampBellCount(c.in), c.bells) << c.in;
    }
    EXPECT_EQ(ClampStrokePitch(0, 280), 1);
    EXPECT_EQ(ClampStrokePitch(-3, 280), 1);
    EXPECT_EQ(ClampStrokePitch(5, 280), 5);
    EXPECT_EQ(ClampStrokePitch(1 << 30, 280), 280);
    EXPECT_EQ(ClampStrokePitch(4, -10), 1) << "a plot without width";
    EXPECT_EQ(PlotBox(300, 216), (Box{10, 8, 290, 208}));
    EXPECT_DOUBLE_EQ(DefaultBandFrequency(0, 4), 100.0);
    EXPECT_DOUBLE_EQ(DefaultBandFrequency(3, 4), 100000.0);
    EXPECT_DOUBLE_EQ(DefaultBandFrequency(1, 5), std::sqrt(10.0) * 100.0);
    EXPECT_DOUBLE_EQ(CurveFrequency(0, 300, 10, 22000), 10.0);
    EXPECT_NEAR(CurveFrequency(150, 300, 10, 1000), 100.0, 1e-9);
}

// Twenty points over a plot ten columns wide (two points per column), range 10 dB, rows 0 to
// 20, 0 dB at row 10; 3 dB is row 7. Worked through the stroke rule by hand.
std::vector<double> StrokeCurve()
{
    std::vector<double> v(20, 3.0);
    v[4] = 0.1;  // below 0.2 dB: column 12 waits for the next point
    v[5] = 0.2;  // exactly 0.2 is drawn
    v[8] = -0.1; // column 14 gets nothing from points 8 and 9...
    v[9] = -0.1;
    v[10] = -4;  // ...and is caught up by point 10 with point 9's row
    return v;
}

TEST(EQStrokeTest, StrokeRuleByHand)
{
    const Box plot{10, 0, 20, 20};
    const struct {
        int pitch;
        std::vector<Stroke> strokes;
    } cases[] = {
        {1,
         {{11, 7, 10}, {12, 10, 10}, {13, 7, 10}, {14, 10, 10}, {15, 7, 10}, {16, 7, 10}, {17, 7, 10}, {18, 7, 10},
          {19, 7, 10}}},
        {0, // clamped to 1
         {{11, 7, 10}, {12, 10, 10}, {13, 7, 10}, {14, 10, 10}, {15, 7, 10}, {16, 7, 10}, {17, 7, 10}, {18, 7, 10},
          {19, 7, 10}}},
        {3, {{11, 7, 10}, {14, 10, 10}, {17, 7, 10}}},
        {1000, {{11, 7, 10}}}, // clamped to the plot width
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch);
        EXPECT_EQ(CurveStrokes(StrokeCurve(), plot, 10, c.pitch), c.strokes);
    }
}

TEST(EQStrokeTest, FlatOrTooShortCurvesDrawNothing)
{
    const Box plot{10, 8, 290, 208};
    EXPECT_TRUE(CurveStrokes(std::vector<double>(300, 0.0), plot, 15, 1).empty());
    EXPECT_TRUE(CurveStrokes(std::vector<double>(300, 0.19), plot, 15, 1).empty());
    EXPECT_TRUE(CurveStrokes(std::vector<double>(2, 6.0), plot, 15, 1).empty());
    EXPECT_TRUE(CurveStrokes({}, plot, 15, 1).empty());
    // One stroke per column across the plot when every point is drawn.
    EXPECT_EQ(CurveStrokes(std::vector<double>(300, 6.0), plot, 15, 1).size(), 278u); // columns 11 to 288
}

using Pixel = std::pair<int, int>; // column, row

// The pixels GDI paints for the strokes: each a vertical line with its end row left out.
std::set<Pixel> StrokePixels(const std::vector<Stroke>& strokes)
{
    std::set<Pixel> pixels;
    for (const Stroke& s : strokes) {
        const int step = s.from < s.to ? 1 : -1;
        for (int y = s.from; y != s.to; y += step) pixels.insert({s.x, y});
    }
    return pixels;
}

std::set<Pixel> RunPixels(const std::vector<RowRun>& runs)
{
    std::set<Pixel> pixels;
    for (const RowRun& run : runs) {
        for (int x = run.left; x <= run.right; ++x) EXPECT_TRUE(pixels.insert({x, run.y}).second) << "painted twice";
    }
    return pixels;
}

TEST(EQStrokeRunsTest, RowRunsPaintExactlyTheStrokesPixels)
{
    const Box plot{10, 8, 290, 152};
    std::vector<double> bell(300), wavy(300), shelf(300, 5.0), flat(300, 0.0);
    for (int i = 0; i < 300; ++i) {
        bell[static_cast<size_t>(i)] = 9.0 * std::exp(-std::pow((i - 150) / 30.0, 2));
        wavy[static_cast<size_t>(i)] = 12.0 * std::sin(i / 17.0) + 0.15 * std::cos(i * 1.3);
    }
    std::vector<double> sparse(40, 6.0); // fewer points than columns: caught-up strokes
    sparse[17] = -8.0;
    const struct {
        const char* what;
        std::vector<double> curve;
        int pitch;
    } cases[] = {{"bell", bell, 1},   {"wavy", wavy, 1},   {"wavy, pitch 2", wavy, 2}, {"shelf", shelf, 1},
                 {"flat", flat, 1},   {"sparse", sparse, 1}, {"sparse, pitch 3", sparse, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto strokes = CurveStrokes(c.curve, plot, 15, c.pitch);
        const auto runs = StrokesAsRowRuns(strokes);
        ASSERT_TRUE(runs.has_value());
        EXPECT_EQ(RunPixels(*runs), StrokePixels(strokes));
    }
    // A smooth curve needs far fewer runs than strokes.
    const auto strokes = CurveStrokes(bell, plot, 15, 1);
    EXPECT_LT(StrokesAsRowRuns(strokes)->size() * 2, strokes.size());
}

TEST(EQStrokeRunsTest, ByHand)
{
    // Columns 3 and 4 downwards from row 2 and 3 to row 6, a gap, column 6 upwards from 8 to 6.
    const std::vector<Stroke> strokes{{3, 2, 6}, {4, 3, 6}, {6, 8, 6}, {7, 6, 6}};
    const std::vector<RowRun> expected{{2, 3, 3}, {3, 3, 4}, {4, 3, 4}, {5, 3, 4}, {7, 6, 6}, {8, 6, 6}};
    auto runs = StrokesAsRowRuns(strokes);
    ASSERT_TRUE(runs.has_value());
    std::sort(runs->begin(), runs->end(), [](const RowRun& a, const RowRun& b) {
        return std::tie(a.y, a.left) < std::tie(b.y, b.left);
    });
    EXPECT_EQ(*runs, expected);
    EXPECT_TRUE(StrokesAsRowRuns({})->empty());
}

TEST(EQStrokeRunsTest, StrokesNotInIncreasingColumnsGiveNothing)
{
    EXPECT_FALSE(StrokesAsRowRuns({{5, 0, 4}, {5, 1, 4}}).has_value());
    EXPECT_FALSE(StrokesAsRowRuns({{5, 0, 4}, {4, 1, 4}}).has_value());
}

} // namespace
