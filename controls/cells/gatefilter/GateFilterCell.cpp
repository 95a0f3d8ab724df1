/*
 * Reads the gate filter cell's parameters from value cells by id and names its background colour
 * from the strip settings. The table lists all of its ids itself and refuses any other id.
 */
#include "GateFilterCell.h"

#include "qiro/cells/KnobCell.h"

namespace qiro::cells {

bool SetGateFilterParameter(GateFilterCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    // Strip index, parity and enabled are read here directly, not through SetKnobHeadParameter.
    case GateFilterCellId::StripIndex: return cell.read(p.stripIndex);
    case GateFilterCellId::UseStripParity: return cell.read(p.useStripParity);
    case GateFilterCellId::Enabled: return cell.read(p.enabled);
    case GateFilterCellId::CutOffFrequencyInHz: return cell.read(p.cutOff);
    case GateFilterCellId::StatusImageIndex: return cell.read(p.statusImage);
    case GateFilterCellId::SwitchState: return cell.read(p.switchState);
    case GateFilterCellId::CopyMark: return cell.read(p.copyMark);
    case GateFilterCellId::DescriptionIsolationMark: return cell.read(p.descriptionIsolationMark);
    case GateFilterCellId::SwitchOffImageList: return cell.read(p.switchOffList);
    case GateFilterCellId::SwitchOnImageList: return cell.read(p.switchOnList);
    case GateFilterCellId::SwitchAsImage: return cell.read(p.switchAsImage);
    case GateFilterCellId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case GateFilterCellId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case GateFilterCellId::BackgroundImages: return cell.read(p.backgroundImages);
    // Unknown ids are refused, and nothing is stored.
    default: return false;
    }
}

// Passes the FILTER base, the parity flag, the strip index and the Bright variant. A
// useStripParity of 2 or -1 passes 0, exactly like 0.
std::wstring GateFilterBackgroundName(const GateFilterCellParameters& p)
{
    // Only the value 1 selects the strip's parity.
    return BackgroundColourName(L"FILTER", p.useStripParity == 1 ? 1 : 0, p.stripIndex, L"Bright");
}

} // namespace qiro::cells
