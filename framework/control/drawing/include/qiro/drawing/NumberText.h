#pragma once

// The number texts of the cells. Digits come from our own exact conversion of the binary value
// (no runtime conversion, whose rounding differs between runtimes). Pure.

#include <string>

namespace qiro::drawing {

// The decimal digits of |value| rounded to `decimals` places (exact ties away from zero),
// without leading zeros; empty when the rounded value is 0. point is the position of the
// decimal point within digits (0 or less below 1).
struct RoundedDigits {
    std::string digits;
    int point = 0;
    bool negative = false;
};

// value must be finite; decimals below 0 count as 0.
RoundedDigits RoundToDecimals(double value, int decimals);

// The value as a cell shows it: a sign only with withSign and a non-zero rounded value ("+" or
// "-"; without withSign no sign at all), the integer part never cut, then at most `decimals`
// decimals while the digits (sign not counted) stay within |maxChars|; a negative maxChars drops
// trailing zeros of the decimals (and the point with them). Non-finite values give "".
std::wstring FormatNumber(double value, bool withSign, int decimals, int maxChars);

} // namespace qiro::drawing
