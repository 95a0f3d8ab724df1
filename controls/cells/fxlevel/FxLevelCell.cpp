/*
 * Turns raw parameter cells into the effect level cell's parameter struct, then works out the text
 * and rectangles that the control paints, without drawing anything. SetFxLevelParameter dispatches
 * on the id and passes ids it does not name to the knob head table. FxLevelText, FxLevelValueBox
 * and FxLevelDescriptionBox then read the stored fields when the cell is painted.
 */
#include "FxLevelCell.h"

#include "qiro/drawing/NumberText.h"

#include <cmath>

namespace qiro::cells {

using qiro::drawing::FormatNumber;

// Returns whatever cell.read reports, so a refused read fails the whole call. Ids 18 and 19 go to
// the inactive and active background lists respectively, following the enum values rather than
// their declaration order.
bool SetFxLevelParameter(FxLevelCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case FxLevelCellId::SpareInt: return cell.read(p.spare5);
    case FxLevelCellId::ValueType: return cell.read(p.valueType);
    case FxLevelCellId::IntegerValue: return cell.read(p.integerValue);
    case FxLevelCellId::DoubleValue: return cell.read(p.doubleValue);
    case FxLevelCellId::StatusImageIndex: return cell.read(p.statusImage);
    case FxLevelCellId::StatusImageListActive: return cell.read(p.statusListActive);
    case FxLevelCellId::StatusImageListInactive: return cell.read(p.statusListInactive);
    case FxLevelCellId::Description: return cell.read(p.description);
    case FxLevelCellId::SubDescription: return cell.read(p.subDescription);
    case FxLevelCellId::Unit: return cell.read(p.unit);
    case FxLevelCellId::GroupName: return cell.read(p.groupName);
    case FxLevelCellId::DescriptionCopyMark: return cell.read(p.descriptionCopyMark);
    case FxLevelCellId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case FxLevelCellId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case FxLevelCellId::BackgroundImages: return cell.read(p.backgroundImages);
    // Every id not named above goes to SetKnobHeadParameter, and its result is returned unchanged.
    default: return SetKnobHeadParameter(p, id, cell);
    }
}

std::optional<CellValueText> FxLevelText(int valueType, int integerValue, double doubleValue, const std::wstring& unit)
{
    constexpr int kMaxChars = 3;
    // Type -1 shows nothing even when a finite double is stored, and type 0 ignores the double
    // entirely.
    if (valueType == -1) return std::nullopt;
    if (valueType == 0) return CellValueText{FormatNumber(integerValue, true, 0, kMaxChars), unit, 0};
    // Any type other than -1 and 0 uses the double. The default infinity therefore shows nothing
    // until a finite double arrives, and NaN is refused the same way.
    if (!std::isfinite(doubleValue)) return std::nullopt;
    return CellValueText{FormatNumber(doubleValue, true, 1, kMaxChars), unit, 0};
}

Box FxLevelValueBox(const std::wstring& description)
{
    // HasLineBreakMark decides the case. With a mark, every edge moves down by kLoweredValueShift,
    // so in the tests {4, 16, 54, 32} becomes {4, 40, 54, 56}.
    if (!HasLineBreakMark(description)) return kValueBox;
    return Box{kValueBox.left, kValueBox.top + kLoweredValueShift, kValueBox.right,
               kValueBox.bottom + kLoweredValueShift};
}

Box FxLevelDescriptionBox(int statusImage, int width, int height)
{
    // Without a status image the description may use the whole paint box. With any index other
    // than -1 it is cut to 58 px wide but twice the height tall, so a 100 x 82 cell gives {0, 0,
    // 58, 164}.
    if (statusImage == -1) return CellPaintBox(width, height);
    return Box{0, 0, kFxLevelDescriptionWidth, 2 * height};
}

} // namespace qiro::cells
