/*
 * Routes each parameter id of the bus master cell to its member through the cell's typed read, and
 * picks the single switch the cell shows from the four key members. Neither function draws; the
 * control calls the first from SetParameter and the second while painting.
 */
#include "BusMasterCell.h"

namespace qiro::cells {

// Returns what the member's read returns. Ids with no case, 12 among them, and any id outside 1-25
// return false without touching the parameters.
bool SetBusMasterParameter(BusMasterParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case BusMasterCellId::StripIndex: return cell.read(p.stripIndex);
    case BusMasterCellId::StripParityAndBevel: return cell.read(p.bevel);
    case BusMasterCellId::BusOffState: return cell.read(p.offState);
    case BusMasterCellId::OnKey: return cell.read(p.onKey);
    case BusMasterCellId::TalkbackAssignKey: return cell.read(p.talkback);
    case BusMasterCellId::SoloKey: return cell.read(p.solo);
    case BusMasterCellId::BusLevel: return cell.read(p.level);
    case BusMasterCellId::LevelImageIndex: return cell.read(p.levelImage);
    case BusMasterCellId::Spare9: return cell.read(p.spare9);
    case BusMasterCellId::BusKind: return cell.read(p.busKind);
    case BusMasterCellId::ShowBus: return cell.read(p.showBus);
    case BusMasterCellId::KeysActive: return cell.read(p.keysActive);
    case BusMasterCellId::SelectKey: return cell.read(p.select);
    case BusMasterCellId::DescriptionCopyMark: return cell.read(p.descriptionCopyMark);
    case BusMasterCellId::KeyCopyMark: return cell.read(p.keyCopyMark);
    case BusMasterCellId::UserName: return cell.read(p.userName);
    case BusMasterCellId::Description: return cell.read(p.description);
    case BusMasterCellId::ButtonListOff: return cell.read(p.buttonListOff);
    case BusMasterCellId::ButtonListOn: return cell.read(p.buttonListOn);
    case BusMasterCellId::ButtonImages: return cell.read(p.buttons);
    case BusMasterCellId::SecondBackgroundList: return cell.read(p.backgroundListInactive);
    case BusMasterCellId::FirstBackgroundList: return cell.read(p.backgroundListActive);
    case BusMasterCellId::BackgroundImages: return cell.read(p.backgroundImages);
    case BusMasterCellId::Spare25: return cell.read(p.spare25);
    default: return false;
    }
}

// Keys are checked in fixed priority, and any value other than -1 counts. So an ON key of 0 still
// wins over a talkback of 1, and with all four at -1 nothing is shown.
BusSwitch BusSwitchOf(const BusMasterParameters& p)
{
    if (p.onKey != -1) return BusSwitch::On;
    if (p.talkback != -1) return BusSwitch::TalkbackAssign;
    if (p.solo != -1) return BusSwitch::Solo;
    if (p.select != -1) return BusSwitch::Select;
    return BusSwitch::None;
}

} // namespace qiro::cells
