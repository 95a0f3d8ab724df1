/*
 * Table tests of the knob cells' value helpers: reading a band number from text, meter values and
 * meter image choices, frequency and Fx frequency texts, fixed-point and default-stream
 * formatting, and the level decibel text. Each case lists what the expected output must be,
 * including non-finite and extreme integer inputs.
 */
#include "qiro/cells/KnobCellValues.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace qiro::cells;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(KnobCellValues, BandOfText)
{
    const struct {
        const wchar_t* text;
        int band; // -1: no band
    } cases[] = {
        {L"3 DynamicEQ", 2},
        {L"DynamicEQ", 0},
        {L"17 DynamicEQ", -1},
        {L"0 DynamicEQ", -1},
        {L"DynamicEQ 3", -1},
        {L"3 EQ", -1},
        {L"", -1},
        {L"1 DynamicEQ", 0},
        {L"16 DynamicEQ", 15},
        {L"+3 DynamicEQ", 2},
        {L"-3 DynamicEQ", -1},
        {L"  4 DynamicEQ", 3},
        {L"\t5 DynamicEQ", 4},
        {L"3x DynamicEQ", 2},
        {L"Band 3 DynamicEQ", -1},
        {L"DynamicEQ\t3", 0},
        // Wrapping to 32 bits would give 3; a 64-bit reading would give a huge number.
        {L"4294967299 DynamicEQ", -1},
        {L"99999999999999999999999999 DynamicEQ", -1},
        {L"-2147483648 DynamicEQ", -1},
        {L"2147483647 DynamicEQ", -1},
    };
    for (const auto& c : cases) {
        const std::optional<int> band = BandOfText(c.text);
        if (c.band < 0) {
            EXPECT_FALSE(band.has_value()) << std::wstring(c.text).size() << " chars";
        } else {
            ASSERT_TRUE(band.has_value()) << c.band;
            EXPECT_EQ(*band, c.band);
        }
    }
}

TEST(KnobCellValues, MeterValueOfBandReadsOnlyAfterTheCheck)
{
    // Uses distinct values 100 + i, so reading a wrong index shows up. For example, "16 DynamicEQ"
    // must read index 15, which holds 115.
    BandMeters meters{};
    for (int i = 0; i < kBandCount; ++i) meters[static_cast<size_t>(i)] = 100 + i;
    EXPECT_EQ(MeterValueOfBand(meters, L"3 DynamicEQ"), 102);
    EXPECT_EQ(MeterValueOfBand(meters, L"DynamicEQ"), 100);
    EXPECT_EQ(MeterValueOfBand(meters, L"16 DynamicEQ"), 115);
    EXPECT_FALSE(MeterValueOfBand(meters, L"17 DynamicEQ").has_value());
    EXPECT_FALSE(MeterValueOfBand(meters, L"0 DynamicEQ").has_value());
}

