#pragma once

// The values the knob cells show, as texts and image numbers: what a band text names, what the
// band meters light, how frequencies and fixed-point numbers are written. Pure.

#include <array>
#include <optional>
#include <string>

namespace qiro::cells {

// The text the value rectangle shows, its unit and its layout (0 left aligned, 2 right aligned).
struct CellValueText {
    std::wstring text;
    std::wstring unit;
    int layout = 0;
    friend bool operator==(const CellValueText&, const CellValueText&) = default;
};

// The dynamic-EQ bands whose live state the band meters show.
inline constexpr int kBandCount = 16;
using BandMeters = std::array<int, kBandCount>;

// The band (0-15) a band text names: none without "DynamicEQ"; band 0 without a blank; else the
// number at the text's start (leading white space and a sign accepted, up to the first
// non-digit) minus 1, none when there is no number or it lies outside 1-16 (however many digits).
std::optional<int> BandOfText(const std::wstring& bandText);
// The meter value of the band the text names; none when it names no band.
std::optional<int> MeterValueOfBand(const BandMeters& meters, const std::wstring& bandText);

// The image of the relative meter for a meter value: the value itself for 0-6, else none.
std::optional<int> RelativeMeterImage(int meterValue);

// The 17 images of the bipolar meter, left to right: 0 centre, 1 lit right, 2 lit left, 3 unlit.
// v = 1 to 8 lights 9 - v segments right of the centre, v = 10 to 17 lights v - 9 left of it,
// above 18 the whole left half; 9, 18 and v <= 0 light none.
inline constexpr int kBipolarSegments = 17;
std::array<int, kBipolarSegments> BipolarMeterImages(int meterValue);

// A frequency in Hz as the frequency cells write it: below 1000 the value truncated toward zero
// with "Hz", from 1000 on value / 1000 with one decimal and "kHz"; no sign, three characters,
// right aligned. No value (and no unit) for an infinity or NaN.
std::optional<CellValueText> FrequencyText(double hz);

// The effect frequency: a host text wins (split at its first "kHz" into value and unit); else
// by the value type: -1 none; 0 the integer (none for 0), from 1000 on integer / 1000 truncated
// with "kHz", below it with "Hz"; any other type the double (none when not finite), from 1000 on
// double / 1000 with "kHz", below it with "Hz", one decimal. Right aligned, no sign.
std::optional<CellValueText> FxFrequencyText(const std::wstring& text, int valueType, int integerHz, double doubleHz);

// value in fixed notation with exactly `decimals` decimals (clamped to 0-15; exact ties away
// from zero), "+" before a value above 0 only with withSign, "-" before every negative value,
// blanks in front up to fieldWidth characters (clamped to 0-32). Empty for an infinity or NaN.
std::wstring FormatFixed(double value, bool withSign, int fieldWidth, int decimals);

// An integer as FormatFixed writes a whole number: "+" before a value above 0 only with
// withSign, "-" before every negative value, blanks in front up to fieldWidth characters
// (clamped to 0-32).
std::wstring FormatFixedInt(int value, bool withSign, int fieldWidth);

// A double as a text stream writes it by default: up to six significant digits, no trailing
// zeros, the exponent form ("1e+06") for very large or small values. Empty for an infinity or
// NaN, which are no value.
std::wstring DefaultStreamText(double value);

// A level in decibels as the level and bus cells write it: none for NaN (no value); "-inf" with
// no unit at or below -90 (-infinity included); otherwise one decimal, at most three characters,
// "+" before a value above 0 only with withSign, and the given unit.
inline constexpr int kSilenceLevel = -90;
CellValueText SilenceLevelText();
std::optional<CellValueText> LevelDecibelText(double value, bool withSign, const std::wstring& unit);

} // namespace qiro::cells
