/*
 * Tests the pure formatters against tables of expected lines: integer and double times, metres,
 * feet, the effect cell's text and lowering, the time cell's choice by type and display unit, the
 * fine-display flag and the narrowed description box. Each row gives the value type, the integer
 * and double milliseconds and the fine flag. The formatter's lines must equal the expected ones
 * field by field, box and unit placement included. PrintTo, found by gtest in the type's
 * namespace, narrows each wide character to char so a failing row prints readably.
 */
#include "TimeCell.h"
#include "TimeText.h"
#include "qiro/cells/KnobCell.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <ostream>

namespace qiro::cells {

// Readable failures for the tables below.
void PrintTo(const ValueLine& line, std::ostream* out)
{
    *out << "{\"" << std::string(line.text.begin(), line.text.end()) << "\" \""
         << std::string(line.unit.begin(), line.unit.end()) << "\" (" << line.box.left << "," << line.box.top << ")-("
         << line.box.right << "," << line.box.bottom << ")" << (line.unitAtBottom ? " unit at bottom" : "") << "}";
}

} // namespace qiro::cells

namespace {

using namespace qiro::cells;

// Where the double is read, any infinity or NaN must give no lines; where the integer is read,
// they fill the unused double.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Copies of the value, tall and second-line rectangles, so any change to the header's boxes shows
// up as a failure here.
constexpr Box kNormal{4, 16, 54, 32};
constexpr Box kTall{4, 16, 54, 48};
constexpr Box kSecond{4, 32, 54, 48};

// Beside puts the unit next to the text and defaults to the normal box; Below puts the unit at the
// bottom and defaults to the tall box.
ValueLine Beside(const wchar_t* text, const wchar_t* unit, Box box = kNormal) { return {text, unit, box, false}; }
ValueLine Below(const wchar_t* text, const wchar_t* unit, Box box = kTall) { return {text, unit, box, true}; }

// One row of a table: the value type, integer ms, double ms, fine flag and the lines expected.
struct Case {
    int type;
    int integer;
    double ms;
    bool fine;
    ValueLines lines;
};

// Runs any of the three formatters sharing this signature over its rows. FormatFxTime takes a text
// and a lowered flag instead, so it has its own table below.
void ExpectTable(ValueLines (*format)(int, int, double, bool), const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        EXPECT_EQ(format(c.type, c.integer, c.ms, c.fine), c.lines)
            << "type " << c.type << " integer " << c.integer << " ms " << c.ms << " fine " << c.fine;
    }
}

// 2500 integer ms gives 2 sec by integer division, or 2.5 sec with fine. Integer signs drop, so -5
// gives 5 ms and INT_MIN gives 2147483648. INT_MAX with fine is 2147483.647 s, expected as
// 2147483. A double of 999.0 reads 999 with no decimal, while fine doubles keep their sign, so -5
// gives " -5.00".
TEST(FormatTime, IntegersAndDoublesWithAndWithoutTheFineDisplay)
{
    ExpectTable(FormatTime, {
                                {-1, 500, 5.0, false, {}},
                                {0, 0, 5.0, false, {}},
                                {0, 999, kInfinity, false, {Beside(L"999", L"ms")}},
                                {0, 1000, kInfinity, false, {Beside(L"1", L"sec")}},
                                {0, 2500, kInfinity, false, {Beside(L"2", L"sec")}},
                                {0, 2500, kInfinity, true, {Beside(L"2.5", L"sec")}},
                                {0, 999, kInfinity, true, {Beside(L"999", L"ms")}},
                                {0, -5, kInfinity, false, {Beside(L"5", L"ms")}},
                                {0, INT_MIN, kInfinity, false, {Beside(L"2147483648", L"ms")}},
                                {0, INT_MAX, kInfinity, true, {Beside(L"2147483", L"sec")}},
                                {1, 7, kInfinity, false, {}},
                                {1, 7, -kInfinity, true, {}},
                                {1, 7, kNaN, false, {}},
                                {1, 7, kNaN, true, {}},
                                {1, 0, 0.05, false, {Beside(L"50", L"us")}},
                                {1, 0, 0.05, true, {Below(L"  0.05", L"ms")}},
                                {1, 0, 0.1, false, {Beside(L"0.1", L"ms")}},
                                {1, 0, 0.1, true, {Below(L"  0.10", L"ms")}},
                                {1, 0, 1500.0, false, {Beside(L"1.5", L"sec")}},
                                {1, 0, 1500.0, true, {Below(L"1500.0", L"ms")}},
                                {1, 0, 1000.0, false, {Beside(L"1.0", L"sec")}},
                                {1, 0, 999.0, false, {Beside(L"999", L"ms")}},
                                {1, 0, 12.34, false, {Beside(L"12.3", L"ms")}},
                                {1, 0, 0.0, false, {Beside(L"0.0", L"ms")}},
                                {1, 0, 0.0, true, {Below(L"  0.00", L"ms")}},
                                {1, 0, -5.0, false, {Beside(L"5.0", L"ms")}},
                                {1, 0, -5.0, true, {Below(L" -5.00", L"ms")}},
                                {2, 500, 5.0, false, {}},
                            });
}

