/*
 * Maps each bandwidth/Q parameter id to its member of BandwidthCellParameters and derives two
 * drawing choices from the stored values, without drawing anything. SetBandwidthParameter handles
 * the ids this cell adds and hands every other id to SetKnobHeadParameter, so one id space covers
 * both tables. BandwidthCellControl calls ShowsBandwidthValue and BandwidthStatus while it paints.
 */
#include "BandwidthCell.h"

#include <cmath>

namespace qiro::cells {

bool SetBandwidthParameter(BandwidthCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // Each case returns the result of cell.read for that member. Ids 25 and 26 are not in member
    // order: 25 is the inactive background list and 26 the active one, as the tests pin.
    switch (id) {
    case BandwidthCellId::SpareInt: return cell.read(p.spare5);
    case BandwidthCellId::Value: return cell.read(p.value);
    case BandwidthCellId::StatusImageIndex: return cell.read(p.statusImage);
    case BandwidthCellId::StatusImageListActive: return cell.read(p.statusListActive);
    case BandwidthCellId::StatusImageListInactive: return cell.read(p.statusListInactive);
    case BandwidthCellId::AlternateImageFlag: return cell.read(p.alternateImage);
    case BandwidthCellId::AlternateImageListActive: return cell.read(p.alternateListActive);
    case BandwidthCellId::AlternateImageListInactive: return cell.read(p.alternateListInactive);
    case BandwidthCellId::Description: return cell.read(p.description);
    case BandwidthCellId::SubDescription: return cell.read(p.subDescription);
    case BandwidthCellId::SwitchState: return cell.read(p.switchState);
    case BandwidthCellId::SwitchOffLabel: return cell.read(p.switchOffLabel);
    case BandwidthCellId::SwitchOnLabel: return cell.read(p.switchOnLabel);
    case BandwidthCellId::KeyActive: return cell.read(p.keyActive);
    case BandwidthCellId::Decimals: return cell.read(p.decimals);
    case BandwidthCellId::DescriptionCopyMark: return cell.read(p.descriptionCopyMark);
    case BandwidthCellId::KeyCopyMark: return cell.read(p.keyCopyMark);
    case BandwidthCellId::DescriptionIsolationMark: return cell.read(p.descriptionIsolationMark);
    case BandwidthCellId::SwitchAsImage: return cell.read(p.switchAsImage);
    case BandwidthCellId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case BandwidthCellId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case BandwidthCellId::BackgroundImages: return cell.read(p.backgroundImages);
    // Any id not listed here, including ids above 27, goes to the knob head's table, and its true
    // or false becomes this function's answer.
    default: return SetKnobHeadParameter(p, id, cell);
    }
}

// Both conditions must hold. Only a flag of exactly 1 hides the value, so flags of 0 or 2 still
// show it. std::isfinite rejects the +infinity default, -infinity and NaN.
bool ShowsBandwidthValue(const BandwidthCellParameters& p) { return p.alternateImage != 1 && std::isfinite(p.value); }

// The result holds references into p's lists, so it must not outlive p.
BandwidthStatusImage BandwidthStatus(const BandwidthCellParameters& p)
{
    // This check comes before the alternate flag, so index -1 with flag 1 still gives no image.
    if (p.statusImage == -1) return {-1, p.statusListActive, p.statusListInactive};
    // The alternate lists always show image 1, whatever the status index is. For example, status 3
    // with flag 1 draws image 1 of the alternate lists.
    if (p.alternateImage == 1) return {1, p.alternateListActive, p.alternateListInactive};
    // Any flag other than 1 (-1, 0, 2) keeps the status image and the status lists.
    return {p.statusImage, p.statusListActive, p.statusListInactive};
}

} // namespace qiro::cells
