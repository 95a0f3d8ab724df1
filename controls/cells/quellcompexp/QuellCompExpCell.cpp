#include "QuellCompExpCell.h"

namespace qiro::cells {

namespace {

constexpr int kFirstMeterId = 24;

} // namespace

bool SetQuellCompExpParameter(QuellCompExpCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    if (id >= kFirstMeterId && id < kFirstMeterId + kBandCount) {
        return cell.read(p.meters[static_cast<size_t>(id - kFirstMeterId)]);
    }
    switch (id) {
    case 1: return cell.read(p.stripIndex);
    case 2: return cell.read(p.useStripParity);
    case 3: return cell.read(p.baseColour);
    case 4: return cell.read(p.enabled);
    case 5: return cell.read(p.valueText);
    case 6: return cell.read(p.statusImage);
    case 7: return cell.read(p.statusListActive);
    case 8: return cell.read(p.statusListInactive);
    case 9: return cell.read(p.description);
    case 10: return cell.read(p.subDescription);
    case 11: return cell.read(p.switchState);
    case 12: return cell.read(p.switchOffLabel);
    case 13: return cell.read(p.switchOnLabel);
    case 14: return cell.read(p.keyActive);
    case 15: return cell.read(p.spare15);
    case 16: return cell.read(p.descriptionCopyMark);
    case 17: return cell.read(p.keyCopyMark);
    case 18: return cell.read(p.descriptionIsolationMark);
    case 19: return cell.read(p.switchAsImage);
    case 20: return cell.read(p.backgroundListInactive);
    case 21: return cell.read(p.backgroundListActive);
    case 22: return cell.read(p.backgroundImages);
    case 23: return cell.read(p.spare23);
    case 40: return cell.read(p.bandText);
    default: return false;
    }
}

} // namespace qiro::cells
