#include "TimeCell.h"

namespace qiro::cells {

bool SetTimeParameter(TimeCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case 1: return cell.read(p.stripIndex);
    case 2: return cell.read(p.useStripParity);
    case 3: return cell.read(p.baseColour);
    case 4: return cell.read(p.backgroundSuffix);
    case 5: return cell.read(p.spare5);
    case 6: return cell.read(p.enabled);
    case 7: return cell.read(p.valueType);
    case 8: return cell.read(p.integerMs);
    case 9: return cell.read(p.doubleMs);
    case 10: return cell.read(p.statusImage);
    case 11: return cell.read(p.statusListActive);
    case 12: return cell.read(p.statusListInactive);
    case 13: return cell.read(p.description);
    case 14: return cell.read(p.subDescription);
    case 15: return cell.read(p.switchState);
    case 16: return cell.read(p.switchOffLabel);
    case 17: return cell.read(p.switchOnLabel);
    case 18: return cell.read(p.keyActive);
    case 19: return cell.read(p.descriptionCopyMark);
    case 20: return cell.read(p.keyCopyMark);
    case 21: return cell.read(p.descriptionIsolationMark);
    case 22: {
        int fine = 0;
        if (!cell.read(fine)) return false;
        p.fine = fine == 1;
        return true;
    }
    case 23: return cell.read(p.valueText);
    case 24: return cell.read(p.valueTextUnit);
    case 25: return cell.read(p.functionGroup);
    case 26: return cell.read(p.displayUnit);
    case 27: return cell.read(p.switchAsImage);
    case 28: return cell.read(p.backgroundListInactive);
    case 29: return cell.read(p.backgroundListActive);
    case 30: return cell.read(p.backgroundImages);
    default: return false;
    }
}

ValueLines TimeCellLines(const TimeCellParameters& p)
{
    if (p.valueType == -1) return {};
    if (p.valueType != 0 && p.valueType != 1) {
        if (p.valueText.empty()) return {};
        return {{p.valueText, p.valueTextUnit}};
    }
    switch (p.displayUnit) {
    case 1: return FormatDistanceMetres(p.valueType, p.integerMs, p.doubleMs, p.fine);
    case 2: return FormatDistanceFeet(p.valueType, p.integerMs, p.doubleMs, p.fine);
    default: return FormatTime(p.valueType, p.integerMs, p.doubleMs, p.fine);
    }
}

bool SetFxTimeParameter(FxTimeCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case 1: return cell.read(p.stripIndex);
    case 2: return cell.read(p.useStripParity);
    case 3: return cell.read(p.baseColour);
    case 4: return cell.read(p.backgroundSuffix);
    case 5: return cell.read(p.spare5);
    case 6: return cell.read(p.enabled);
    case 7: return cell.read(p.valueType);
    case 8: return cell.read(p.integerMs);
    case 9: return cell.read(p.doubleMs);
    case 10: return cell.read(p.valueText);
    case 11: return cell.read(p.statusImage);
    case 12: return cell.read(p.statusListActive);
    case 13: return cell.read(p.statusListInactive);
    case 14: return cell.read(p.description);
    case 15: return cell.read(p.subDescription);
    case 16: return cell.read(p.switchState);
    case 17: return cell.read(p.switchOffLabel);
    case 18: return cell.read(p.switchOnLabel);
    case 19: return cell.read(p.keyActive);
    case 20: return cell.read(p.descriptionCopyMark);
    case 21: return cell.read(p.switchAsImage);
    case 22: return cell.read(p.backgroundListInactive);
    case 23: return cell.read(p.backgroundListActive);
    case 24: return cell.read(p.backgroundImages);
    default: return false;
    }
}

Box FxTimeDescriptionBox(int statusImage, int width, int height)
{
    if (statusImage == -1) return Box{0, 0, width + 1, height};
    return Box{0, 0, kFxTimeDescriptionWidth, 2 * height};
}

} // namespace qiro::cells
