/*
 * Maps each parameter id of the bus assignment cell to its member in the parameter set, reading
 * the value through the cell's typed read.
 */
#include "BusSelectionCell.h"

namespace qiro::cells {

// Returns the member read's result. Ids outside 1-18 have no case and return false without
// changing anything.
bool SetBusSelectionParameter(BusSelectionParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case BusSelectionCellId::StripIndex: return cell.read(p.stripIndex);
    case BusSelectionCellId::BaseColourName: return cell.read(p.baseColour);
    case BusSelectionCellId::Active: return cell.read(p.enabled);
    case BusSelectionCellId::LockState: return cell.read(p.lockState);
    case BusSelectionCellId::AssignmentPerBus: return cell.read(p.assigned);
    case BusSelectionCellId::ColourKindPerBus: return cell.read(p.colourKinds);
    case BusSelectionCellId::LockImage: return cell.read(p.lockImage);
    case BusSelectionCellId::Description: return cell.read(p.description);
    case BusSelectionCellId::SubDescription: return cell.read(p.subDescription);
    case BusSelectionCellId::ConsoleModel: return cell.read(p.model);
    case BusSelectionCellId::ExtraBuses: return cell.read(p.extraBuses);
    case BusSelectionCellId::StereoPairs: return cell.read(p.stereoPairs);
    case BusSelectionCellId::SecondBackgroundList: return cell.read(p.backgroundListInactive);
    case BusSelectionCellId::FirstBackgroundList: return cell.read(p.backgroundListActive);
    case BusSelectionCellId::BackgroundImages: return cell.read(p.backgroundImages);
    case BusSelectionCellId::LockButtonListUnlocked: return cell.read(p.lockListUnlocked);
    case BusSelectionCellId::LockButtonListLocked: return cell.read(p.lockListLocked);
    case BusSelectionCellId::LockButton: return cell.read(p.lockButton);
    default: return false;
    }
}

} // namespace qiro::cells
