#include "FxRoomCell.h"

#include "qiro/drawing/NumberText.h"

#include <cmath>

namespace qiro::cells {

using qiro::drawing::FormatNumber;

bool SetFxRoomParameter(FxRoomCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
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
    case 10: return cell.read(p.statusImage);
    case 11: return cell.read(p.statusListActive);
    case 12: return cell.read(p.statusListInactive);
    case 13: return cell.read(p.description);
    case 14: return cell.read(p.subDescription);
    case 15: return cell.read(p.descriptionCopyMark);
    case 16: return cell.read(p.backgroundListInactive);
    case 17: return cell.read(p.backgroundListActive);
    case 18: return cell.read(p.backgroundImages);
    default: return false;
    }
}

std::optional<CellValueText> FxRoomText(FxRoomCellKind kind, int valueType, int integerValue, double doubleValue)
{
    constexpr int kMaxChars = 3;
    const bool size = kind == FxRoomCellKind::Size;
    const std::wstring unit = size ? L"m" : L"";
    if (valueType == -1) return std::nullopt;
    if (valueType == 0) {
        if (size && integerValue == 0) return std::nullopt;
        return CellValueText{FormatNumber(integerValue, false, 0, kMaxChars), unit, 0};
    }
    if (!std::isfinite(doubleValue)) return std::nullopt;
    return CellValueText{FormatNumber(doubleValue, false, 1, kMaxChars), unit, 0};
}

} // namespace qiro::cells
