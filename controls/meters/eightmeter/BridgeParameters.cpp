#include "BridgeParameters.h"

#include "qiro/meters/FlagCell.h"

namespace qiro::meters::bridge {

bool SetBridgeParameter(BridgeParameters& p, const BridgeVariant& variant, std::int16_t id,
                        const qiro::ValueCell& cell)
{
    if (id >= 10 && id <= 117 && id % 10 < kSlots) {
        return cell.read(p.groups[static_cast<size_t>(id / 10)][static_cast<size_t>(id % 10)]);
    }
    switch (id) {
    case 1: return qiro::meters::ReadFlag(cell, p.selected);
    case 2: return cell.read(p.label);
    case 3: return cell.read(p.option3);
    case 4: return variant.stereoId == 4 && cell.read(p.option4);
    default: return false;
    }
}

bool ShowsStereo(int channelType, int stereoDisplay) { return channelType == 2 && stereoDisplay == 1; }

int BusBoxExtraWidth(int channelType, int stereoDisplay) { return channelType != 1 && stereoDisplay == 0 ? 15 : 0; }

Box BusBox(int x, int top, int extraWidth) { return Box{x, top, x + 9 + extraWidth, top + 8}; }

} // namespace qiro::meters::bridge