// Integer 100 ms is 34.342 m, truncated to 34. 291 ms gives 99.9, so 99; 292 ms gives 100.27, so
// hundreds: 1, or 1.0 with fine. -1000 ms gives -343, shown as 3 hundreds. Doubles are floored
// without fine, so -10 ms (-3.43 m) reads -4. With fine, values from 0 up to 100 m get two
// decimals (3.43, 99.59); others get one, negatives included (-3.4).
TEST(FormatDistanceMetres, WholeMetresHundredsAndTheTallDoubles)
{
    ExpectTable(FormatDistanceMetres,
                {
                    {0, 0, 5.0, false, {}},
                    {0, 100, kInfinity, false, {Below(L"    34", L"m")}},
                    {0, 100, kInfinity, true, {Below(L"    34", L"m")}},
                    {0, 291, kInfinity, false, {Below(L"    99", L"m")}},
                    {0, 292, kInfinity, false, {Below(L"     1", L"/100m")}},
                    {0, 292, kInfinity, true, {Beside(L"1.0", L"/100m", kTall)}},
                    {0, 1000, kInfinity, false, {Below(L"     3", L"/100m")}},
                    {0, 1000, kInfinity, true, {Beside(L"3.4", L"/100m", kTall)}},
                    {0, -1000, kInfinity, false, {Below(L"     3", L"/100m")}},
                    {0, -1000, kInfinity, true, {Beside(L"3.4", L"/100m", kTall)}},
                    {0, INT_MAX, kInfinity, false, {Below(L"7374888", L"/100m")}},
                    {0, INT_MIN, kInfinity, true, {Beside(L"7374888", L"/100m", kTall)}},
                    {1, 0, kInfinity, false, {}},
                    {1, 0, kNaN, true, {}},
                    {1, 0, -kInfinity, true, {}},
                    {1, 0, 10.0, false, {Below(L"     3", L"m")}},
                    {1, 0, 10.0, true, {Below(L"  3.43", L"m")}},
                    {1, 0, 0.1, false, {Below(L"     0", L"m")}},
                    {1, 0, 0.1, true, {Below(L"  0.03", L"m")}},
                    {1, 0, 290.0, true, {Below(L" 99.59", L"m")}},
                    {1, 0, 1000.0, true, {Below(L" 343.4", L"m")}},
                    {1, 0, 1000.0, false, {Below(L"   343", L"m")}},
                    {1, 0, -10.0, false, {Below(L"    -4", L"m")}},
                    {1, 0, -10.0, true, {Below(L"  -3.4", L"m")}},
                });
}

TEST(FormatDistanceFeet, FeetHundredsAndFeetWithInches)
{
    ExpectTable(FormatDistanceFeet,
                {
                    {0, 0, 5.0, false, {}},
                    {0, 10, kInfinity, false, {Beside(L"11", L"ft")}},
                    {0, 88, kInfinity, true, {Beside(L"99", L"ft")}},
                    {0, 89, kInfinity, false, {Beside(L"1", L"/100ft")}},
                    {0, 89, kInfinity, true, {Beside(L"1.0", L"/100ft")}},
                    {0, -10, kInfinity, true, {Beside(L"11", L"ft")}},
                    {0, INT_MAX, kInfinity, false, {Beside(L"24195912", L"/100ft")}},
                    {0, INT_MAX, kInfinity, true, {Beside(L"24195913", L"/100ft")}},
                    {0, INT_MIN, kInfinity, false, {Beside(L"2419591301", L"ft")}},
                    {1, 0, kInfinity, true, {}},
                    {1, 0, kNaN, true, {}},
                    {1, 0, -kInfinity, false, {}},
                    {1, 0, 10.0, false, {Beside(L"11'", L"")}},
                    {1, 0, 10.0, true, {Beside(L"11'", L""), Beside(L"3.2\"", L"", kSecond)}},
                    // 11.997 ft: the inches round to 12.0 and carry into the feet.
                    {1, 0, 10.648, true, {Beside(L"12'", L""), Beside(L"0.0\"", L"", kSecond)}},
                    {1, 0, 10.648, false, {Beside(L"11'", L"")}},
                    {1, 0, 887.5, true, {Beside(L"999'", L""), Beside(L"11.5\"", L"", kSecond)}},
                    {1, 0, 1000.0, true, {Beside(L"1126'", L""), Beside(L"9\"", L"", kSecond)}},
                    {1, 0, 0.0, true, {Beside(L"0'", L""), Beside(L"0.0\"", L"", kSecond)}},
                    {1, 0, -2.0, false, {Beside(L"-3'", L"")}},
                });
}

