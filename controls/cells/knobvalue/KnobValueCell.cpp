#include "KnobValueCell.h"

#include "qiro/cells/KnobCellValues.h"

namespace qiro::cells {

bool SetKnobValueParameter(KnobValueCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case 1: return cell.read(p.stripIndex);
    case 2: return cell.read(p.useStripParity);
    case 3: return cell.read(p.baseColour);
    case 4: return cell.read(p.backgroundSuffix);
    case 5: return cell.read(p.spare5);
    case 6: return cell.read(p.enabled);
    case 7: return cell.read(p.valueType);
    case 8: return cell.read(p.integerValue);
    case 9: return cell.read(p.doubleValue);
    case 10: return cell.read(p.description);
    case 11: return cell.read(p.subDescription);
    case 12: return cell.read(p.spare12);
    case 13: return cell.read(p.switchState);
    case 14: return cell.read(p.switchOffLabel);
    case 15: return cell.read(p.switchOnLabel);
    case 16: return cell.read(p.keyActive);
    case 17: return cell.read(p.valueText);
    case 18: return cell.read(p.greyValueText);
    case 19: return cell.read(p.fontName);
    case 20: return cell.read(p.boxListInactive);
    case 21: return cell.read(p.boxListActive);
    case 22: return cell.read(p.spare22);
    case 23: return cell.read(p.backgroundListInactive);
    case 24: return cell.read(p.backgroundListActive);
    case 25: return cell.read(p.backgroundImages);
    case 26: return cell.read(p.images);
    default: return false;
    }
}

std::wstring KnobValueBoxText(int valueType, int integerValue, double doubleValue, const std::wstring& text)
{
    switch (valueType) {
    case -1: return {};
    case 0: return std::to_wstring(integerValue);
    case 1: return DefaultStreamText(doubleValue);
    default: return text;
    }
}

} // namespace qiro::cells
