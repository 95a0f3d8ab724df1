#pragma once

// One band of a channel's parametric equaliser: gain (dB), frequency (Hz; a bell's centre, a
// shelf's corner), Q and the flag that puts it into the flagged sum. The three kinds answer
// their response in dB at a frequency. Pure.

namespace qiro::eqcurve {

class EQFilter {
public:
    virtual ~EQFilter() = default;

    void SetBand(const double& gain, const double& frequency, const double& q);
    void GetBand(double& gain, double& frequency, double& q) const;
    // The response in dB at f, a being LinearGainAbs(); 0 dB when it cannot be computed (a band
    // whose frequency or Q has not arrived yet).
    virtual double MagnitudeDb(const double& f, const double& a) const = 0;
    // A = 10^(|gain| / 20).
    double LinearGainAbs() const;

    bool flag = false;

protected:
    double gain = 0.0;
    double frequency = 0.0;
    double q = 0.0;
};

class BellFilterConstQ : public EQFilter {
public:
    double MagnitudeDb(const double& f, const double& a) const override;
};

// The shelves ignore Q: their slope comes from L = 10^(range / 20), fixed when they are built.
class LowShelfFilterConstQ : public EQFilter {
public:
    explicit LowShelfFilterConstQ(const double& range);
    double MagnitudeDb(const double& f, const double& a) const override;

private:
    double slope;
};

class HiShelfFilterConstQ : public EQFilter {
public:
    explicit HiShelfFilterConstQ(const double& range);
    double MagnitudeDb(const double& f, const double& a) const override;

private:
    double slope;
};

} // namespace qiro::eqcurve
