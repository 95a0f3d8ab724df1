/*
 * Routes each id of the effect frequency cell to one member of its parameters, with ids it does
 * not list handed to the knob head table.
 */
#include "FxFrequencyCell.h"

namespace qiro::cells {

bool SetFxFrequencyParameter(FxFrequencyCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // Returns whatever cell.read returns for the member; ids 1 to 4 and 6 are not listed and reach
    // SetKnobHeadParameter. Unlike the effect parameter cell there is no unit or number-format id,
    // so from 14 on the ids differ between the two cells.
    switch (id) {
    case FxFrequencyCellId::SpareInt: return cell.read(p.spare5);
    case FxFrequencyCellId::ValueType: return cell.read(p.valueType);
    case FxFrequencyCellId::IntegerFrequencyInHz: return cell.read(p.integerHz);
    case FxFrequencyCellId::DoubleFrequencyInHz: return cell.read(p.doubleHz);
    case FxFrequencyCellId::ValueText: return cell.read(p.valueText);
    case FxFrequencyCellId::StatusImageIndex: return cell.read(p.statusImage);
    case FxFrequencyCellId::StatusImageListActive: return cell.read(p.statusListActive);
    case FxFrequencyCellId::StatusImageListInactive: return cell.read(p.statusListInactive);
    case FxFrequencyCellId::Description: return cell.read(p.description);
    case FxFrequencyCellId::SubDescription: return cell.read(p.subDescription);
    case FxFrequencyCellId::SwitchState: return cell.read(p.switchState);
    case FxFrequencyCellId::SwitchOffLabel: return cell.read(p.switchOffLabel);
    case FxFrequencyCellId::SwitchOnLabel: return cell.read(p.switchOnLabel);
    case FxFrequencyCellId::KeyActive: return cell.read(p.keyActive);
    case FxFrequencyCellId::DescriptionCopyMark: return cell.read(p.descriptionCopyMark);
    case FxFrequencyCellId::SwitchAsImage: return cell.read(p.switchAsImage);
    // Active is 23 and inactive 22, so the inactive list comes first by id.
    case FxFrequencyCellId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case FxFrequencyCellId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case FxFrequencyCellId::BackgroundImages: return cell.read(p.backgroundImages);
    default: return SetKnobHeadParameter(p, id, cell);
    }
}

} // namespace qiro::cells
