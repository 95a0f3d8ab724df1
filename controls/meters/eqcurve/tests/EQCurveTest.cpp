// The computed curve: band list shapes, carried settings, the sums, and recomputation only when
// something that shapes the curve was set.

#include "EQCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace qiro::eqcurve;

// True when the band's dynamic type is Kind or derives from it, so a test can tell which filter
// kind a slot holds.
template <class Kind>
bool Is(const EQFilter& band)
{
    return dynamic_cast<const Kind*>(&band) != nullptr;
}

// Reads the band's frequency through GetBand's out parameters and drops the gain and Q it also
// fills in.
double Frequency(const EQFilter& band)
{
    double gain = 0, frequency = 0, q = 0;
    band.GetBand(gain, frequency, q);
    return frequency;
}

// Compares exactly with 0.0, so any small residue fails; an empty vector passes, because all_of
// over an empty range gives true.
bool AllZero(const std::vector<double>& curve)
{
    return std::all_of(curve.begin(), curve.end(), [](double v) { return v == 0.0; });
}

// 100 Hz to 10 kHz over 300 points puts point 150 at exactly 1 kHz.
EQCurveParameters OneDecadeEachSide()
{
    // Points lie on a log axis: 100 * (10000 / 100)^(150 / 300) = 1000 Hz, so index 150 is where a
    // bell's full gain shows.
    EQCurveParameters p;
    p.lowestFrequency = 100;
    p.highestFrequency = 10000;
    return p;
}

// Band `band` as a bell of Q 1 at 1 kHz.
void BellAtOneKilohertz(EQCurveParameters& p, int band, double gain)
{
    // Writes only that band's three slots; every other band keeps what p already held.
    const auto at = static_cast<size_t>(band);
    p.gain[at] = gain;
    p.frequency[at] = 1000;
    p.q[at] = 1;
}

TEST(EQCurveTest, PointCountAndDefaultBands)
{
    EQCurveParameters p;
    EQCurve curve;
    curve.Initialise(40, p);
    // A request below 55 points is raised to 55, the same floor CurvePointCount applies.
    EXPECT_EQ(curve.PointCount(), 55);
    EXPECT_EQ(curve.OtherSum().size(), 55u);
    curve.Initialise(300, p);
    EXPECT_EQ(curve.PointCount(), 300);
    EXPECT_EQ(curve.FlaggedSum().size(), 300u);
    // Per-band curves exist for indices 0 to 5 even with four bands in use; any other index gives
    // an empty vector.
    EXPECT_EQ(curve.BandCurve(5).size(), 300u);
    EXPECT_TRUE(curve.BandCurve(6).empty());
    EXPECT_TRUE(curve.BandCurve(-1).empty());

    ASSERT_EQ(curve.BandCount(), 4u);
    EXPECT_TRUE(Is<LowShelfFilterConstQ>(curve.Band(0)));
    EXPECT_TRUE(Is<BellFilterConstQ>(curve.Band(1)));
    EXPECT_TRUE(Is<BellFilterConstQ>(curve.Band(2)));
    EXPECT_TRUE(Is<BellFilterConstQ>(curve.Band(3)));
    const double expected[] = {100, 1000, 10000, 100000};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(Frequency(curve.Band(i)), expected[i], 1e-6) << i;
    EXPECT_TRUE(AllZero(curve.OtherSum()));
}

TEST(EQCurveTest, BellCountWaitsForAShapeChange)
{
    EQCurveParameters p;
    EQCurve curve;
    curve.Initialise(300, p);
    p.bellCount = 3;
    // A bell count change on its own is not taken up by Update, so the list keeps four bands.
    curve.Update(p);
    EXPECT_EQ(curve.BandCount(), 4u);
    p.highShelf = true;
    // The shelf change rebuilds the list, and that rebuild also takes up the bell count set
    // earlier.
    curve.Update(p);
    ASSERT_EQ(curve.BandCount(), 5u);
    EXPECT_TRUE(Is<HiShelfFilterConstQ>(curve.Band(4)));

    curve.Initialise(300, p);
    const double halfDecades[] = {100, 316.2277660, 1000, 3162.277660, 10000};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(Frequency(curve.Band(i)), halfDecades[i], 1e-3) << i;

    p.bellCount = 9; // more bells than there are curves for
    curve.Initialise(300, p);
    // Nine bells clamp to four, as ClampBellCount does, which gives six bands.
    EXPECT_EQ(curve.BandCount(), 6u);
    p.bellCount = -4;
    curve.Initialise(300, p);
    EXPECT_EQ(curve.BandCount(), 2u);
}