TEST(TimeCellLines, TextForOtherTypesWhateverTheDisplayUnit)
{
    for (int unit : {0, 1, 2}) {
        TimeCellParameters p;
        p.displayUnit = unit;
        p.valueType = 2;
        p.valueText = L"1/8";
        p.valueTextUnit = L"bar";
        EXPECT_EQ(TimeCellLines(p), (ValueLines{Beside(L"1/8", L"bar")})) << unit;
        p.valueText.clear();
        EXPECT_EQ(TimeCellLines(p), ValueLines{}) << "no unit alone " << unit;
        p.valueType = -1;
        p.valueText = L"1/8";
        EXPECT_EQ(TimeCellLines(p), ValueLines{}) << unit;
    }
    TimeCellParameters p;
    p.valueType = 0;
    p.integerMs = 100;
    p.displayUnit = 1;
    EXPECT_EQ(TimeCellLines(p), (ValueLines{Below(L"    34", L"m")}));
    p.displayUnit = 2;
    EXPECT_EQ(TimeCellLines(p), (ValueLines{Beside(L"1", L"/100ft")}));
    p.displayUnit = 3;
    EXPECT_EQ(TimeCellLines(p), (ValueLines{Beside(L"100", L"ms")}));
}

// Id 22 accepts every value, but only 1 turns fine on; 0, 2 and -1 leave it off.
TEST(TimeCellParameters, FineDisplayOnlyForOne)
{
    for (int value : {1, 0, 2, -1}) {
        TimeCellParameters p;
        EXPECT_TRUE(SetTimeParameter(p, 22, qiro::ValueCell(value)));
        EXPECT_EQ(p.fine, value == 1) << value;
    }
}

TEST(FormatFxTime, IntegerZeroTextsAndTheLoweredValue)
{
    constexpr Box kLowered{4, 40, 54, 56};
    const struct {
        int type;
        int integer;
        double ms;
        const wchar_t* text;
        bool lowered;
        ValueLines lines;
    } cases[] = {
        {-1, 5, 5.0, L"x", false, {}},
        {0, 0, kInfinity, L"", false, {Beside(L"0", L"ms")}},
        {0, -7, kInfinity, L"", false, {Beside(L"7", L"ms")}},
        {0, 1500, kInfinity, L"", false, {Beside(L"1", L"sec")}},
        {1, 0, 0.05, L"", false, {Beside(L"50", L"us")}},
        {1, 0, 1500.0, L"", false, {Beside(L"1.5", L"sec")}},
        {1, 0, kInfinity, L"", false, {}},
        {1, 0, kNaN, L"", false, {}},
        {1, 0, -kInfinity, L"", false, {}},
        {2, 5, 5.0, L"", false, {}},
        {2, 5, 5.0, L"1/4", false, {Beside(L"1/4", L"")}},
        {0, 5, 5.0, L"Hall & Room", false, {Beside(L"Hall & Room", L"")}},
        {0, 5, 5.0, L"Left\\nRight", false, {Beside(L"Left", L""), Beside(L"Right", L"", kSecond)}},
        {0, 5, 5.0, L"Left\\nRight", true,
         {Beside(L"Left", L"", kLowered), Beside(L"Right", L"", Box{4, 56, 54, 72})}},
        {0, 0, kInfinity, L"", true, {Beside(L"0", L"ms", kLowered)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFxTime(c.type, c.integer, c.ms, c.text, c.lowered), c.lines)
            << c.type << " " << c.integer << " " << c.ms << " lowered " << c.lowered;
    }
    // The mark is a backslash followed by n; a real newline, or a lone trailing backslash, is no
    // mark.
    EXPECT_TRUE(HasLineBreakMark(L"DELAY\\nTIME"));
    EXPECT_FALSE(HasLineBreakMark(L"DELAY\nTIME"));
    EXPECT_FALSE(HasLineBreakMark(L"DELAY\\"));
}

// Without a status image (-1), the box is width + 1 by height, 101 × 82. With image 0 it narrows
// to 49 wide and doubles in height, to 164.
TEST(FxTimeDescriptionBox, NarrowedBesideAStatusImage)
{
    EXPECT_EQ(FxTimeDescriptionBox(-1, 100, 82), (Box{0, 0, 101, 82}));
    EXPECT_EQ(FxTimeDescriptionBox(0, 100, 82), (Box{0, 0, 49, 164}));
}

} // namespace
