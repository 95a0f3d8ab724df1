#pragma once

// Conversions between a table value and a display value, named in table files. Each operation
// is one shared object that lives until the library unloads.

#include <string>

namespace tables {

class Operation {
public:
    virtual double apply(const double& x, const double& y) const = 0;
    virtual double evaluate(const double& x, const double& y) const { return apply(x, y); }
    virtual std::string format(const double& value) const = 0;

protected:
    ~Operation() = default;
};

// Reverb time from a mid-frequency coefficient: "RT60_MidRT".
class RT60Operation final : public Operation {
public:
    static const RT60Operation& instance();
    double apply(const double& x, const double& y) const override;
    // Seconds above 1000 ms ("1.5 s"), else milliseconds ("12.5 ms"); three significant digits.
    std::string format(const double& value) const override;
};

// Delay time from a delay coefficient: "Delay_Coefficient_To_Time".
class DelayCoefficientToTime final : public Operation {
public:
    static const DelayCoefficientToTime& instance();
    double apply(const double& x, const double& y) const override;
    // Milliseconds below 1000 ("12.5ms"), else seconds ("1s"); three significant digits.
    std::string format(const double& value) const override;
};

// The shared operation of that name, or null when no operation bears it.
const Operation* findOperation(const std::string& name);

} // namespace tables
