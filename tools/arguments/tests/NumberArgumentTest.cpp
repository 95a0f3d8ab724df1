// The benchmarks' number reading: which words are whole numbers in their range, and the lines
// that refuse the others.

#include "qiro_tools/NumberArgument.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

struct NumberCase {
    const wchar_t* word;
    long long low;
    long long high;
    std::optional<long long> expected;
};

TEST(NumberArgument, WholeNumbersInTheirRangeOnly)
{
    const NumberCase cases[] = {
        {L"1", 1, 100, 1},
        {L"100", 1, 100, 100},
        {L"007", 1, 100, 7},
        {L"+7", 1, 100, 7},
        {L"-5", -10, 10, -5},
        {L"0", 0, 10, 0},
        {L"-0", 0, 10, 0},
        // Outside the range: no clamping to it.
        {L"0", 1, 100, std::nullopt},
        {L"101", 1, 100, std::nullopt},
        {L"-1", 0, 100, std::nullopt},
        // Not a whole decimal number: never read as 0 or as its first digits.
        {L"", 0, 100, std::nullopt},
        {L"x", 0, 100, std::nullopt},
        {L"abc", 0, 100, std::nullopt},
        {L"5x", 0, 100, std::nullopt},
        {L" 5", 0, 100, std::nullopt},
        {L"5 ", 0, 100, std::nullopt},
        {L"1e3", 0, 10000, std::nullopt},
        {L"0x10", 0, 100, std::nullopt},
        {L"2.5", 0, 100, std::nullopt},
        {L"-", -10, 10, std::nullopt},
        {L"+", 0, 10, std::nullopt},
        {L"--5", -10, 10, std::nullopt},
        {L"\uFF15", 0, 10, std::nullopt}, // a full-width 5
        {L"\u0663", 0, 10, std::nullopt}, // an Arabic-Indic 3
        // The limits of the type: the edges are read, one past them is refused, not wrapped.
        {L"9223372036854775807", 0, LLONG_MAX, LLONG_MAX},
        {L"9223372036854775808", 0, LLONG_MAX, std::nullopt},
        {L"-9223372036854775808", LLONG_MIN, 0, LLONG_MIN},
        {L"-9223372036854775809", LLONG_MIN, 0, std::nullopt},
        {L"18446744073709551617", 0, LLONG_MAX, std::nullopt}, // 2^64 + 1 would wrap to 1
        {L"4294967297", 0, 100, std::nullopt},                 // 2^32 + 1 would wrap to 1 in 32 bits
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(qiro_tools::WholeNumber(c.word, c.low, c.high), c.expected)
            << "word " << testing::PrintToString(std::wstring(c.word)) << " in " << c.low << ".." << c.high;
    }
}

TEST(NumberArgument, RefusalLinesNameTheProgramOptionAndValue)
{
    EXPECT_EQ(qiro_tools::NotAWholeNumber("QiroEQCurveBenchmark", "--runs", L"x", 1, 1000000),
              "QiroEQCurveBenchmark: --runs takes a whole number from 1 to 1000000, not \"x\"");
    EXPECT_EQ(qiro_tools::NotAWholeNumber("signaling_start_benchmark", "a count of virtual GPIOs", L"", 0, 100000),
              "signaling_start_benchmark: a count of virtual GPIOs takes a whole number from 0 to 100000, not \"\"");
    // The value as the user typed it, in UTF-8.
    EXPECT_EQ(qiro_tools::NotAWholeNumber("b", "--draws", L"\u00e9\u20ac", -1, 1),
              "b: --draws takes a whole number from -1 to 1, not \"\xc3\xa9\xe2\x82\xac\"");
    EXPECT_EQ(qiro_tools::UnknownArgument("tables_benchmark", L"--rows"), "tables_benchmark: unknown argument \"--rows\"");
}

TEST(NumberArgument, ReadingSaysOnStandardErrorWhatItCannotTake)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(qiro_tools::ReadWholeNumber("p", "--runs", L"12", 1, 100), 12);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(qiro_tools::ReadWholeNumber("p", "--runs", L"0", 1, 100), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "p: --runs takes a whole number from 1 to 100, not \"0\"\n");
}

} // namespace
