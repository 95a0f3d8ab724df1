#include "TimeText.h"

#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellValues.h"
#include "qiro/drawing/NumberText.h"

#include <cmath>

namespace qiro::cells {

using qiro::drawing::FormatNumber;

namespace {

constexpr int kMaxChars = 3;
constexpr int kFieldWidth = 6;
const std::wstring kBreakMark = L"\\n";

// A whole number (kept as a double, so no product reaches an int) as DrawIntValue writes it.
std::wstring Whole(double value) { return FormatNumber(value, false, 0, kMaxChars); }
// A number with one decimal as DrawDoubleValue writes it.
std::wstring OneDecimal(double value, int maxChars = kMaxChars) { return FormatNumber(value, false, 1, maxChars); }

ValueLine Tall(double value, int decimals, const std::wstring& unit)
{
    return {FormatFixed(value, false, kFieldWidth, decimals), unit, kTallValueBox, true};
}

// A whole number as DrawIntValue writes it, laid out as the fine display lays out its numbers:
// padded with blanks to the field width, in the tall rectangle with the unit at its bottom. The
// unit, right-aligned under the number's end, then sits below the number and inside the cell.
ValueLine TallWhole(double value, const std::wstring& unit)
{
    std::wstring text = Whole(value);
    if (text.size() < static_cast<std::size_t>(kFieldWidth)) text.insert(0, kFieldWidth - text.size(), L' ');
    return {text, unit, kTallValueBox, true};
}

} // namespace

ValueLine IntegerTime(int ms, bool fine)
{
    if (ms >= 1000) {
        if (fine) return {OneDecimal(ms / 1000.0), L"sec"};
        return {Whole(ms / 1000), L"sec"};
    }
    return {Whole(ms), L"ms"};
}

ValueLines DoubleTime(double ms, bool fine)
{
    if (!std::isfinite(ms)) return {};
    if (ms >= 1000.0) return {fine ? Tall(ms, 1, L"ms") : ValueLine{OneDecimal(ms / 1000.0), L"sec"}};
    if (ms > 0.0 && ms < 0.1) return {fine ? Tall(ms, 2, L"ms") : ValueLine{OneDecimal(ms * 1000.0, 0), L"us"}};
    return {fine ? Tall(ms, 2, L"ms") : ValueLine{OneDecimal(ms), L"ms"}};
}

ValueLines FormatTime(int valueType, int integerMs, double ms, bool fine)
{
    if (valueType == 0) return integerMs == 0 ? ValueLines{} : ValueLines{IntegerTime(integerMs, fine)};
    if (valueType == 1) return DoubleTime(ms, fine);
    return {};
}

ValueLines FormatDistanceMetres(int valueType, int integerMs, double ms, bool fine)
{
    if (valueType == 0) {
        if (integerMs == 0) return {};
        const double d = std::trunc(integerMs * kMetresPerMs);
        if (d >= 0.0 && d <= 99.0) return {TallWhole(d, L"m")};
        if (fine) return {{OneDecimal(d / 100.0), L"/100m", kTallValueBox, false}};
        return {TallWhole(std::trunc(d / 100.0), L"/100m")};
    }
    if (valueType == 1) {
        const double m = ms * kMetresPerMs;
        if (!std::isfinite(m)) return {};
        if (!fine) return {Tall(std::floor(m), 0, L"m")};
        return {Tall(m, m >= 0.0 && m < 100.0 ? 2 : 1, L"m")};
    }
    return {};
}

ValueLines FormatDistanceFeet(int valueType, int integerMs, double ms, bool fine)
{
    if (valueType == 0) {
        if (integerMs == 0) return {};
        const double d = std::trunc(integerMs * kFeetPerMs);
        if (d >= 100.0) {
            if (fine) return {{OneDecimal(d / 100.0), L"/100ft"}};
            return {{Whole(std::trunc(d / 100.0)), L"/100ft"}};
        }
        return {{Whole(d), L"ft"}};
    }
    if (valueType != 1) return {};
    const double f = ms * kFeetPerMs;
    if (!std::isfinite(f)) return {};
    double feet = std::floor(f);
    if (!fine) return {{FormatFixed(feet, false, 0, 0) + L"'", L""}};
    const int decimals = f >= 0.0 && f < 1000.0 ? 1 : 0;
    std::wstring inches = FormatFixed(std::fmod(12.0 * f, 12.0), false, 0, decimals);
    // Inches that round to a whole foot at the decimals shown are the next foot.
    if (inches == (decimals == 1 ? L"12.0" : L"12")) {
        feet += 1.0;
        inches = FormatFixed(0.0, false, 0, decimals);
    }
    return {{FormatFixed(feet, false, 0, 0) + L"'", L""}, {inches + L"\"", L"", kSecondLineBox, false}};
}

ValueLines FormatFxTime(int valueType, int integerMs, double ms, const std::wstring& text, bool lowered)
{
    if (valueType == -1) return {};
    ValueLines lines;
    if (!text.empty()) {
        const std::size_t mark = text.find(kBreakMark);
        if (mark == std::wstring::npos) {
            lines = {{text, L""}};
        } else {
            const Box second{kTimeValueBox.left, kTimeValueBox.top + 16, kTimeValueBox.right, kTimeValueBox.bottom + 16};
            lines = {{text.substr(0, mark), L""}, {text.substr(mark + kBreakMark.size()), L"", second, false}};
        }
    } else if (valueType == 0) {
        lines = {IntegerTime(integerMs, false)};
    } else if (valueType == 1) {
        lines = DoubleTime(ms, false);
    }
    if (lowered) {
        for (ValueLine& line : lines) {
            line.box.top += kLoweredValueShift;
            line.box.bottom += kLoweredValueShift;
        }
    }
    return lines;
}

} // namespace qiro::cells
