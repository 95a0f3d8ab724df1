#include "QuellLevelCell.h"

#include "qiro/drawing/NumberText.h"

#include <cmath>

namespace qiro::cells {

namespace {

constexpr int kFirstMeterId = 50;
constexpr int kMaxChars = 3;

} // namespace

bool SetQuellLevelParameter(QuellLevelCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    if (id >= kFirstMeterId && id < kFirstMeterId + kBandCount) {
        return cell.read(p.meters[static_cast<size_t>(id - kFirstMeterId)]);
    }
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
    case 29: return cell.read(p.spare29);
    case 30: return cell.read(p.blackArea);
    case 31: return cell.read(p.forcedInactive);
    case 32: return cell.read(p.withSign);
    case 33: return cell.read(p.switchAsImage);
    case 34: return cell.read(p.backgroundListInactive);
    case 35: return cell.read(p.backgroundListActive);
    case 36: return cell.read(p.backgroundImages);
    case 37: return cell.read(p.overlayX);
    case 38: return cell.read(p.overlayY);
    case 39: return cell.read(p.bandText);
    default: return false;
    }
}

std::optional<CellValueText> QuellLevelValueText(const QuellLevelCellParameters& p)
{
    const bool withSign = p.withSign == 1;
    if (p.valueType == -1) return std::nullopt;
    if (p.valueType == 0) {
        if (p.integerValue == 0) return std::nullopt;
        return CellValueText{qiro::drawing::FormatNumber(p.integerValue, withSign, 0, kMaxChars), p.unit, 0};
    }
    if (!std::isfinite(p.doubleValue)) return std::nullopt;
    return CellValueText{qiro::drawing::FormatNumber(p.doubleValue, withSign, 1, kMaxChars), p.unit, 0};
}

} // namespace qiro::cells