TEST(KnobCellValues, RelativeMeterImage)
{
    const struct {
        int value;
        int image; // -1: none
    } cases[] = {{-1, -1}, {0, 0}, {3, 3}, {6, 6}, {7, -1}, {INT_MIN, -1}, {INT_MAX, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(RelativeMeterImage(c.value), c.image < 0 ? std::nullopt : std::optional<int>(c.image)) << c.value;
    }
}

TEST(KnobCellValues, BipolarMeterImages)
{
    // One character per segment, left to right: 0 centre, 1 lit right, 2 lit left, 3 unlit.
    const struct {
        int value;
        const char* images;
    } cases[] = {
        {-1, "33333333033333333"},      {0, "33333333033333333"},       {1, "33333333011111111"},
        {8, "33333333013333333"},       {9, "33333333033333333"},       {10, "33333332033333333"},
        {17, "22222222033333333"},      {18, "33333333033333333"},      {19, "22222222033333333"},
        {INT_MAX, "22222222033333333"}, {INT_MIN, "33333333033333333"},
    };
    for (const auto& c : cases) {
        std::string images;
        for (int image : BipolarMeterImages(c.value)) images += static_cast<char>('0' + image);
        EXPECT_EQ(images, c.images) << c.value;
    }
}

// Builds the expected result with layout 2. A null text means the helper must give no value.
std::optional<CellValueText> Shown(const wchar_t* text, const wchar_t* unit)
{
    if (text == nullptr) return std::nullopt;
    return CellValueText{text, unit, 2};
}

TEST(KnobCellValues, FrequencyText)
{
    const struct {
        double hz;
        const wchar_t* text; // null: no value
        const wchar_t* unit;
    } cases[] = {
        {999.9, L"999", L"Hz"},
        {999.99, L"999", L"Hz"},
        {1000, L"1.0", L"kHz"},
        {12345, L"12.3", L"kHz"},
        {440, L"440", L"Hz"},
        {0, L"0", L"Hz"},
        {-5.7, L"5", L"Hz"},
        // Beyond an int: written from the double, never converted.
        {-3e9, L"3000000000", L"Hz"},
        {3e9, L"3000000", L"kHz"},
        {kInf, nullptr, nullptr},
        {-kInf, nullptr, nullptr},
        {kNaN, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrequencyText(c.hz), Shown(c.text, c.unit)) << c.hz;
    }
    // 1e300 Hz is 1e297 kHz, a 1 followed by 297 zeros, so the text is 298 characters long.
    const auto huge = FrequencyText(1e300);
    ASSERT_TRUE(huge.has_value());
    EXPECT_EQ(huge->unit, L"kHz");
    EXPECT_EQ(huge->text.size(), 298u);
    EXPECT_EQ(huge->text.substr(0, 4), L"1000");
}

TEST(KnobCellValues, FxFrequencyText)
{
    const struct {
        const char* what;
        const wchar_t* text;
        int type;
        int integer;
        double value;
        const wchar_t* shown; // null: no value
        const wchar_t* unit;
    } cases[] = {
        {"text with kHz", L"2.5kHz", 0, 2500, 2500, L"2.5", L"kHz"},
        {"only the first kHz", L"1kHz kHz", -1, 0, kInf, L"1 kHz", L"kHz"},
        {"text without kHz", L"440 Hz", 1, 0, 440, L"440 Hz", L""},
        {"text wins over type -1", L"OFF", -1, 0, kInf, L"OFF", L""},
        {"no value type", L"", -1, 2500, 2500, nullptr, nullptr},
        {"integer 0 is no value", L"", 0, 0, 2500, nullptr, nullptr},
        {"integer kHz truncated", L"", 0, 2500, kInf, L"2", L"kHz"},
        {"integer 1000", L"", 0, 1000, kInf, L"1", L"kHz"},
        {"integer below 1000", L"", 0, 999, kInf, L"999", L"Hz"},
        {"integer INT_MIN", L"", 0, INT_MIN, kInf, L"2147483648", L"Hz"},
        {"integer INT_MAX", L"", 0, INT_MAX, kInf, L"2147483", L"kHz"},
        {"double kHz", L"", 1, 7, 2500, L"2.5", L"kHz"},
        {"double Hz within three characters", L"", 1, 0, 440, L"440", L"Hz"},
        {"double small", L"", 1, 0, 55.5, L"55.5", L"Hz"},
        {"other types are the double", L"", 7, 0, 1000, L"1.0", L"kHz"},
        {"double +infinity", L"", 1, 0, kInf, nullptr, nullptr},
        {"double -infinity", L"", 1, 0, -kInf, nullptr, nullptr},
        {"double NaN", L"", 1, 0, kNaN, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FxFrequencyText(c.text, c.type, c.integer, c.value), Shown(c.shown, c.unit));
    }
}

TEST(KnobCellValues, FxFrequencyTextLeavesTheStoredTextAlone)
{
    // Called twice on the same string, so any change made to the stored text by the first call
    // would show up in the second result or in the final comparison.
    const std::wstring text = L"12kHz";
    EXPECT_EQ(FxFrequencyText(text, -1, 0, kInf), Shown(L"12", L"kHz"));
    EXPECT_EQ(FxFrequencyText(text, -1, 0, kInf), Shown(L"12", L"kHz"));
    EXPECT_EQ(text, L"12kHz");
}

TEST(KnobCellValues, FormatFixed)
{
    const struct {
        double value;
        bool withSign;
        int width;
        int decimals;
        const wchar_t* text;
    } cases[] = {
        {0.5, false, 4, 1, L" 0.5"},
        {0.5, false, 4, 2, L"0.50"},
        {12.25, false, 4, 2, L"12.25"},
        {3.0, true, 0, 1, L"+3.0"},
        {3.0, false, 0, 1, L"3.0"},
        {0.0, true, 5, 1, L"  0.0"},
        {0.04, true, 0, 1, L"+0.0"},
        {-0.04, true, 0, 1, L"-0.0"},
        {-2.5, true, 0, 1, L"-2.5"},
        {-2.5, false, 6, 1, L"  -2.5"},
        {0.125, false, 0, 2, L"0.13"},
        {-0.125, false, 0, 2, L"-0.13"},
        {2.5, false, 0, 0, L"3"},
        {999.96, false, 0, 1, L"1000.0"},
        {0.05, false, 0, 2, L"0.05"},
        {1.0, false, 0, 20, L"1.000000000000000"},
        {1.6, false, 0, -3, L"2"},
        {7.0, false, -5, 0, L"7"},
        {7.0, false, 1000000000, 0, L"                               7"},
        {kNaN, true, 4, 1, L""},
        {kInf, false, 4, 1, L""},
        {-kInf, false, 4, 1, L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.withSign, c.width, c.decimals), c.text)
            << c.value << " sign " << c.withSign << " width " << c.width << " decimals " << c.decimals;
    }
    // 1e300 written with no decimals is a 1 followed by 300 zeros, 301 characters, well past the
    // width of 4.
    const std::wstring huge = FormatFixed(1e300, false, 4, 0);
    EXPECT_EQ(huge.size(), 301u);
    EXPECT_EQ(huge.substr(0, 4), L"1000");
}

} // namespace

