/*
 * Routes frequency cell parameter ids to their members and hands every shared id to the
 * frequency-ratio run table.
 */
#include "FrequencyCell.h"

namespace qiro::cells {

bool SetFrequencyParameter(FrequencyCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case FrequencyCellId::FrequencyInHz: return cell.read(p.frequency);
    // For the plain kind this id is refused without reading the cell.
    case FrequencyCellId::FunctionGroupText: return p.kind == FrequencyCellKind::Quell && cell.read(p.functionGroup);
    default: return SetFrequencyRatioRunParameter(p, id, cell);
    }
}

} // namespace qiro::cells
