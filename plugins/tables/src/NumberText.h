#pragma once

// Numbers as display text, independent of the C run time's printf flavour (always two-digit
// exponents: "1e+03").

#include <string>

namespace tables {

// Decimal digits of a long: "-90".
std::string longText(long value);

// The general notation with the given number of significant digits, as "%.<digits>g" in the
// classic locale: 1234.5 with 3 digits is "1.23e+03", 12.5 is "12.5".
std::string generalText(double value, int significantDigits);

// How a narrow stream in its default settings writes a double: six significant digits.
inline std::string doubleText(double value) { return generalText(value, 6); }

} // namespace tables
