/*
 * Routes parameter ids into BridgeParameters and holds the pure rules the painter uses for stereo
 * slots and bus-box width.
 */
#include "BridgeParameters.h"

#include "qiro/meters/FlagCell.h"

namespace qiro::meters::bridge {

bool SetBridgeParameter(BridgeParameters& p, const BridgeVariant& variant, std::int16_t id,
                        const qiro::ValueCell& cell)
{
    // Takes ids 10-117 whose last digit is 0-7: id 57 lands in groups[5][7], while 58 falls
    // through to the switch and is refused.
    if (id >= BridgeRunId::LeftLevels && id < BridgeRunId::RightGainReductions + kSlots && id % 10 < kSlots) {
        return cell.read(p.groups[static_cast<size_t>(id / 10)][static_cast<size_t>(id % 10)]);
    }
    switch (id) {
    case BridgeRunId::Selected: return qiro::meters::ReadFlag(cell, p.selected);
    case BridgeRunId::Label: return cell.read(p.label);
    case EightMeterId::StereoDisplay: return cell.read(p.option3); // the mix meter's Layout
    // Id 4 is read only when the variant's stereo id is 4; for the eight-meter bridge the && stops
    // before the cell is read, so the id is refused.
    case MixMeterId::StereoDisplay: return variant.stereoId == MixMeterId::StereoDisplay && cell.read(p.option4);
    default: return false;
    }
}

bool ShowsStereo(int channelType, int stereoDisplay) { return channelType == 2 && stereoDisplay == 1; }

int BusBoxExtraWidth(int channelType, int stereoDisplay) { return channelType != 1 && stereoDisplay == 0 ? 15 : 0; }

Box BusBox(int x, int top, int extraWidth) { return Box{x, top, x + 9 + extraWidth, top + 8}; }

} // namespace qiro::meters::bridge
