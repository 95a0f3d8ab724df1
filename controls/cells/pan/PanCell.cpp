/*
 * Stores pan cell parameters: id 15 is handled here, and every other id goes to the setter of the
 * shared run.
 */
#include "PanCell.h"

namespace qiro::cells {

bool SetPanParameter(PanCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case PanCellId::SpareInt: return cell.read(p.spare15);
    default: return SetPanCompExpRunParameter(p, id, cell);
    }
}

} // namespace qiro::cells
