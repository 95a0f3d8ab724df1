/*
 * Maps each parameter id to its field in GraphicEqParameters and derives the frame state's two
 * arguments from those fields. SetGraphicEqParameter sends the band-gain ids to the gains array by
 * offset and every other known id to one field, reading flag ids through ReadFlag. FrameState
 * reads only the stored copy and second states.
 */
#include "GraphicEqParameters.h"

#include "qiro/meters/FlagCell.h"

namespace qiro::meters::geq {

using qiro::meters::ReadFlag;

bool SetGraphicEqParameter(GraphicEqParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // Ids from BandGains onward index the gains array from 0, so id 5 writes gains[4].
    if (id >= GraphicEqId::BandGains && id < GraphicEqId::BandGains + kBands) {
        return cell.read(p.gains[static_cast<size_t>(id - GraphicEqId::BandGains)]);
    }
    switch (id) {
    case GraphicEqId::BorderActive: return cell.read(p.borderActive);
    case GraphicEqId::IndicationFrame: return ReadFlag(cell, p.indicationFrame);
    case GraphicEqId::Active: return cell.read(p.active);
    case GraphicEqId::EqualiserType: return cell.read(p.typeName);
    case GraphicEqId::ListOfNames: return cell.read(p.names);
    case GraphicEqId::WhiteFrame: return ReadFlag(cell, p.whiteFrame);
    case GraphicEqId::IsolationCopyState: return cell.read(p.copyState);
    case GraphicEqId::CopyMarkAndIcon: return cell.read(p.copyMark);
    case GraphicEqId::SecondState: return cell.read(p.secondState);
    case GraphicEqId::SecondIcon: return cell.read(p.secondIcon);
    default: return false;
    }
}

FrameStateArguments FrameState(const GraphicEqParameters& p)
{
    const auto second = static_cast<unsigned>(p.secondState);
    // A non-zero copy state takes priority; the copy mark only ever contributes 0 or 1.
    if (p.copyState != 0) return {static_cast<unsigned>(p.copyState), second};
    return {p.copyMark != 0 ? 1u : 0u, second};
}

} // namespace qiro::meters::geq
