/*
 * Maps parameter ids onto the two time cells' parameter structs. It also picks the value lines of
 * the time cell and the size of the effect cell's description box. Ids neither setter lists go to
 * SetKnobHeadParameter, so the setter's result for them is whatever that gives. Each listed case
 * returns the result of its read.
 */
#include "TimeCell.h"

namespace qiro::cells {

bool SetTimeParameter(TimeCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case TimeCellId::SpareInt: return cell.read(p.spare5);
    case TimeCellId::ValueType: return cell.read(p.valueType);
    case TimeCellId::TimeInMsDouble: return cell.read(p.doubleMs);
    case TimeCellId::TimeInMsInteger: return cell.read(p.integerMs);
    case TimeCellId::StatusImageIndex: return cell.read(p.statusImage);
    case TimeCellId::StatusImageListActive: return cell.read(p.statusListActive);
    case TimeCellId::StatusImageListInactive: return cell.read(p.statusListInactive);
    case TimeCellId::Description: return cell.read(p.description);
    case TimeCellId::SubDescription: return cell.read(p.subDescription);
    case TimeCellId::SwitchState: return cell.read(p.switchState);
    case TimeCellId::SwitchOffLabel: return cell.read(p.switchOffLabel);
    case TimeCellId::SwitchOnLabel: return cell.read(p.switchOnLabel);
    case TimeCellId::KeyActive: return cell.read(p.keyActive);
    case TimeCellId::DescriptionCopyMark: return cell.read(p.descriptionCopyMark);
    case TimeCellId::KeyCopyMark: return cell.read(p.keyCopyMark);
    case TimeCellId::DescriptionIsolationMark: return cell.read(p.descriptionIsolationMark);
    // Reads into a local so that a failed read leaves p.fine as it was. Only exactly 1 turns the
    // fine display on; 0, 2 or -1 turn it off.
    case TimeCellId::FineDisplay: {
        int fine = 0;
        if (!cell.read(fine)) return false;
        p.fine = fine == 1;
        return true;
    }
    case TimeCellId::ValueText: return cell.read(p.valueText);
    case TimeCellId::ValueTextUnit: return cell.read(p.valueTextUnit);
    case TimeCellId::FunctionGroupText: return cell.read(p.functionGroup);
    case TimeCellId::DisplayUnit: return cell.read(p.displayUnit);
    case TimeCellId::SwitchAsImage: return cell.read(p.switchAsImage);
    case TimeCellId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case TimeCellId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case TimeCellId::BackgroundImages: return cell.read(p.backgroundImages);
    default: return SetKnobHeadParameter(p, id, cell);
    }
}

ValueLines TimeCellLines(const TimeCellParameters& p)
{
    // -1 means no value: no lines.
    if (p.valueType == -1) return {};
    // Types other than 0 and 1 show the host text with its unit as a single line. An empty text
    // gives no lines at all, even when a unit is set.
    if (p.valueType != 0 && p.valueType != 1) {
        if (p.valueText.empty()) return {};
        return {{p.valueText, p.valueTextUnit}};
    }
    // 1 and 2 pick the distance formats. Any other unit (0, -1, 3) falls back to the time format.
    switch (p.displayUnit) {
    case 1: return FormatDistanceMetres(p.valueType, p.integerMs, p.doubleMs, p.fine);
    case 2: return FormatDistanceFeet(p.valueType, p.integerMs, p.doubleMs, p.fine);
    default: return FormatTime(p.valueType, p.integerMs, p.doubleMs, p.fine);
    }
}

bool SetFxTimeParameter(FxTimeCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case FxTimeCellId::SpareInt: return cell.read(p.spare5);
    case FxTimeCellId::ValueType: return cell.read(p.valueType);
    case FxTimeCellId::TimeInMsInteger: return cell.read(p.integerMs);
    case FxTimeCellId::TimeInMsDouble: return cell.read(p.doubleMs);
    case FxTimeCellId::ValueText: return cell.read(p.valueText);
    case FxTimeCellId::StatusImageIndex: return cell.read(p.statusImage);
    case FxTimeCellId::StatusImageListActive: return cell.read(p.statusListActive);
    case FxTimeCellId::StatusImageListInactive: return cell.read(p.statusListInactive);
    case FxTimeCellId::Description: return cell.read(p.description);
    case FxTimeCellId::SubDescription: return cell.read(p.subDescription);
    case FxTimeCellId::SwitchState: return cell.read(p.switchState);
    case FxTimeCellId::SwitchOffLabel: return cell.read(p.switchOffLabel);
    case FxTimeCellId::SwitchOnLabel: return cell.read(p.switchOnLabel);
    case FxTimeCellId::KeyActive: return cell.read(p.keyActive);
    // The effect cell has only this one copy mark. Paint uses it for the switch.
    case FxTimeCellId::CopyMark: return cell.read(p.descriptionCopyMark);
    case FxTimeCellId::SwitchAsImage: return cell.read(p.switchAsImage);
    case FxTimeCellId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case FxTimeCellId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case FxTimeCellId::BackgroundImages: return cell.read(p.backgroundImages);
    default: return SetKnobHeadParameter(p, id, cell);
    }
}

Box FxTimeDescriptionBox(int statusImage, int width, int height)
{
    // With no status image (-1), the box is {0, 0, width + 1, height}: width 60, height 40 gives
    // {0, 0, 61, 40}. With an image it is kFxTimeDescriptionWidth by 2 × height, so {.., 80} for
    // height 40.
    if (statusImage == -1) return Box{0, 0, width + 1, height};
    return Box{0, 0, kFxTimeDescriptionWidth, 2 * height};
}

} // namespace qiro::cells
