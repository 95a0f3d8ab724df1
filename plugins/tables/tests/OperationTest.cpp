// The two value operations: their arithmetic and their three-digit display formats.

#include "NumberText.h"
#include "Operation.h"

#include <gtest/gtest.h>

namespace tables {
namespace {

// One value and the text each operation's format must give for it; the RT60 text puts a space
// before the unit, and the delay text does not.
struct FormatCase {
    double value;
    const char* rt60;
    const char* delay;
};

// Near 1000 the two formats switch units differently. At 1000 the delay text is already "1s",
// while RT60 moves to seconds only above 1000 (1000.5 gives "1 s"). 999.9 rounds to three
// significant digits, "1e+03", and keeps its milliseconds.
const FormatCase formatCases[] = {
    {12.5, "12.5 ms", "12.5ms"},
    {100.0, "100 ms", "100ms"},
    {999.9, "1e+03 ms", "1e+03ms"},
    {1000.0, "1e+03 ms", "1s"}, // RT60 keeps milliseconds at exactly 1000
    {1000.5, "1 s", "1s"},
    {1234.5, "1.23 s", "1.23s"},
    {1500.0, "1.5 s", "1.5s"},
    {1e6, "1e+03 s", "1e+03s"},
};

TEST(OperationFormat, ThreeSignificantDigitsWithTheirUnits)
{
    for (const auto& c : formatCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RT60Operation::instance().format(c.value), c.rt60);
        EXPECT_EQ(DelayCoefficientToTime::instance().format(c.value), c.delay);
    }
}

TEST(OperationApply, ArithmeticWithoutTruncation)
{
    const Operation& rt60 = RT60Operation::instance();
    // RT60's apply adds 0.5 even when the first argument is 0. (1 * 64 * 100 + 32) / 64 = 100.5,
    // and (0 * 64 * 7 + 32) / 64 = 0.5.
    EXPECT_EQ(rt60.apply(1.0, 100.0), 100.5);
    EXPECT_EQ(rt60.apply(0.0, 7.0), 0.5);
    EXPECT_EQ(rt60.evaluate(0.25, 2.0), 1.0);
    const Operation& delay = DelayCoefficientToTime::instance();
    // The delay operation is a plain product both ways: 2.5 * 4 = 10 and 3 * 0.5 = 1.5.
    EXPECT_EQ(delay.apply(2.5, 4.0), 10.0);
    EXPECT_EQ(delay.evaluate(3.0, 0.5), 1.5);
}

TEST(OperationLookup, ByNameOnlyTheTwoOperations)
{
    EXPECT_EQ(findOperation("RT60_MidRT"), &RT60Operation::instance());
    EXPECT_EQ(findOperation("Delay_Coefficient_To_Time"), &DelayCoefficientToTime::instance());
    // Names match exactly, so a different case or an empty name finds nothing.
    EXPECT_EQ(findOperation("rt60_midrt"), nullptr);
    EXPECT_EQ(findOperation(""), nullptr);
}

TEST(NumberText, GeneralNotationWithTwoDigitExponents)
{
    // The expected texts match %g: an exponent has at least two digits ("-1e-07"), three when
    // needed ("1e+100"), and 0.000123456 stays in fixed notation.
    EXPECT_EQ(generalText(1234.5, 3), "1.23e+03");
    EXPECT_EQ(generalText(0.000123456, 3), "0.000123");
    EXPECT_EQ(generalText(-1e-7, 6), "-1e-07");
    EXPECT_EQ(generalText(1e100, 6), "1e+100");
    EXPECT_EQ(longText(-90), "-90");
}

} // namespace
} // namespace tables
