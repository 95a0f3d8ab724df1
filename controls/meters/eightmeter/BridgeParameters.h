#pragma once

// The parameter table of the eight-meter bridges, without any drawing. Pure.
//
// Ids 10-117 are eleven groups of eight slots (id = group * 10 + slot, slot 0-7): levels of the
// left (10) and right (20) bar, held peaks or stored values (30, 40), bus kind (50), stored (60),
// channel type (70), overloads (80, 90) and gain reductions (100, 110). Id 1 is the selection,
// id 2 the label, id 3 the stereo display or the layout, id 4 the mix meter's stereo display.

#include "BridgeVariant.h"
#include "qiro/ValueCell.h"

#include <array>
#include <cstdint>
#include <string>

namespace qiro::meters::bridge {

enum Group {
    kLeftLevel = 1,
    kRightLevel = 2,
    kLeftPeak = 3,
    kRightPeak = 4,
    kBusKind = 5,
    kStored6 = 6,
    kChannelType = 7,
    kLeftOverload = 8,
    kRightOverload = 9,
    kLeftGainReduction = 10,
    kRightGainReduction = 11,
};
constexpr int kGroups = 12; // group 0 is unused: ids 0-9 are the single parameters

struct BridgeParameters {
    bool selected = false; // 1: stored as value == 1
    std::wstring label;    // 2
    int option3 = 0;       // 3: stereo display (eight meters) or layout (mix meter)
    int option4 = 0;       // 4: the mix meter's stereo display
    std::array<std::array<int, kSlots>, kGroups> groups{};

    int Value(Group group, int slot) const { return groups[static_cast<size_t>(group)][static_cast<size_t>(slot)]; }
    // The value of the variant's stereo-display id.
    int StereoDisplay(const BridgeVariant& variant) const { return variant.stereoId == 4 ? option4 : option3; }
};

// Stores a known id's value when the cell holds the id's kind (a string for id 2, an int for
// the others); any other id or kind stores nothing and gives false. Id 4 is known to the mix
// meter only.
bool SetBridgeParameter(BridgeParameters& parameters, const BridgeVariant& variant, std::int16_t id,
                        const qiro::ValueCell& cell);

// Slot i shows two narrow bars: a stereo channel (type 2) while the stereo display is exactly 1.
bool ShowsStereo(int channelType, int stereoDisplay);
// Slot i's bus box is 15 px wider: a channel type other than mono while the stereo display is
// exactly 0.
int BusBoxExtraWidth(int channelType, int stereoDisplay);
// The bus box of a slot at x: (x, top, x + 9 + extra, top + 8).
Box BusBox(int x, int top, int extraWidth);

} // namespace qiro::meters::bridge
