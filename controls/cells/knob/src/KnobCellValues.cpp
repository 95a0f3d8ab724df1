/*
 * Turns the raw numbers and texts a knob cell holds into what it shows: band indices read from
 * band texts, meter image numbers, and value texts with their units. Frequency and level texts go
 * through the drawing library's FormatNumber, capped at three characters. FormatFixed builds fixed
 * notation itself from the digits RoundToDecimals returns. No function keeps state. Non-finite
 * doubles and the marker values (value type -1, integer 0) give no value instead of a text.
 */
#include "qiro/cells/KnobCellValues.h"

#include "qiro/drawing/NumberText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cwctype>

namespace qiro::cells {

using qiro::drawing::FormatNumber;

namespace {

// The character cap given to FormatNumber, and the layout number that CellValueText treats as
// right aligned.
constexpr int kMaxChars = 3;
constexpr int kRightAligned = 2;

// The integer at the text's start after leading white space and an optional sign, up to the
// first non-digit; none without digits or beyond what an int holds.
std::optional<int> LeadingInteger(const std::wstring& text)
{
    size_t i = 0;
    while (i < text.size() && std::iswspace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
    long long value = 0;
    bool anyDigit = false;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        anyDigit = true;
        value = value * 10 + (text[i] - L'0');
        // Stops as soon as the magnitude passes INT_MAX + 1, the largest a negated int (INT_MIN)
        // needs. This keeps long long from overflowing on a long run of digits; e.g. "99999999999"
        // gives none.
        if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (!anyDigit) return std::nullopt;
    if (negative) value = -value;
    // After negation only INT_MAX + 1 without a minus can still be out of range; with a minus it
    // becomes INT_MIN.
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

std::optional<int> BandOfText(const std::wstring& bandText)
{
    // Without "DynamicEQ" there is no band, and without a blank the band is 0, e.g. "DynamicEQ"
    // gives 0. With a blank, the number must open the text: "3 DynamicEQ" gives 2, but "DynamicEQ
    // 3" has no leading number and gives none.
    if (bandText.find(L"DynamicEQ") == std::wstring::npos) return std::nullopt;
    if (bandText.find(L' ') == std::wstring::npos) return 0;
    const std::optional<int> number = LeadingInteger(bandText);
    if (!number || *number < 1 || *number > kBandCount) return std::nullopt;
    return *number - 1;
}

std::optional<int> MeterValueOfBand(const BandMeters& meters, const std::wstring& bandText)
{
    const std::optional<int> band = BandOfText(bandText);
    if (!band) return std::nullopt;
    // BandOfText only returns 0 to 15, so the index stays inside the 16 meters.
    return meters[static_cast<size_t>(*band)];
}

std::optional<int> RelativeMeterImage(int meterValue)
{
    // Values 0 to 6 are their own image numbers; every other value has no image.
    if (meterValue < 0 || meterValue > 6) return std::nullopt;
    return meterValue;
}

std::array<int, kBipolarSegments> BipolarMeterImages(int meterValue)
{
    constexpr int kCentre = 0, kLitRight = 1, kLitLeft = 2, kUnlit = 3;
    constexpr int kCentreSegment = 9;
    // 18 - v cannot overflow for v > 0.
    const int limit = meterValue > 0 ? 18 - meterValue : 9;
    std::array<int, kBipolarSegments> images{};
    for (int i = 1; i <= kBipolarSegments; ++i) {
        int image = kUnlit;
        if (i == kCentreSegment) {
            image = kCentre;
        } else if (i > kCentreSegment) {
            if (i <= limit && limit != 0) image = kLitRight;
        } else if (i >= limit && limit != 0) {
            image = kLitLeft;
        }
        images[static_cast<size_t>(i - 1)] = image;
    }
    return images;
}

std::optional<CellValueText> FrequencyText(double hz)
{
    if (!std::isfinite(hz)) return std::nullopt;
    // Truncated as a double: a frequency beyond what an int holds is never converted to one.
    if (hz < 1000) return CellValueText{FormatNumber(std::trunc(hz), false, 0, kMaxChars), L"Hz", kRightAligned};
    return CellValueText{FormatNumber(hz / 1000, false, 1, kMaxChars), L"kHz", kRightAligned};
}

std::optional<CellValueText> FxFrequencyText(const std::wstring& text, int valueType, int integerHz, double doubleHz)
{
    if (!text.empty()) {
        // Only the first "kHz" is cut out, e.g. "2.5kHz" becomes "2.5" with the unit kHz. A host
        // text without it is shown as it is, with no unit.
        const size_t unitAt = text.find(L"kHz");
        if (unitAt == std::wstring::npos) return CellValueText{text, L"", kRightAligned};
        std::wstring value = text;
        value.erase(unitAt, 3);
        return CellValueText{value, L"kHz", kRightAligned};
    }
    if (valueType == -1) return std::nullopt;
    if (valueType == 0) {
        if (integerHz == 0) return std::nullopt;
        if (integerHz >= 1000) {
            // Integer division truncates, so 1500 Hz and 1999 Hz are both written as 1 kHz.
            return CellValueText{FormatNumber(integerHz / 1000, false, 0, kMaxChars), L"kHz", kRightAligned};
        }
        return CellValueText{FormatNumber(integerHz, false, 0, kMaxChars), L"Hz", kRightAligned};
    }
    // Every value type other than -1 and 0 reads the double value.
    if (!std::isfinite(doubleHz)) return std::nullopt;
    if (doubleHz >= 1000)
        return CellValueText{FormatNumber(doubleHz / 1000, false, 1, kMaxChars), L"kHz", kRightAligned};
    return CellValueText{FormatNumber(doubleHz, false, 1, kMaxChars), L"Hz", kRightAligned};
}

std::wstring FormatFixed(double value, bool withSign, int fieldWidth, int decimals)
{
    if (!std::isfinite(value)) return {};
    decimals = std::clamp(decimals, 0, 15);
    fieldWidth = std::clamp(fieldWidth, 0, 32);
    const qiro::drawing::RoundedDigits rounded = qiro::drawing::RoundToDecimals(value, decimals);
    // Every digit the notation writes: the integer part (at least "0") and `decimals` decimals.
    const int integerDigits = std::max(rounded.point, 1);
    // Starting from all '0's keeps a leading "0" for values below 1 and fills any decimal places
    // the rounded digits lack.
    std::string all(static_cast<size_t>(integerDigits + decimals), '0');
    // digits end at the last decimal place; right-align them in the full digit string.
    const size_t shown = std::min(rounded.digits.size(), all.size());
    std::copy(rounded.digits.end() - static_cast<std::ptrdiff_t>(shown), rounded.digits.end(),
              all.end() - static_cast<std::ptrdiff_t>(shown));
    std::wstring text;
    // The sign comes from the original value, not from the rounded digits, so -0.004 with two
    // decimals writes "-0.00". Negative zero is not below 0 and gets no sign.
    if (value < 0) {
        text = L"-";
    } else if (withSign && value > 0) {
        text = L"+";
    }
    for (int i = 0; i < integerDigits + decimals; ++i) {
        if (i == integerDigits) text += L'.';
        text += static_cast<wchar_t>(all[static_cast<size_t>(i)]);
    }
    // The width counts the sign and the point. A text longer than fieldWidth is kept whole, not
    // cut.
    if (static_cast<int>(text.size()) < fieldWidth) text.insert(0, static_cast<size_t>(fieldWidth) - text.size(), L' ');
    return text;
}

std::wstring FormatFixedInt(int value, bool withSign, int fieldWidth)
{
    std::wstring text = std::to_wstring(value);
    // to_wstring already writes "-" for negative values; "+" is added only for positive ones, so 0
    // is never signed.
    if (withSign && value > 0) text.insert(0, 1, L'+');
    const size_t width = static_cast<size_t>(std::clamp(fieldWidth, 0, 32));
    if (text.size() < width) text.insert(0, width - text.size(), L' ');
    return text;
}

std::wstring DefaultStreamText(double value)
{
    if (!std::isfinite(value)) return {};
    // Locale-free and with the two-digit exponent on every runtime.
    char buffer[32];
    // General format with precision 6 follows printf's %g rules, e.g. 1000000 gives "1e+06" and
    // 0.5 gives "0.5".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::wstring(buffer, result.ptr);
}

CellValueText SilenceLevelText() { return CellValueText{L"-inf", L"", 0}; }

std::optional<CellValueText> LevelDecibelText(double value, bool withSign, const std::wstring& unit)
{
    constexpr int kMaxChars = 3;
    if (std::isnan(value)) return std::nullopt;
    // The test is inclusive, so exactly -90 writes "-inf" as well. NaN has already returned by
    // this point, since it fails every comparison.
    if (value <= kSilenceLevel) return SilenceLevelText();
    return CellValueText{qiro::drawing::FormatNumber(value, withSign, 1, kMaxChars), unit, 0};
}

} // namespace qiro::cells
