/*
 * Sends each id of the frequency-ratio run to the FrequencyRatioRunParameters member it fills,
 * reading the value out of the cell and returning what cell.read reports. Any id the run does not
 * list falls through to SetKnobHeadParameter, so the shared head ids 1 to 4 and 6 reach the base
 * members through that one call. An id that neither the run nor the head knows comes back false,
 * and p is left unchanged.
 */
#include "qiro/cells/FrequencyRatioRun.h"

namespace qiro::cells {

bool SetFrequencyRatioRunParameter(FrequencyRatioRunParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    // The value is kept in spare5; this setter only stores it.
    case FrequencyRatioRunId::SpareInt: return cell.read(p.spare5);
    case FrequencyRatioRunId::StatusImageIndex: return cell.read(p.statusImage);
    case FrequencyRatioRunId::StatusImageListActive: return cell.read(p.statusListActive);
    case FrequencyRatioRunId::StatusImageListInactive: return cell.read(p.statusListInactive);
    case FrequencyRatioRunId::Description: return cell.read(p.description);
    case FrequencyRatioRunId::SubDescription: return cell.read(p.subDescription);
    case FrequencyRatioRunId::SwitchState: return cell.read(p.switchState);
    case FrequencyRatioRunId::SwitchOffLabel: return cell.read(p.switchOffLabel);
    case FrequencyRatioRunId::SwitchOnLabel: return cell.read(p.switchOnLabel);
    case FrequencyRatioRunId::KeyActive: return cell.read(p.keyActive);
    case FrequencyRatioRunId::DescriptionCopyMark: return cell.read(p.descriptionCopyMark);
    case FrequencyRatioRunId::KeyCopyMark: return cell.read(p.keyCopyMark);
    case FrequencyRatioRunId::DescriptionIsolationMark: return cell.read(p.descriptionIsolationMark);
    case FrequencyRatioRunId::SwitchAsImage: return cell.read(p.switchAsImage);
    case FrequencyRatioRunId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case FrequencyRatioRunId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case FrequencyRatioRunId::BackgroundImages: return cell.read(p.backgroundImages);
    // The case labels above are matched first, so a run id with the same number as a head id would
    // fill the run's member and never reach the head. Ids not listed here go to the head setter,
    // which returns false for anything outside its five ids.
    default: return SetKnobHeadParameter(p, id, cell);
    }
}

} // namespace qiro::cells
