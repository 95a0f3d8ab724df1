/*
 * Holds the band filters and the curves they produce. Initialise sizes every curve array, builds
 * the band list, resets each band to its default and computes once; Update then rebuilds the list
 * when the first or last band changes kind, copies the parameter values into the bands and
 * recomputes, but only while dirty. ComputeCurve samples each band at pointCount logarithmically
 * spaced frequencies, keeping a curve per band plus a flagged sum and an other sum. The curve
 * arrays are sized only in Initialise, so before it pointCount is 0 and no point is computed.
 */
#include "EQCurve.h"

#include "EQCurveMath.h"
#include "qiro/drawing/ListRead.h"

#include <algorithm>

namespace qiro::eqcurve {

namespace {

// The settings a band gets when none is carried over from the old list.
void SetDefault(EQFilter& band, int index, int bandCount)
{
    // Gain 0 keeps the new band flat. With six bands the frequencies step by half a decade from
    // 100 Hz (100, about 316, 1000 and so on); with four or fewer they step by a whole decade.
    band.SetBand(0.0, DefaultBandFrequency(index, bandCount), 1.0);
}

void CopySettings(const EQFilter& from, EQFilter& to)
{
    double gain = 0, frequency = 0, q = 0;
    from.GetBand(gain, frequency, q);
    to.SetBand(gain, frequency, q);
}

} // namespace

// SetDefaultBands runs after BuildBands, so a re-Initialise also drops any settings BuildBands
// carried over. The dirty flag is left as it was.
void EQCurve::Initialise(int width, const EQCurveParameters& parameters)
{
    pointCount = CurvePointCount(width);
    const auto points = static_cast<std::size_t>(pointCount);
    flaggedSum.assign(points, 0.0);
    otherSum.assign(points, 0.0);
    for (auto& curve : bandCurves) curve.assign(points, 0.0);
    BuildBands(parameters);
    SetDefaultBands();
    ComputeCurve(parameters);
}

bool EQCurve::Update(const EQCurveParameters& parameters)
{
    // The first call always builds, because built starts false. A rebuild sets dirty so the new
    // list is recomputed even if nothing was marked.
    if (!built || parameters.lowShelf != builtLowShelf || parameters.highShelf != builtHighShelf) {
        BuildBands(parameters);
        dirty = true;
    }
    if (!dirty) return false;
    // The values are copied into the bands before computing, so the band settings from a rebuild
    // are replaced wherever the parameters cover that band.
    ApplyBandParameters(parameters);
    ComputeCurve(parameters);
    dirty = false;
    return true;
}

const std::vector<double>& EQCurve::BandCurve(int band) const
{
    static const std::vector<double> none;
    // An index outside the six curves gives the shared empty vector. A curve for an index past
    // BandCount is still present and holds zeros.
    return qiro::drawing::ItemOr(bandCurves, band, none);
}

void EQCurve::BuildBands(const EQCurveParameters& parameters)
{
    // At most four bells keep the list at six bands or fewer, which is the number of curves
    // bandCurves holds.
    const int bells = ClampBellCount(parameters.bellCount);
    const int count = bells + 2;
    const std::size_t oldCount = bands.size();
    std::vector<std::unique_ptr<EQFilter>> fresh;
    fresh.reserve(static_cast<std::size_t>(count));

    if (parameters.lowShelf) {
        fresh.push_back(std::make_unique<LowShelfFilterConstQ>(parameters.range));
    } else {
        fresh.push_back(std::make_unique<BellFilterConstQ>());
    }
    // Band k keeps the old band k's settings when the old list had it in the same role.
    auto carry = [&](int k, bool fromOld) {
        EQFilter& band = *fresh.back();
        if (fromOld) {
            CopySettings(*bands[static_cast<std::size_t>(k)], band);
        } else {
            SetDefault(band, k, count);
        }
    };
    carry(0, oldCount > 0);
    for (int k = 1; k <= bells; ++k) {
        fresh.push_back(std::make_unique<BellFilterConstQ>());
        carry(k, oldCount > static_cast<std::size_t>(k) + 1);
    }
    if (parameters.highShelf) {
        fresh.push_back(std::make_unique<HiShelfFilterConstQ>(parameters.range));
    } else {
        fresh.push_back(std::make_unique<BellFilterConstQ>());
    }
    // The last band copies old index bells + 1 whenever the old list reached that index, even if
    // that band was a bell in the old list.
    carry(bells + 1, oldCount >= static_cast<std::size_t>(bells) + 2);

    bands = std::move(fresh);
    built = true;
    builtLowShelf = parameters.lowShelf;
    builtHighShelf = parameters.highShelf;
}

void EQCurve::SetDefaultBands()
{
    const int count = static_cast<int>(bands.size());
    for (int i = 0; i < count; ++i) SetDefault(*bands[static_cast<std::size_t>(i)], i, count);
}

void EQCurve::ApplyBandParameters(const EQCurveParameters& p)
{
    // The bound keeps the loop inside the parameters' per-band arrays when the list has more bands
    // than those arrays.
    const std::size_t count = std::min<std::size_t>(bands.size(), kParameterBands);
    for (std::size_t i = 0; i < count; ++i) {
        bands[i]->flag = p.flag[i] != 0;
        bands[i]->SetBand(p.gain[i], p.frequency[i], p.q[i]);
    }
}

void EQCurve::ComputeCurve(const EQCurveParameters& parameters)
{
    linearGains.clear();
    for (const auto& band : bands) linearGains.push_back(band->LinearGainAbs());
    std::fill(flaggedSum.begin(), flaggedSum.end(), 0.0);
    std::fill(otherSum.begin(), otherSum.end(), 0.0);
    // A band list that shrank leaves no stale curve behind for a highlight to draw.
    for (auto& curve : bandCurves) std::fill(curve.begin(), curve.end(), 0.0);

    const double fmin = parameters.lowestFrequency;
    const double fmax = parameters.highestFrequency;
    // An axis that cannot be formed leaves every curve and both sums at the zeros just written,
    // which is a flat response.
    if (!FrequencyRangeUsable(fmin, fmax)) return;
    // The bound keeps bandCurves indexing inside its six entries.
    const std::size_t bandCount = std::min<std::size_t>(bands.size(), kMaxBands);
    for (int k = 0; k < pointCount; ++k) {
        const double f = CurveFrequency(k, pointCount, fmin, fmax);
        const auto at = static_cast<std::size_t>(k);
        double flagged = 0.0;
        double other = 0.0;
        for (std::size_t i = 0; i < bandCount; ++i) {
            const double v = bands[i]->MagnitudeDb(f, linearGains[i]);
            bandCurves[i][at] = v;
            // With separateSums off, every band adds to the other sum, whatever its flag says.
            if (parameters.separateSums && bands[i]->flag) {
                flagged += v;
            } else {
                other += v;
            }
        }
        flaggedSum[at] = flagged;
        otherSum[at] = other;
    }
}

} // namespace qiro::eqcurve
