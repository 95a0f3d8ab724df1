/*
 * Two display conversions for table values, each a static object built on first use and looked up
 * by the exact name a table file gives.
 */
#include "Operation.h"

#include "NumberText.h"

namespace tables {

namespace {
constexpr int operationDigits = 3;
}

const RT60Operation& RT60Operation::instance()
{
    static const RT60Operation operation;
    return operation;
}

// 0.015625 is 1/64, so the result is x*y + 0.5: x 2 and y 3 give 6.5.
double RT60Operation::apply(const double& x, const double& y) const { return (x * 64.0 * y + 32.0) * 0.015625; }

std::string RT60Operation::format(const double& value) const
{
    // Exactly 1000 stays in milliseconds; 1500 gives "1.5 s".
    if (value > 1000.0) return generalText(value / 1000.0, operationDigits) + " s";
    return generalText(value, operationDigits) + " ms";
}

const DelayCoefficientToTime& DelayCoefficientToTime::instance()
{
    static const DelayCoefficientToTime operation;
    return operation;
}

double DelayCoefficientToTime::apply(const double& x, const double& y) const { return x * y; }

std::string DelayCoefficientToTime::format(const double& value) const
{
    if (value < 1000.0) return generalText(value, operationDigits) + "ms";
    return generalText(value / 1000.0, operationDigits) + "s";
}

const Operation* findOperation(const std::string& name)
{
    // Names match case-sensitively; any other name gives null.
    if (name == "RT60_MidRT") return &RT60Operation::instance();
    if (name == "Delay_Coefficient_To_Time") return &DelayCoefficientToTime::instance();
    return nullptr;
}

} // namespace tables
