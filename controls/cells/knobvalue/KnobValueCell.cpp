/*
 * Routes a parameter id to its member of the knob value cell's parameters, handing any id it does
 * not know to the knob head setter. It also chooses the value box text by value type.
 */
#include "KnobValueCell.h"

#include "qiro/cells/KnobCellValues.h"

namespace qiro::cells {

bool SetKnobValueParameter(KnobValueCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // Cases follow the parameter table, not numeric order. A repeated id value between these cases
    // would not compile, but an id shared with the head would be caught here and never reach the
    // head.
    switch (id) {
    case KnobValueCellId::SpareInt5: return cell.read(p.spare5);
    case KnobValueCellId::GreyValueText: return cell.read(p.greyValueText);
    case KnobValueCellId::ValueType: return cell.read(p.valueType);
    case KnobValueCellId::DoubleValue: return cell.read(p.doubleValue);
    case KnobValueCellId::IntegerValue: return cell.read(p.integerValue);
    case KnobValueCellId::Description: return cell.read(p.description);
    case KnobValueCellId::SubDescription: return cell.read(p.subDescription);
    case KnobValueCellId::SpareString: return cell.read(p.spare12);
    case KnobValueCellId::SwitchState: return cell.read(p.switchState);
    case KnobValueCellId::SwitchOffLabel: return cell.read(p.switchOffLabel);
    case KnobValueCellId::SwitchOnLabel: return cell.read(p.switchOnLabel);
    case KnobValueCellId::KeyActive: return cell.read(p.keyActive);
    case KnobValueCellId::ValueText: return cell.read(p.valueText);
    case KnobValueCellId::ValueFontName: return cell.read(p.fontName);
    case KnobValueCellId::SpareInt22: return cell.read(p.spare22);
    case KnobValueCellId::ValueBoxImageListInactive: return cell.read(p.boxListInactive);
    case KnobValueCellId::ValueBoxImageListActive: return cell.read(p.boxListActive);
    case KnobValueCellId::BackgroundImages: return cell.read(p.backgroundImages);
    case KnobValueCellId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case KnobValueCellId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case KnobValueCellId::ImagesInsteadOfBoxes: return cell.read(p.images);
    // The head handles ids 1 to 4 and 6, and refuses anything else.
    default: return SetKnobHeadParameter(p, id, cell);
    }
}

std::wstring KnobValueBoxText(int valueType, int integerValue, double doubleValue, const std::wstring& text)
{
    switch (valueType) {
    case -1: return {};
    // Type 0 shows the integer even when it is 0.
    case 0: return std::to_wstring(integerValue);
    // The default double, +infinity, makes DefaultStreamText return an empty text, so nothing is
    // shown.
    case 1: return DefaultStreamText(doubleValue);
    default: return text;
    }
}

} // namespace qiro::cells
