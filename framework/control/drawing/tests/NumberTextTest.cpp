/*
 * Tests formatting doubles as wide text, and the rounding step beneath it. FormatNumber takes a
 * value, a flag for showing the sign, a number of decimals and a character limit. RoundToDecimals
 * yields the rounded digits, the position of the decimal point and the sign. The tables pin down
 * rounding of the exact binary value, the sign rules, trimming, limits and non-finite input.
 */
#include "qiro/drawing/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using qiro::drawing::FormatNumber;
using qiro::drawing::RoundToDecimals;

struct FormatCase {
    double value;
    bool withSign;
    int decimals;
    int maxChars;
    const wchar_t* text;
};

TEST(FormatNumber, Table)
{
    const double inf = std::numeric_limits<double>::infinity();
    // From the rows, maxChars counts digits only, not the sign or the point. Decimals are dropped
    // until the digits fit, so 1234.5 with a limit of 4 gives 1234, but integer digits are never
    // cut, so 12345.6 with 3 gives 12345. A negative limit instead trims trailing fractional zeros
    // and a bare point, so 2.50 gives 2.5 and 7.0 gives 7.
    const FormatCase cases[] = {
        // The cells' own examples.
        {3.14159, true, 1, 5, L"+3.1"},
        {-12.0, true, 1, 5, L"-12.0"},
        {-12.0, false, 1, 5, L"12.0"},
        {0.04, true, 1, 5, L"0.0"},
        {1234.5, false, 1, 4, L"1234"},
        {12345.6, false, 1, 3, L"12345"},
        {2.50, false, 2, -6, L"2.5"},
        {7.0, false, 2, -6, L"7"},
        {0.05, false, 2, 5, L"0.05"},
        // Rounding of the exact binary value: exact ties go away from zero, near ties by the
        // side the stored value lies on.
        {0.15, false, 1, 5, L"0.1"},
        {-12.25, true, 1, 5, L"-12.3"},
        {0.25, false, 1, 5, L"0.3"},
        {-0.25, true, 1, 5, L"-0.3"},
        {2.5, true, 0, 5, L"+3"},
        {-2.5, true, 0, 5, L"-3"},
        {0.35, false, 1, 5, L"0.3"},
        {1.005, false, 2, 5, L"1.00"},
        {9.96, false, 1, 5, L"10.0"},
        {99.96, true, 1, 3, L"+100"},
        // Signs: none without withSign, none for a value that rounds to zero.
        {-3.14159, true, 1, 5, L"-3.1"},
        {-3.14159, false, 1, 5, L"3.1"},
        {-0.04, true, 1, 5, L"0.0"},
        {-0.05, true, 1, 5, L"-0.1"},
        {0.0, true, 1, 5, L"0.0"},
        {-0.0, true, 1, 5, L"0.0"},
        {3.0, true, 1, 3, L"+3.0"},
        {-12.5, true, 1, 3, L"-12.5"},
        {-12.5, false, 1, 3, L"12.5"},
        {123.4, true, 1, 3, L"+123"},
        {-89.0, true, 0, 3, L"-89"},
        // Trimming and limits.
        {0.10, false, 2, -5, L"0.1"},
        {0.004, false, 2, -5, L"0"},
        {12.34, false, 2, 3, L"12.3"},
        {5.0, false, 1, 0, L"5"},
        {5.0, false, 1, std::numeric_limits<int>::min(), L"5"},
        {5.0, false, -2, 5, L"5"},
        // Large values keep every integer digit.
        {1e20, false, 1, 3, L"100000000000000000000"},
        {1180591620717411303424.0, true, 1, 3, L"+1180591620717411303424"},
        {-1e15, true, 1, 5, L"-1000000000000000"},
        {5e-324, true, 1, 5, L"0.0"},
        // Not a number of any kind: no text.
        {inf, true, 1, 5, L""},
        {-inf, true, 1, 5, L""},
        {std::numeric_limits<double>::quiet_NaN(), false, 1, 5, L""},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.withSign, c.decimals, c.maxChars), c.text)
            << "value " << c.value << " sign " << c.withSign << " decimals " << c.decimals << " max " << c.maxChars;
    }
}

TEST(FormatNumber, HugeValueHasAllItsExactDigits)
{
    const std::wstring text = FormatNumber(1e300, false, 1, 3);
    // The double nearest 1e300 has an exact expansion of 301 integer digits. Its leading digits
    // show that the exact stored value is printed, with the decimal dropped to meet the limit of
    // 3.
    EXPECT_EQ(text.size(), 301u);
    EXPECT_EQ(text.substr(0, 20), L"10000000000000000525");
}

TEST(RoundToDecimals, DigitsAndPointAsTheFixedPointContract)
{
    struct Case {
        double value;
        int decimals;
        const char* digits;
        int point;
        bool negative;
    };
    // Digits carry no leading zeros and run to the requested decimal place. Point is the number of
    // digits before the decimal point, and it is negative when zeros come first. So 0.001 to 5
    // places is 100 with point -2, that is 0.00100, and 99.96 to 1 place is 1000 with point 3,
    // that is 100.0. A zero result has no digits and point 0, yet -0.0 still reports negative.
    const Case cases[] = {
        {3.14159, 1, "31", 1, false}, {0.05, 2, "5", -1, false},   {0.04, 1, "", 0, false},
        {99.96, 1, "1000", 3, false}, {0.5, 0, "1", 1, false},     {-12.25, 1, "123", 2, true},
        {0.001, 5, "100", -2, false}, {-0.0, 1, "", 0, true},
    };
    for (const Case& c : cases) {
        const auto rounded = RoundToDecimals(c.value, c.decimals);
        EXPECT_EQ(rounded.digits, c.digits) << c.value;
        EXPECT_EQ(rounded.point, c.point) << c.value;
        EXPECT_EQ(rounded.negative, c.negative) << c.value;
    }
}

} // namespace
