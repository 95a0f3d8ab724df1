/*
 * Stores the effect parameter cell's values by id and works out what its value step draws.
 * SetFxBarParameter sends each listed id to one member and the rest to the knob head table.
 * FxBarValueOf then reads those members and prefers a host text over an integer or double. It
 * formats numbers right-aligned and shows "Hz" values of 1000 and more as "kHz".
 */
#include "FxBarCell.h"

#include <cmath>

namespace qiro::cells {

// Returns whatever cell.read returns for the id's member; ids the switch does not list, such as 1
// to 4 and 6, go to SetKnobHeadParameter.
bool SetFxBarParameter(FxBarCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case FxBarCellId::SpareInt: return cell.read(p.spare5);
    case FxBarCellId::ValueType: return cell.read(p.valueType);
    case FxBarCellId::IntegerValue: return cell.read(p.integerValue);
    case FxBarCellId::DoubleValue: return cell.read(p.doubleValue);
    case FxBarCellId::ValueText: return cell.read(p.valueText);
    case FxBarCellId::StatusImageIndex: return cell.read(p.statusImage);
    case FxBarCellId::StatusImageListActive: return cell.read(p.statusListActive);
    case FxBarCellId::StatusImageListInactive: return cell.read(p.statusListInactive);
    case FxBarCellId::Unit: return cell.read(p.unit);
    case FxBarCellId::Description: return cell.read(p.description);
    case FxBarCellId::SubDescription: return cell.read(p.subDescription);
    case FxBarCellId::SwitchState: return cell.read(p.switchState);
    case FxBarCellId::SwitchOffLabel: return cell.read(p.switchOffLabel);
    case FxBarCellId::SwitchOnLabel: return cell.read(p.switchOnLabel);
    case FxBarCellId::KeyActive: return cell.read(p.keyActive);
    case FxBarCellId::SecondLabel: return cell.read(p.secondLabel);
    case FxBarCellId::ShowValue: return cell.read(p.showValue);
    case FxBarCellId::WithSign: return cell.read(p.withSign);
    case FxBarCellId::DecimalsBelow1000Hz: return cell.read(p.decimalsBelow1000Hz);
    case FxBarCellId::Decimals: return cell.read(p.decimals);
    case FxBarCellId::FieldWidth: return cell.read(p.fieldWidth);
    case FxBarCellId::DescriptionCopyMark: return cell.read(p.descriptionCopyMark);
    case FxBarCellId::SwitchAsImage: return cell.read(p.switchAsImage);
    case FxBarCellId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case FxBarCellId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case FxBarCellId::BackgroundImages: return cell.read(p.backgroundImages);
    default: return SetKnobHeadParameter(p, id, cell);
    }
}

namespace {

constexpr int kRightAligned = 2;

CellValueText Right(std::wstring text, std::wstring unit) { return {std::move(text), std::move(unit), kRightAligned}; }

// An integer in Hz from 1000 on is divided by 1000 and printed with the decimals setting, so 2500
// with the default 2 decimals gives "2.50" kHz; the unit match is case-sensitive, so "hz" is
// printed whole.
std::optional<CellValueText> IntegerValue(const FxBarCellParameters& p)
{
    // Only exactly 1 turns the sign on; 2 leaves it off.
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
    // Below 1000 Hz the separate decimalsBelow1000Hz (default 0) applies, so 440.4 shows as "440";
    // from 1000 on the value is divided as in the integer branch.
    if (p.unit == L"Hz") {
        if (v < 1000.0) return Right(FormatFixed(v, sign, p.fieldWidth, p.decimalsBelow1000Hz), L"Hz");
        return Right(FormatFixed(v / 1000.0, sign, p.fieldWidth, p.decimals), L"kHz");
    }
    return Right(FormatFixed(v, sign, p.fieldWidth, p.decimals), p.unit);
}

} // namespace

FxBarValue FxBarValueOf(const FxBarCellParameters& p)
{
    // The text is checked before the type, so a non-empty text shows even with type 7 or show 0.
    if (!p.valueText.empty() || p.valueType == 2) {
        if (p.valueText.empty()) return {true, std::nullopt};
        return {true, Right(p.valueText, p.unit)};
    }
    if (p.valueType == 0) return {true, p.showValue == 1 ? IntegerValue(p) : std::nullopt};
    if (p.valueType == 1) return {true, p.showValue == 1 ? DoubleValue(p) : std::nullopt};
    // Drawn false and no value, for example for type 5 or -1.
    return {};
}

} // namespace qiro::cells
