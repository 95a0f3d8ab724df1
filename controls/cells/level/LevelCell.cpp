#include "LevelCell.h"

#include "qiro/drawing/NumberText.h"

#include <cmath>

namespace qiro::cells {

bool SetLevelParameter(LevelCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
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
    case 10: return cell.read(p.statusImage);
    case 11: return cell.read(p.statusListActive);
    case 12: return cell.read(p.statusListInactive);
    case 13: return cell.read(p.description);
    case 14: return cell.read(p.subDescription);
    case 15: return cell.read(p.unit);
    case 16: return cell.read(p.switchState);
    case 17: return cell.read(p.switchShown);
    case 18: return cell.read(p.switchOffLabel);
    case 19: return cell.read(p.switchOnLabel);
    case 20: return cell.read(p.functionGroup);
    case 21: return cell.read(p.keyActive);
    case 22: return cell.read(p.selectedBand);
    case 23: return cell.read(p.ownBand);
    case 24: return cell.read(p.descriptionCopyMark);
    case 25: return cell.read(p.keyCopyMark);
    case 26: return cell.read(p.descriptionIsolationMark);
    case 27: return cell.read(p.spare27);
    case 28: return cell.read(p.overlayList);
    case 29: return cell.read(p.blackArea);
    case 30: return cell.read(p.forcedInactive);
    case 31: return cell.read(p.withSign);
    case 32: return cell.read(p.switchAsImage);
    case 33: return cell.read(p.backgroundListInactive);
    case 34: return cell.read(p.backgroundListActive);
    case 35: return cell.read(p.backgroundImages);
    case 36: return cell.read(p.overlayX);
    case 37: return cell.read(p.overlayY);
    case 38: return cell.read(p.valueText);
    default: return false;
    }
}

namespace {

constexpr int kMaxChars = 3;

} // namespace

std::optional<CellValueText> LevelValueText(const LevelCellParameters& p)
{
    const bool withSign = p.withSign == 1;
    switch (p.valueType) {
    case -1: return std::nullopt;
    case 2:
        if (p.valueText.empty()) return std::nullopt;
        return CellValueText{p.valueText, p.unit, 2};
    case 0:
        if (p.integerValue != 0) {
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
