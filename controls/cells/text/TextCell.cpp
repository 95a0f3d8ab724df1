/*
 * Stores the text cell's parameters by id and turns its value type into the text for the value
 * box. The table is one flat switch with no shared run, and it refuses any id it does not list.
 * TextCellBoxText picks the source by value type. The source is the integer, the double, the
 * host's text, or the element at ListIndex of the text, integer or double list.
 */
#include "TextCell.h"

#include "qiro/cells/KnobCellValues.h"
#include "qiro/drawing/ListRead.h"

#include <limits>

namespace qiro::cells {

using qiro::drawing::ItemOr;

bool SetTextParameter(TextCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case TextCellId::ListIndex: return cell.read(p.listIndex);
    case TextCellId::StripIndex: return cell.read(p.stripIndex);
    case TextCellId::BaseColourName: return cell.read(p.baseColour);
    case TextCellId::Enabled: return cell.read(p.enabled);
    case TextCellId::SpareInt15: return cell.read(p.spare15);
    case TextCellId::ValueType: return cell.read(p.valueType);
    case TextCellId::IntegerValue: return cell.read(p.integerValue);
    case TextCellId::DoubleValue: return cell.read(p.doubleValue);
    case TextCellId::ValueText: return cell.read(p.valueText);
    case TextCellId::Description: return cell.read(p.description);
    case TextCellId::SubDescription: return cell.read(p.subDescription);
    case TextCellId::SpareInt10: return cell.read(p.spare10);
    case TextCellId::TextList: return cell.read(p.texts);
    case TextCellId::IntegerList: return cell.read(p.integers);
    case TextCellId::DoubleList: return cell.read(p.doubles);
    case TextCellId::ValueFontName: return cell.read(p.fontName);
    case TextCellId::SwitchState: return cell.read(p.switchState);
    case TextCellId::SwitchShown: return cell.read(p.switchShown);
    case TextCellId::SwitchOffLabel: return cell.read(p.switchOffLabel);
    case TextCellId::SwitchOnLabel: return cell.read(p.switchOnLabel);
    case TextCellId::KeyActive: return cell.read(p.keyActive);
    case TextCellId::ImagesInsteadOfBox: return cell.read(p.boxImages);
    case TextCellId::ValueBoxImageListInactive: return cell.read(p.boxListInactive);
    case TextCellId::ValueBoxImageListActive: return cell.read(p.boxListActive);
    case TextCellId::BackgroundImages: return cell.read(p.backgroundImages);
    case TextCellId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case TextCellId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case TextCellId::SwitchAsImage: return cell.read(p.switchAsImage);
    case TextCellId::SwitchOffImageList: return cell.read(p.switchOffList);
    case TextCellId::SwitchOnImageList: return cell.read(p.switchOnList);
    // Unknown ids store nothing and give false.
    default: return false;
    }
}

namespace {

// The invalid marker gives an empty box. Any other text is shown with ellipsis on, while the
// numbers below always have it off.
BoxText Shown(const std::wstring& text) { return text == kInvalidText ? BoxText{} : BoxText{text, true}; }

// Rejects negative indices before the cast, so -1 cannot wrap to a huge size_t and pass.
bool InList(std::size_t size, int index) { return index >= 0 && static_cast<std::size_t>(index) < size; }

} // namespace

BoxText TextCellBoxText(const TextCellParameters& p)
{
    switch (p.valueType) {
    // Integers print in full through std::to_wstring, with no sign or character limit applied.
    case 0: return {std::to_wstring(p.integerValue), false};
    case 1: return {DefaultStreamText(p.doubleValue), false};
    case 2: return Shown(p.valueText);
    // An item equal to the invalid marker, or the marker given back as the fallback, gives an
    // empty box.
    case 3: return Shown(ItemOr(p.texts, p.listIndex, kInvalidText));
    case 4:
        // Checked here, so an index outside the list gives an empty box rather than the fallback 0
        // shown as "0".
        if (!InList(p.integers.size(), p.listIndex)) return {};
        return {std::to_wstring(ItemOr(p.integers, p.listIndex, 0)), false};
    // Outside the list there is no value, which NaN stands for.
    case 5: return {DefaultStreamText(ItemOr(p.doubles, p.listIndex, std::numeric_limits<double>::quiet_NaN())), false};
    // Any other type, -1 included, shows nothing.
    default: return {};
    }
}

} // namespace qiro::cells
