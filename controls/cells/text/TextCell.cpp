#include "TextCell.h"

#include "qiro/cells/KnobCellValues.h"
#include "qiro/drawing/ListRead.h"

#include <limits>

namespace qiro::cells {

using qiro::drawing::ItemOr;

bool SetTextParameter(TextCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case 1: return cell.read(p.stripIndex);
    case 2: return cell.read(p.baseColour);
    case 3: return cell.read(p.enabled);
    case 4: return cell.read(p.valueType);
    // Outside the list there is no value, which NaN stands for.
    case 5: return cell.read(p.integerValue);
    case 6: return cell.read(p.doubleValue);
    case 7: return cell.read(p.valueText);
    case 8: return cell.read(p.description);
    case 9: return cell.read(p.subDescription);
    case 10: return cell.read(p.spare10);
    case 11: return cell.read(p.listIndex);
    case 12: return cell.read(p.texts);
    case 13: return cell.read(p.integers);
    case 14: return cell.read(p.doubles);
    case 15: return cell.read(p.spare15);
    case 16: return cell.read(p.fontName);
    case 17: return cell.read(p.switchState);
    case 18: return cell.read(p.switchShown);
    case 19: return cell.read(p.switchOffLabel);
    case 20: return cell.read(p.switchOnLabel);
    case 21: return cell.read(p.keyActive);
    case 22: return cell.read(p.boxListInactive);
    case 23: return cell.read(p.boxListActive);
    case 24: return cell.read(p.boxImages);
    case 25: return cell.read(p.backgroundListInactive);
    case 26: return cell.read(p.backgroundListActive);
    case 27: return cell.read(p.backgroundImages);
    case 28: return cell.read(p.switchOffList);
    case 29: return cell.read(p.switchOnList);
    case 30: return cell.read(p.switchAsImage);
    default: return false;
    }
}

namespace {

BoxText Shown(const std::wstring& text) { return text == kInvalidText ? BoxText{} : BoxText{text, true}; }

bool InList(std::size_t size, int index) { return index >= 0 && static_cast<std::size_t>(index) < size; }

} // namespace

BoxText TextCellBoxText(const TextCellParameters& p)
{
    switch (p.valueType) {
    case 0: return {std::to_wstring(p.integerValue), false};
    case 1: return {DefaultStreamText(p.doubleValue), false};
    case 2: return Shown(p.valueText);
    case 3: return Shown(ItemOr(p.texts, p.listIndex, kInvalidText));
    case 4:
        if (!InList(p.integers.size(), p.listIndex)) return {};
        return {std::to_wstring(ItemOr(p.integers, p.listIndex, 0)), false};
    // Outside the list there is no value, which NaN stands for.
    case 5: return {DefaultStreamText(ItemOr(p.doubles, p.listIndex, std::numeric_limits<double>::quiet_NaN())), false};
    default: return {};
    }
}

} // namespace qiro::cells
