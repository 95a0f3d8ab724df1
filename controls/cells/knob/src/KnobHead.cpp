/*
 * Stores the value read from the cell into the head member named by ids 1 to 4 or 6. Every other
 * id returns false, so each run's setter can call this one last.
 */
#include "qiro/cells/KnobHead.h"

namespace qiro::cells {

bool SetKnobHeadParameter(KnobHeadParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case KnobHeadId::StripIndex: return cell.read(p.stripIndex);
    case KnobHeadId::UseStripParity: return cell.read(p.useStripParity);
    case KnobHeadId::Enabled: return cell.read(p.enabled);
    case KnobHeadId::BaseColourName: return cell.read(p.baseColour);
    case KnobHeadId::BackgroundSuffix: return cell.read(p.backgroundSuffix);
    default: return false;
    }
}

} // namespace qiro::cells
