#include "GraphicEqParameters.h"

#include "qiro/meters/FlagCell.h"

namespace qiro::meters::geq {

using qiro::meters::ReadFlag;

bool SetGraphicEqParameter(GraphicEqParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    if (id >= 1 && id <= kBands) return cell.read(p.gains[static_cast<size_t>(id - 1)]);
    switch (id) {
    case 32: return cell.read(p.borderActive);
    case 33: return ReadFlag(cell, p.indicationFrame);
    case 34: return cell.read(p.active);
    case 35: return cell.read(p.typeName);
    case 36: return cell.read(p.names);
    case 37: return ReadFlag(cell, p.whiteFrame);
    case 38: return cell.read(p.copyState);
    case 39: return cell.read(p.copyMark);
    case 40: return cell.read(p.secondState);
    case 41: return cell.read(p.secondIcon);
    default: return false;
    }
}

FrameStateArguments FrameState(const GraphicEqParameters& p)
{
    const auto second = static_cast<unsigned>(p.secondState);
    if (p.copyState != 0) return {static_cast<unsigned>(p.copyState), second};
    return {p.copyMark != 0 ? 1u : 0u, second};
}

} // namespace qiro::meters::geq
