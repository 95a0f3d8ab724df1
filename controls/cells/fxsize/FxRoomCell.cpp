/*
 * Stores the parameters of the room size and diffusion cells and computes the text they show,
 * without drawing. Both cells share SetFxRoomParameter. FxRoomText takes the cell kind, so one
 * function covers both the size cell's metre unit and the diffusion cell's bare number.
 */
#include "FxRoomCell.h"

#include "qiro/drawing/NumberText.h"

#include <cmath>

namespace qiro::cells {

using qiro::drawing::FormatNumber;

// Same layout as the effect level table but without unit and group name, so the copy mark and
// background ids sit two lower. Unknown ids go to SetKnobHeadParameter.
bool SetFxRoomParameter(FxRoomCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case FxRoomCellId::SpareInt: return cell.read(p.spare5);
    case FxRoomCellId::ValueType: return cell.read(p.valueType);
    case FxRoomCellId::DoubleValue: return cell.read(p.doubleValue);
    case FxRoomCellId::IntegerValue: return cell.read(p.integerValue);
    case FxRoomCellId::StatusImageIndex: return cell.read(p.statusImage);
    case FxRoomCellId::StatusImageListActive: return cell.read(p.statusListActive);
    case FxRoomCellId::StatusImageListInactive: return cell.read(p.statusListInactive);
    case FxRoomCellId::Description: return cell.read(p.description);
    case FxRoomCellId::SubDescription: return cell.read(p.subDescription);
    case FxRoomCellId::DescriptionCopyMark: return cell.read(p.descriptionCopyMark);
    case FxRoomCellId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case FxRoomCellId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case FxRoomCellId::BackgroundImages: return cell.read(p.backgroundImages);
    default: return SetKnobHeadParameter(p, id, cell);
    }
}

std::optional<CellValueText> FxRoomText(FxRoomCellKind kind, int valueType, int integerValue, double doubleValue)
{
    constexpr int kMaxChars = 3;
    const bool size = kind == FxRoomCellKind::Size;
    // Chosen before the type check, so the diffusion cell's empty unit is still carried in the
    // result.
    const std::wstring unit = size ? L"m" : L"";
    if (valueType == -1) return std::nullopt;
    if (valueType == 0) {
        // For the size cell, integer 0 shows nothing. The diffusion cell falls through and shows
        // 0.
        if (size && integerValue == 0) return std::nullopt;
        // Unsigned, so -7 appears as 7. The double branch below drops the sign the same way,
        // turning -4.5 into 4.5.
        return CellValueText{FormatNumber(integerValue, false, 0, kMaxChars), unit, 0};
    }
    if (!std::isfinite(doubleValue)) return std::nullopt;
    return CellValueText{FormatNumber(doubleValue, false, 1, kMaxChars), unit, 0};
}

} // namespace qiro::cells
