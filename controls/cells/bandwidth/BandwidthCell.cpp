#include "BandwidthCell.h"

#include <cmath>

namespace qiro::cells {

bool SetBandwidthParameter(BandwidthCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case 1: return cell.read(p.stripIndex);
    case 2: return cell.read(p.useStripParity);
    case 3: return cell.read(p.baseColour);
    case 4: return cell.read(p.backgroundSuffix);
    case 5: return cell.read(p.spare5);
    case 6: return cell.read(p.enabled);
    case 7: return cell.read(p.value);
    case 8: return cell.read(p.statusImage);
    case 9: return cell.read(p.statusListActive);
    case 10: return cell.read(p.statusListInactive);
    case 11: return cell.read(p.alternateImage);
    case 12: return cell.read(p.alternateListActive);
    case 13: return cell.read(p.alternateListInactive);
    case 14: return cell.read(p.description);
    case 15: return cell.read(p.subDescription);
    case 16: return cell.read(p.switchState);
    case 17: return cell.read(p.switchOffLabel);
    case 18: return cell.read(p.switchOnLabel);
    case 19: return cell.read(p.keyActive);
    case 20: return cell.read(p.decimals);
    case 21: return cell.read(p.descriptionCopyMark);
    case 22: return cell.read(p.keyCopyMark);
    case 23: return cell.read(p.descriptionIsolationMark);
    case 24: return cell.read(p.switchAsImage);
    case 25: return cell.read(p.backgroundListInactive);
    case 26: return cell.read(p.backgroundListActive);
    case 27: return cell.read(p.backgroundImages);
    default: return false;
    }
}

bool ShowsBandwidthValue(const BandwidthCellParameters& p) { return p.alternateImage != 1 && std::isfinite(p.value); }

BandwidthStatusImage BandwidthStatus(const BandwidthCellParameters& p)
{
    if (p.statusImage == -1) return {-1, p.statusListActive, p.statusListInactive};
    if (p.alternateImage == 1) return {1, p.alternateListActive, p.alternateListInactive};
    return {p.statusImage, p.statusListActive, p.statusListInactive};
}

} // namespace qiro::cells
