/*
 * Stores compressor/expander cell parameters. Meter ids are indexed into the meters array, ids 15,
 * 23 and 40 go to the cell's own members, and every other id goes to the shared run.
 */
#include "QuellCompExpCell.h"

namespace qiro::cells {

bool SetQuellCompExpParameter(QuellCompExpCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // Ids 24 to 39 map to meters[id - 24]; for example, id 26 sets meters[2].
    if (id >= QuellCompExpCellId::MeterValues && id < QuellCompExpCellId::MeterValues + kBandCount) {
        return cell.read(p.meters[static_cast<size_t>(id - QuellCompExpCellId::MeterValues)]);
    }
    switch (id) {
    case QuellCompExpCellId::SpareInt15: return cell.read(p.spare15);
    case QuellCompExpCellId::SpareInt23: return cell.read(p.spare23);
    case QuellCompExpCellId::BandText: return cell.read(p.bandText);
    default: return SetPanCompExpRunParameter(p, id, cell);
    }
}

} // namespace qiro::cells
