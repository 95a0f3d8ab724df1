#pragma once

// The computed response of the parametric EQ: the band list built from the shape parameters,
// one curve per band, the sum of the flagged bands and the sum of the others, n points on a
// logarithmic frequency axis. The curve is recomputed only when something that shapes it was
// set since the last computation (MarkDirty) or the band list was rebuilt. Pure.

#include "EQCurveParameters.h"
#include "EQFilter.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace qiro::eqcurve {

// The control keeps curves for six bands: a first band, up to four bells and a last band.
constexpr int kMaxBands = 6;

class EQCurve {
public:
    // Sizes the curves for an Initialise width, builds the band list, gives every band its
    // default setting and computes the (flat) curve.
    void Initialise(int width, const EQCurveParameters& parameters);
    void MarkDirty() { dirty = true; }
    // Rebuilds the band list when the first or last band's kind no longer matches the
    // parameters, then recomputes when needed. True when the curve was recomputed.
    bool Update(const EQCurveParameters& parameters);

    int PointCount() const { return pointCount; }
    const std::vector<double>& FlaggedSum() const { return flaggedSum; }
    const std::vector<double>& OtherSum() const { return otherSum; }
    // Band i's own curve; an empty curve for an index outside 0..5.
    const std::vector<double>& BandCurve(int band) const;
    std::size_t BandCount() const { return bands.size(); }
    const EQFilter& Band(std::size_t index) const { return *bands.at(index); }

private:
    void BuildBands(const EQCurveParameters& parameters);
    void SetDefaultBands();
    void ApplyBandParameters(const EQCurveParameters& parameters);
    void ComputeCurve(const EQCurveParameters& parameters);

    int pointCount = 0;
    std::vector<double> flaggedSum;
    std::vector<double> otherSum;
    std::array<std::vector<double>, kMaxBands> bandCurves;
    std::vector<double> linearGains;
    std::vector<std::unique_ptr<EQFilter>> bands;
    bool built = false;
    bool builtLowShelf = false;
    bool builtHighShelf = false;
    bool dirty = true;
};

} // namespace qiro::eqcurve
