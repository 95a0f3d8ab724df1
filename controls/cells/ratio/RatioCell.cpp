#include "RatioCell.h"

namespace qiro::cells {

bool SetRatioParameter(RatioCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case 1: return cell.read(p.stripIndex);
    case 2: return cell.read(p.useStripParity);
    case 3: return cell.read(p.baseColour);
    case 4: return cell.read(p.backgroundSuffix);
    case 5: return cell.read(p.spare5);
    case 6: return cell.read(p.enabled);
    case 7: return cell.read(p.valueText);
    case 8: return cell.read(p.statusImage);
    case 9: return cell.read(p.statusListActive);
    case 10: return cell.read(p.statusListInactive);
    case 11: return cell.read(p.description);
    case 12: return cell.read(p.subDescription);
    case 13: return cell.read(p.switchState);
    case 14: return cell.read(p.switchOffLabel);
    case 15: return cell.read(p.switchOnLabel);
    case 16: return cell.read(p.keyActive);
    case 17: return cell.read(p.descriptionCopyMark);
    case 18: return cell.read(p.keyCopyMark);
    case 19: return cell.read(p.descriptionIsolationMark);
    case 20: return cell.read(p.switchAsImage);
    case 21: return cell.read(p.backgroundListInactive);
    case 22: return cell.read(p.backgroundListActive);
    case 23: return cell.read(p.backgroundImages);
    default: return false;
    }
}

} // namespace qiro::cells