namespace {

TEST(KnobCellValues, DefaultStreamText)
{
    using qiro::cells::DefaultStreamText;
    const struct {
        double value;
        const wchar_t* text;
    } cases[] = {
        {0.0, L"0"},           {0.5, L"0.5"},          {-3.0, L"-3"},          {1e6, L"1e+06"},
        {999999.0, L"999999"}, {1234567.0, L"1.23457e+06"}, {123456.7, L"123457"}, {0.0001, L"0.0001"},
        {0.00001, L"1e-05"},   {-2.5e-300, L"-2.5e-300"}, {1.0 / 3.0, L"0.333333"}, {-0.0, L"-0"},
        {std::numeric_limits<double>::infinity(), L""},  {-std::numeric_limits<double>::infinity(), L""},
        {std::numeric_limits<double>::quiet_NaN(), L""},
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultStreamText(c.value), c.text) << c.value;
}

} // namespace

namespace {

TEST(KnobCellValues, FormatFixedInt)
{
    using qiro::cells::FormatFixedInt;
    const struct {
        int value;
        bool withSign;
        int width;
        const wchar_t* text;
    } cases[] = {
        {44, false, 3, L" 44"},     {44, true, 3, L"+44"},      {44, true, 5, L"  +44"},   {0, true, 3, L"  0"},
        {-7, false, 3, L" -7"},     {-7, true, 0, L"-7"},       {2500, false, 3, L"2500"}, {5, false, -4, L"5"},
        {INT_MIN, false, 3, L"-2147483648"}, {INT_MAX, true, 3, L"+2147483647"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixedInt(c.value, c.withSign, c.width), c.text) << c.value;
    EXPECT_EQ(FormatFixedInt(1, false, 1000).size(), 32u) << "the width is clamped like FormatFixed's";
}

} // namespace

namespace {

TEST(LevelDecibelText, Table)
{
    const struct {
        double value;
        bool withSign;
        const wchar_t* text; // null: nothing shown
        const wchar_t* unit;
    } cases[] = {
        {-95.0, true, L"-inf", L""},    {-90.0, true, L"-inf", L""},   {-kInf, true, L"-inf", L""},
        {-89.96, true, L"-90.0", L"dB"}, {-12.5, true, L"-12.5", L"dB"}, {-12.5, false, L"12.5", L"dB"},
        {6.0, true, L"+6.0", L"dB"},     {6.0, false, L"6.0", L"dB"},    {0.0, true, L"0.0", L"dB"},
        {123.45, true, L"+123", L"dB"},  {kNaN, true, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const auto shown = LevelDecibelText(c.value, c.withSign, L"dB");
        if (c.text == nullptr) {
            EXPECT_FALSE(shown.has_value()) << c.value;
        } else {
            ASSERT_TRUE(shown.has_value()) << c.value;
            EXPECT_EQ(*shown, (CellValueText{c.text, c.unit, 0})) << c.value;
        }
    }
}

} // namespace