TEST(EQCurveTest, RebuildCarriesSettingsByPosition)
{
    EQCurveParameters p;
    EQCurve curve;
    curve.Initialise(300, p);
    p.gain = {3, 4, 5, 6};
    p.frequency = {50, 500, 5000, 15000};
    p.q = {0.7, 1.5, 2, 3};
    // Update does not notice a change to gain, frequency or Q in p, so the curve has to be marked
    // first.
    curve.MarkDirty();
    curve.Update(p);

    p.lowShelf = false;
    p.bellCount = 3; // one bell more: band 3 is new, the old last band is not carried
    curve.Update(p);
    ASSERT_EQ(curve.BandCount(), 5u);
    EXPECT_TRUE(Is<BellFilterConstQ>(curve.Band(0)));
    // Band 4 is new and receives no band parameters: it keeps what the rebuild gave it.
    double gain = 0, frequency = 0, q = 0;
    curve.Band(4).GetBand(gain, frequency, q);
    EXPECT_EQ(gain, 0.0);
    EXPECT_NEAR(frequency, 10000.0, 1e-6); // 10^(2 + 4 * 0.5)
    EXPECT_EQ(q, 1.0);
    // Band 1 still holds the frequency and Q set for position 1 before the rebuild.
    curve.Band(1).GetBand(gain, frequency, q);
    EXPECT_EQ(frequency, 500.0);
    EXPECT_EQ(q, 1.5);
}

TEST(EQCurveTest, SumsSplitByFlag)
{
    EQCurveParameters p = OneDecadeEachSide();
    EQCurve curve;
    curve.Initialise(300, p);
    BellAtOneKilohertz(p, 1, 6);
    p.flag[1] = 1;
    curve.MarkDirty();
    // Index 150 is the bell's 1 kHz centre, so the flagged sum shows the full 6 dB, while the
    // other sum holds only zero-gain bands.
    ASSERT_TRUE(curve.Update(p));
    EXPECT_NEAR(curve.FlaggedSum()[150], 6.0, 1e-9);
    EXPECT_NEAR(curve.OtherSum()[150], 0.0, 1e-12);
    EXPECT_NEAR(curve.BandCurve(1)[150], 6.0, 1e-9);
    EXPECT_DOUBLE_EQ(curve.FlaggedSum()[0], curve.BandCurve(1)[0]) << "only band 1 is flagged";

    // With the split off, every band goes into OtherSum and FlaggedSum stays flat, even though
    // band 1 is still flagged.
    p.separateSums = false;
    curve.MarkDirty();
    ASSERT_TRUE(curve.Update(p));
    EXPECT_TRUE(AllZero(curve.FlaggedSum()));
    EXPECT_NEAR(curve.OtherSum()[150], 6.0, 1e-9);

    // Two bands add: a second bell of -6 dB at 1 kHz cancels the first there.
    BellAtOneKilohertz(p, 2, -6);
    // Gains add in dB: 6 + (-6) = 0 at the shared centre.
    curve.MarkDirty();
    curve.Update(p);
    EXPECT_NEAR(curve.OtherSum()[150], 0.0, 1e-9);
    EXPECT_NEAR(curve.BandCurve(2)[150], -6.0, 1e-9);
}

