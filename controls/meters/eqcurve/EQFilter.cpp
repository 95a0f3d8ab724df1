/*
 * Stores a band's gain, frequency and Q, and passes each filter kind's response to its EQCurveMath
 * function, together with the caller's linear gain a. The bell's response uses the stored Q. The
 * shelves use a slope instead, computed from the display range once in the constructor, so SetBand
 * never changes it.
 */
#include "EQFilter.h"

#include "EQCurveMath.h"

namespace qiro::eqcurve {

void EQFilter::SetBand(const double& newGain, const double& newFrequency, const double& newQ)
{
    gain = newGain;
    frequency = newFrequency;
    q = newQ;
}

void EQFilter::GetBand(double& outGain, double& outFrequency, double& outQ) const
{
    outGain = gain;
    outFrequency = frequency;
    outQ = q;
}

double EQFilter::LinearGainAbs() const { return LinearGain(gain); }

double BellFilterConstQ::MagnitudeDb(const double& f, const double& a) const
{
    return BellResponseDb(f, frequency, q, gain, a);
}

// The range only sets the slope here; the shelf needs a new object to follow a later range.
LowShelfFilterConstQ::LowShelfFilterConstQ(const double& range) : slope(ShelfSlope(range)) {}

double LowShelfFilterConstQ::MagnitudeDb(const double& f, const double& a) const
{
    return LowShelfResponseDb(f, frequency, slope, gain, a);
}

HiShelfFilterConstQ::HiShelfFilterConstQ(const double& range) : slope(ShelfSlope(range)) {}

double HiShelfFilterConstQ::MagnitudeDb(const double& f, const double& a) const
{
    return HiShelfResponseDb(f, frequency, slope, gain, a);
}

} // namespace qiro::eqcurve
