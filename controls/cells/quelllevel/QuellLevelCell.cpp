/*
 * Stores the band level cell's parameters by id and turns its value into the text the cell shows.
 * Ids from 50 index the band meters, and the cell's own ids follow in a switch. Every other id
 * falls through to the level run table shared with the level cell.
 */
#include "QuellLevelCell.h"

#include "qiro/drawing/NumberText.h"

#include <cmath>

namespace qiro::cells {

namespace {

// Passed to FormatNumber for both the integer and the double. With it, -12.5 keeps its decimal
// while -120.0 shows as "-120".
constexpr int kMaxChars = 3;

} // namespace

bool SetQuellLevelParameter(QuellLevelCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // Id 52, for example, writes meters[2]. The range check comes first, so meter ids never reach
    // the shared table.
    if (id >= QuellLevelCellId::MeterValues && id < QuellLevelCellId::MeterValues + kBandCount) {
        return cell.read(p.meters[static_cast<size_t>(id - QuellLevelCellId::MeterValues)]);
    }
    switch (id) {
    case QuellLevelCellId::BandText: return cell.read(p.bandText);
    case QuellLevelCellId::SpareString: return cell.read(p.spare29);
    case QuellLevelCellId::OverlayX: return cell.read(p.overlayX);
    case QuellLevelCellId::OverlayY: return cell.read(p.overlayY);
    case QuellLevelCellId::BlackArea: return cell.read(p.blackArea);
    case QuellLevelCellId::ForcedInactive: return cell.read(p.forcedInactive);
    case QuellLevelCellId::WithSign: return cell.read(p.withSign);
    case QuellLevelCellId::SwitchAsImage: return cell.read(p.switchAsImage);
    case QuellLevelCellId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case QuellLevelCellId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case QuellLevelCellId::BackgroundImages: return cell.read(p.backgroundImages);
    default: return SetLevelRunParameter(p, id, cell);
    }
}

std::optional<CellValueText> QuellLevelValueText(const QuellLevelCellParameters& p)
{
    // Only exactly 1 asks for a sign: with 2, the double 3.0 shows as "3.0", not "+3.0".
    const bool withSign = p.withSign == 1;
    if (p.valueType == -1) return std::nullopt;
    if (p.valueType == 0) {
        if (p.integerValue == 0) return std::nullopt;
        return CellValueText{qiro::drawing::FormatNumber(p.integerValue, withSign, 0, kMaxChars), p.unit, 0};
    }
    if (!std::isfinite(p.doubleValue)) return std::nullopt;
    return CellValueText{qiro::drawing::FormatNumber(p.doubleValue, withSign, 1, kMaxChars), p.unit, 0};
}

} // namespace qiro::cells