TEST(EQCurveTest, RecomputesOnlyWhenMarked)
{
    EQCurveParameters p = OneDecadeEachSide();
    EQCurve curve;
    curve.Initialise(300, p);
    // Update returns whether it recomputed; a new curve starts marked, so the first call computes
    // and the second does nothing.
    EXPECT_TRUE(curve.Update(p)) << "dirty from construction";
    EXPECT_FALSE(curve.Update(p));
    p.gain[0] = 6;
    p.frequency[0] = 1000;
    EXPECT_FALSE(curve.Update(p)) << "not marked: the curve stays as computed";
    EXPECT_TRUE(AllZero(curve.OtherSum()));
    curve.MarkDirty();
    EXPECT_TRUE(curve.Update(p));
    EXPECT_FALSE(AllZero(curve.OtherSum()));
    p.lowShelf = false;
    // Turning the low shelf off changes the band list, which Update detects without MarkDirty.
    EXPECT_TRUE(curve.Update(p)) << "a shape change rebuilds and recomputes";
    EXPECT_FALSE(curve.Update(p));

    for (std::int16_t id : {50, 53, 60, 63, 70, 73, 80, 83, 12, 17, 18}) EXPECT_TRUE(ShapesCurve(id)) << id;
    for (std::int16_t id : {2, 6, 11, 13, 14, 16, 41, 42, 46, 54, 64, 74, 84}) EXPECT_FALSE(ShapesCurve(id)) << id;
}

TEST(EQCurveTest, BandsBeyondTheParameterBandsStayFlat)
{
    EQCurveParameters p = OneDecadeEachSide();
    p.bellCount = 4;
    EQCurve curve;
    curve.Initialise(300, p);
    ASSERT_EQ(curve.BandCount(), 6u);
    for (int band = 0; band < 4; ++band) BellAtOneKilohertz(p, band, 3);
    // This shelf change is what makes the following Update rebuild and recompute.
    p.lowShelf = false;
    curve.Update(p);
    EXPECT_NEAR(curve.OtherSum()[150], 12.0, 1e-9) << "four bells of 3 dB; bands 4 and 5 add nothing";
    EXPECT_TRUE(AllZero(curve.BandCurve(4)));
    EXPECT_TRUE(AllZero(curve.BandCurve(5)));
}

TEST(EQCurveTest, ShrunkBandListLeavesNoStaleCurve)
{
    EQCurveParameters p = OneDecadeEachSide();
    EQCurve curve;
    curve.Initialise(300, p);
    BellAtOneKilohertz(p, 3, 9);
    curve.MarkDirty();
    curve.Update(p);
    EXPECT_NEAR(curve.BandCurve(3)[150], 9.0, 1e-9);
    p.bellCount = 0;
    p.highShelf = true;
    // The drop to two bands rebuilds the list; curve 3 has to be cleared rather than keep the old
    // 9 dB bell.
    curve.Update(p);
    ASSERT_EQ(curve.BandCount(), 2u);
    EXPECT_TRUE(AllZero(curve.BandCurve(3)));
}

TEST(EQCurveTest, UnusableFrequencyRangeGivesAFlatCurve)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double fmin, fmax;
    } ranges[] = {{0, 22000}, {-10, 22000}, {10, 0}, {kNaN, 22000}, {10, std::numeric_limits<double>::infinity()}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(testing::Message() << r.fmin << " to " << r.fmax);
        EQCurveParameters p;
        EQCurve curve;
        curve.Initialise(300, p);
        BellAtOneKilohertz(p, 1, 6);
        p.lowestFrequency = r.fmin;
        p.highestFrequency = r.fmax;
        curve.MarkDirty();
        curve.Update(p);
        // Each of these ranges leaves the sum at 0 dB, even with a 6 dB bell set.
        EXPECT_TRUE(AllZero(curve.OtherSum()));
    }
    // Equal bounds: every point at that one frequency.
    EQCurveParameters p;
    EQCurve curve;
    curve.Initialise(300, p);
    BellAtOneKilohertz(p, 1, 6);
    p.lowestFrequency = p.highestFrequency = 1000;
    curve.MarkDirty();
    curve.Update(p);
    // With both bounds at 1 kHz, both ends sit on the bell's centre and read its full 6 dB.
    EXPECT_NEAR(curve.OtherSum()[0], 6.0, 1e-9);
    EXPECT_NEAR(curve.OtherSum()[299], 6.0, 1e-9);
}

} // namespace
