#include "BusMasterCell.h"

namespace qiro::cells {

bool SetBusMasterParameter(BusMasterParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case 1: return cell.read(p.stripIndex);
    case 2: return cell.read(p.bevel);
    case 3: return cell.read(p.offState);
    case 4: return cell.read(p.onKey);
    case 5: return cell.read(p.talkback);
    case 6: return cell.read(p.solo);
    case 7: return cell.read(p.level);
    case 8: return cell.read(p.levelImage);
    case 9: return cell.read(p.spare9);
    case 10: return cell.read(p.busKind);
    case 11: return cell.read(p.showBus);
    case 13: return cell.read(p.keysActive);
    case 14: return cell.read(p.select);
    case 15: return cell.read(p.descriptionCopyMark);
    case 16: return cell.read(p.keyCopyMark);
    case 17: return cell.read(p.userName);
    case 18: return cell.read(p.description);
    case 19: return cell.read(p.buttonListOff);
    case 20: return cell.read(p.buttonListOn);
    case 21: return cell.read(p.buttons);
    case 22: return cell.read(p.backgroundListInactive);
    case 23: return cell.read(p.backgroundListActive);
    case 24: return cell.read(p.backgroundImages);
    case 25: return cell.read(p.spare25);
    default: return false;
    }
}

BusSwitch BusSwitchOf(const BusMasterParameters& p)
{
    if (p.onKey != -1) return BusSwitch::On;
    if (p.talkback != -1) return BusSwitch::TalkbackAssign;
    if (p.solo != -1) return BusSwitch::Solo;
    if (p.select != -1) return BusSwitch::Select;
    return BusSwitch::None;
}

} // namespace qiro::cells
