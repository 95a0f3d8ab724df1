/*
 * Sends each id of the level run (5 and 7 to 28) to the LevelRunParameters member it fills,
 * returning what cell.read reports. The head ids 1 to 4 and 6 reach the KnobHeadParameters base
 * through SetKnobHeadParameter. Ids from 29 on fill the overlay position, black area, forced
 * inactivity and sign, which each cell numbers for itself. They are not handled here and come back
 * false, which leaves them to the cell's own setter.
 */
#include "qiro/cells/LevelRun.h"

namespace qiro::cells {

bool SetLevelRunParameter(LevelRunParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case LevelRunId::SpareInt5: return cell.read(p.spare5);
    case LevelRunId::ValueType: return cell.read(p.valueType);
    // The double and integer values are stored separately; the value type read at id 7 decides
    // which one the cell shows.
    case LevelRunId::DoubleValue: return cell.read(p.doubleValue);
    case LevelRunId::IntegerValue: return cell.read(p.integerValue);
    case LevelRunId::StatusImageIndex: return cell.read(p.statusImage);
    case LevelRunId::StatusImageListActive: return cell.read(p.statusListActive);
    case LevelRunId::StatusImageListInactive: return cell.read(p.statusListInactive);
    case LevelRunId::Description: return cell.read(p.description);
    case LevelRunId::SubDescription: return cell.read(p.subDescription);
    case LevelRunId::Unit: return cell.read(p.unit);
    case LevelRunId::SwitchState: return cell.read(p.switchState);
    case LevelRunId::SwitchShown: return cell.read(p.switchShown);
    case LevelRunId::SwitchOffLabel: return cell.read(p.switchOffLabel);
    case LevelRunId::SwitchOnLabel: return cell.read(p.switchOnLabel);
    case LevelRunId::FunctionGroupText: return cell.read(p.functionGroup);
    case LevelRunId::KeyActive: return cell.read(p.keyActive);
    case LevelRunId::SelectedBand: return cell.read(p.selectedBand);
    case LevelRunId::OwnBand: return cell.read(p.ownBand);
    case LevelRunId::DescriptionCopyMark: return cell.read(p.descriptionCopyMark);
    case LevelRunId::KeyCopyMark: return cell.read(p.keyCopyMark);
    case LevelRunId::DescriptionIsolationMark: return cell.read(p.descriptionIsolationMark);
    case LevelRunId::SpareInt27: return cell.read(p.spare27);
    case LevelRunId::OverlayImageList: return cell.read(p.overlayList);
    // An id in neither the run nor the head returns false and leaves p unchanged.
    default: return SetKnobHeadParameter(p, id, cell);
    }
}

} // namespace qiro::cells
