#include "GateFilterCell.h"

#include "qiro/cells/KnobCell.h"

namespace qiro::cells {

bool SetGateFilterParameter(GateFilterCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case 1: return cell.read(p.stripIndex);
    case 2: return cell.read(p.useStripParity);
    case 3: return cell.read(p.enabled);
    case 4: return cell.read(p.cutOff);
    case 5: return cell.read(p.statusImage);
    case 6: return cell.read(p.switchState);
    case 7: return cell.read(p.copyMark);
    case 8: return cell.read(p.descriptionIsolationMark);
    case 9: return cell.read(p.switchOffList);
    case 10: return cell.read(p.switchOnList);
    case 11: return cell.read(p.switchAsImage);
    case 12: return cell.read(p.backgroundListInactive);
    case 13: return cell.read(p.backgroundListActive);
    case 14: return cell.read(p.backgroundImages);
    default: return false;
    }
}

std::wstring GateFilterBackgroundName(const GateFilterCellParameters& p)
{
    // Only the value 1 selects the strip's parity.
    return BackgroundColourName(L"FILTER", p.useStripParity == 1 ? 1 : 0, p.stripIndex, L"Bright");
}

} // namespace qiro::cells
