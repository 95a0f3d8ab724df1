/*
 * Sends the ids that the pan cell and the dynamic-EQ band compressor/expander cell share to
 * PanCompExpRunParameters, returning what cell.read reports. Unlike the level and frequency-ratio
 * runs, it never falls back to SetKnobHeadParameter. Its numbering differs from the head's:
 * enabled is 4 here, while 4 is the background suffix there. So the strip, colour and enabled
 * members are its own, and every id it knows is listed below.
 */
#include "qiro/cells/PanCompExpRun.h"

namespace qiro::cells {

bool SetPanCompExpRunParameter(PanCompExpRunParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    // These members belong to this struct directly; there is no KnobHeadParameters base for them
    // to go through.
    case PanCompExpRunId::StripIndex: return cell.read(p.stripIndex);
    case PanCompExpRunId::UseStripParity: return cell.read(p.useStripParity);
    case PanCompExpRunId::BaseColourName: return cell.read(p.baseColour);
    case PanCompExpRunId::Enabled: return cell.read(p.enabled);
    case PanCompExpRunId::ValueText: return cell.read(p.valueText);
    case PanCompExpRunId::StatusImageIndex: return cell.read(p.statusImage);
    case PanCompExpRunId::StatusImageListActive: return cell.read(p.statusListActive);
    case PanCompExpRunId::StatusImageListInactive: return cell.read(p.statusListInactive);
    case PanCompExpRunId::Description: return cell.read(p.description);
    case PanCompExpRunId::SubDescription: return cell.read(p.subDescription);
    case PanCompExpRunId::SwitchState: return cell.read(p.switchState);
    case PanCompExpRunId::SwitchOffLabel: return cell.read(p.switchOffLabel);
    case PanCompExpRunId::SwitchOnLabel: return cell.read(p.switchOnLabel);
    case PanCompExpRunId::KeyActive: return cell.read(p.keyActive);
    case PanCompExpRunId::DescriptionCopyMark: return cell.read(p.descriptionCopyMark);
    case PanCompExpRunId::KeyCopyMark: return cell.read(p.keyCopyMark);
    case PanCompExpRunId::DescriptionIsolationMark: return cell.read(p.descriptionIsolationMark);
    case PanCompExpRunId::SwitchAsImage: return cell.read(p.switchAsImage);
    case PanCompExpRunId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case PanCompExpRunId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case PanCompExpRunId::BackgroundImages: return cell.read(p.backgroundImages);
    // Id 15 and any id above 22 land here and return false, which leaves them to the cell's own
    // setter.
    default: return false;
    }
}

} // namespace qiro::cells
