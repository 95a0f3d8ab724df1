/*
 * Keeps the level cell's parameter table and the text its value shows. SetLevelParameter handles
 * the level cell's own ids 29 to 38 and hands every other id to SetLevelRunParameter. Each read
 * gives false when the ValueCell holds another kind, so a wrong kind stores nothing.
 * LevelValueText picks at most one number, or the host's text, from the value members. It leaves
 * formatting of the double to LevelDecibelText.
 */
#include "LevelCell.h"

#include "qiro/drawing/NumberText.h"

#include <cmath>

namespace qiro::cells {

bool SetLevelParameter(LevelCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case LevelCellId::ValueText: return cell.read(p.valueText);
    case LevelCellId::OverlayX: return cell.read(p.overlayX);
    case LevelCellId::OverlayY: return cell.read(p.overlayY);
    case LevelCellId::BlackArea: return cell.read(p.blackArea);
    case LevelCellId::ForcedInactive: return cell.read(p.forcedInactive);
    case LevelCellId::WithSign: return cell.read(p.withSign);
    case LevelCellId::SwitchAsImage: return cell.read(p.switchAsImage);
    case LevelCellId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case LevelCellId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case LevelCellId::BackgroundImages: return cell.read(p.backgroundImages);
    default: return SetLevelRunParameter(p, id, cell);
    }
}

namespace {

// The width limit passed to FormatNumber for integer values.
constexpr int kMaxChars = 3;

} // namespace

std::optional<CellValueText> LevelValueText(const LevelCellParameters& p)
{
    const bool withSign = p.withSign == 1;
    // Types are tried in order. -1 shows nothing. 2 shows the host text with layout 2. 0 shows the
    // integer when it is set. Type 0 with integer 0, type 1 and every other type go on to the
    // double.
    switch (p.valueType) {
    case -1: return std::nullopt;
    case 2:
        if (p.valueText.empty()) return std::nullopt;
        return CellValueText{p.valueText, p.unit, 2};
    case 0:
        // An integer of 0 counts as unset. For example, type 0 with integer 0 and a double of
        // -12.5 shows "-12.5".
        if (p.integerValue != 0) {
            // -90 and anything below it, -120 for example, show the silence text. -89 is still
            // formatted as a number.
            if (p.integerValue <= kSilenceLevel) return SilenceLevelText();
            return CellValueText{qiro::drawing::FormatNumber(p.integerValue, withSign, 0, kMaxChars), p.unit, 0};
        }
        break;
    default: break;
    }
    const double value = p.doubleValue;
    // The level cell's host marks "no double" with +infinity.
    if (value == std::numeric_limits<double>::infinity()) return std::nullopt;
    return LevelDecibelText(value, withSign, p.unit);
}

} // namespace qiro::cells
