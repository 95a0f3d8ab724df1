/*
 * Routes id 7 to the host's value text and every other id to the shared frequency-ratio run.
 */
#include "RatioCell.h"

namespace qiro::cells {

bool SetRatioParameter(RatioCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case RatioCellId::ValueText: return cell.read(p.valueText);
    default: return SetFrequencyRatioRunParameter(p, id, cell);
    }
}

} // namespace qiro::cells
