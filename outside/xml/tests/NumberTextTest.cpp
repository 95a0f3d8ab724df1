// Numbers in XML text: decimal in the classic locale; text without a number gives 0.

#include "xmlservice/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <string>

namespace {

struct LongCase {
    const wchar_t* text;
    long expected;
};

TEST(NumberText, LongsAreReadFromTheFirstDigitsOnly)
{
    const LongCase cases[] = {
        {L"0", 0},           {L"42", 42},       {L"-7", -7},          {L"+7", 7},
        {L"  \t\n13", 13},   {L"13  ", 13},     {L"10.5", 10},        {L"12abc", 12},
        {L"", 0},            {L"abc", 0},       {L"-", 0},            {L"+-3", 0},
        {L"0x10", 0},        {L"2147483647", 2147483647L},            {L"-2147483648", -2147483647L - 1},
        {L"99999999999999999999", 0},           {L"\u0661", 0}, // an Arabic-Indic digit is no decimal digit here
    };
    for (const auto& row : cases) EXPECT_EQ(xmlservice::parseLong(row.text), row.expected) << "text #" << (&row - cases);
}

struct DoubleCase {
    const wchar_t* text;
    double expected;
};

TEST(NumberText, DoublesUseThePointWhateverTheLocale)
{
    const DoubleCase cases[] = {
        {L"-10.5", -10.5}, {L"0.25", 0.25}, {L"+3", 3.0},   {L" 1e3", 1000.0}, {L"2.5kHz", 2.5},
        {L"10,5", 10.0},   {L"", 0.0},      {L"x1", 0.0},   {L"inf", 0.0},     {L"nan", 0.0},
        {L"1e999", 0.0},   {L".5", 0.5},
    };
    // A user locale with a decimal comma must not change how files are read.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "German");
    for (const auto& row : cases) {
        EXPECT_DOUBLE_EQ(xmlservice::parseDouble(row.text), row.expected) << "text #" << (&row - cases);
    }
    std::setlocale(LC_ALL, previous.c_str());
}

} // namespace
