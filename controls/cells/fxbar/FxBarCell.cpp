#include "FxBarCell.h"

#include <cmath>

namespace qiro::cells {

bool SetFxBarParameter(FxBarCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case 1: return cell.read(p.stripIndex);
    case 2: return cell.read(p.useStripParity);
    case 3: return cell.read(p.baseColour);
    case 4: return cell.read(p.backgroundSuffix);
    case 5: return cell.read(p.spare5);
    case 6: return cell.read(p.enabled);
    case 7: return cell.read(p.valueType);
    case 8: return cell.read(p.integerValue);
    case 9: return cell.read(p.doubleValue);
    case 10: return cell.read(p.valueText);
    case 11: return cell.read(p.statusImage);
    case 12: return cell.read(p.statusListActive);
    case 13: return cell.read(p.statusListInactive);
    case 14: return cell.read(p.unit);
    case 15: return cell.read(p.description);
    case 16: return cell.read(p.subDescription);
    case 17: return cell.read(p.switchState);
    case 18: return cell.read(p.switchOffLabel);
    case 19: return cell.read(p.switchOnLabel);
    case 20: return cell.read(p.keyActive);
    case 21: return cell.read(p.secondLabel);
    case 22: return cell.read(p.showValue);
    case 23: return cell.read(p.withSign);
    case 24: return cell.read(p.decimalsBelow1000Hz);
    case 25: return cell.read(p.decimals);
    case 26: return cell.read(p.fieldWidth);
    case 27: return cell.read(p.descriptionCopyMark);
    case 28: return cell.read(p.switchAsImage);
    case 29: return cell.read(p.backgroundListInactive);
    case 30: return cell.read(p.backgroundListActive);
    case 31: return cell.read(p.backgroundImages);
    default: return false;
    }
}

namespace {

constexpr int kRightAligned = 2;

CellValueText Right(std::wstring text, std::wstring unit) { return {std::move(text), std::move(unit), kRightAligned}; }

std::optional<CellValueText> IntegerValue(const FxBarCellParameters& p)
{
    const bool sign = p.withSign == 1;
    if (p.unit == L"Hz" && p.integerValue >= 1000)
        return Right(FormatFixed(p.integerValue / 1000.0, sign, p.fieldWidth, p.decimals), L"kHz");
    return Right(FormatFixedInt(p.integerValue, sign, p.fieldWidth), p.unit);
}

std::optional<CellValueText> DoubleValue(const FxBarCellParameters& p)
{
    // Only +infinity is "no value" by the table; NaN and -infinity are no value either.
    if (!std::isfinite(p.doubleValue)) return std::nullopt;
    const bool sign = p.withSign == 1;
    const double v = p.doubleValue;
    if (p.unit == L"Hz") {
        if (v < 1000.0) return Right(FormatFixed(v, sign, p.fieldWidth, p.decimalsBelow1000Hz), L"Hz");
        return Right(FormatFixed(v / 1000.0, sign, p.fieldWidth, p.decimals), L"kHz");
    }
    return Right(FormatFixed(v, sign, p.fieldWidth, p.decimals), p.unit);
}

} // namespace

FxBarValue FxBarValueOf(const FxBarCellParameters& p)
{
    if (!p.valueText.empty() || p.valueType == 2) {
        if (p.valueText.empty()) return {true, std::nullopt};
        return {true, Right(p.valueText, p.unit)};
    }
    if (p.valueType == 0) return {true, p.showValue == 1 ? IntegerValue(p) : std::nullopt};
    if (p.valueType == 1) return {true, p.showValue == 1 ? DoubleValue(p) : std::nullopt};
    return {};
}

} // namespace qiro::cells
