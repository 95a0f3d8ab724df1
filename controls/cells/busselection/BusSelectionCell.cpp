#include "BusSelectionCell.h"

namespace qiro::cells {

bool SetBusSelectionParameter(BusSelectionParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case 1: return cell.read(p.stripIndex);
    case 2: return cell.read(p.baseColour);
    case 3: return cell.read(p.enabled);
    case 4: return cell.read(p.lockState);
    case 5: return cell.read(p.assigned);
    case 6: return cell.read(p.colourKinds);
    case 7: return cell.read(p.lockImage);
    case 8: return cell.read(p.description);
    case 9: return cell.read(p.subDescription);
    case 10: return cell.read(p.model);
    case 11: return cell.read(p.extraBuses);
    case 12: return cell.read(p.stereoPairs);
    case 13: return cell.read(p.backgroundListInactive);
    case 14: return cell.read(p.backgroundListActive);
    case 15: return cell.read(p.backgroundImages);
    case 16: return cell.read(p.lockListUnlocked);
    case 17: return cell.read(p.lockListLocked);
    case 18: return cell.read(p.lockButton);
    default: return false;
    }
}

} // namespace qiro::cells
