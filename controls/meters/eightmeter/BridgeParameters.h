#pragma once

// The parameter table of the eight-meter bridges, without any drawing. Pure.

#include "BridgeVariant.h"
#include "qiro/ValueCell.h"

#include <array>
#include <cstdint>
#include <string>

namespace qiro::meters::bridge {

// Parameter ids both bridges share, in the order of their parameter tables. Ids 10-117 are
// eleven groups of eight slots: slot s (0-7) of the left levels is LeftLevels + s.
struct BridgeRunId {
    enum : std::int16_t {
        Selected = 1,
        Label = 2,
        LeftLevels = 10,
        RightLevels = 20,
        BusKinds = 50,
        Stored60 = 60,
        ChannelTypes = 70,
        LeftOverloads = 80,
        RightOverloads = 90,
        LeftGainReductions = 100,
        RightGainReductions = 110,
    };
};

// Parameter ids of the eight-meter bridge: the shared run and its own.
struct EightMeterId : BridgeRunId {
    enum : std::int16_t {
        StereoDisplay = 3,
        Stored30 = 30,
        Stored40 = 40,
    };
};

// Parameter ids of the mix meter: the shared run and its own.
struct MixMeterId : BridgeRunId {
    enum : std::int16_t {
        Layout = 3,
        StereoDisplay = 4,
        LeftPeakHolds = 30,
        RightPeakHolds = 40,
    };
};

// The groups of ten by their index, id / 10.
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
    bool selected = false; // stored as value == 1
    std::wstring label;
    int option3 = 0; // stereo display (eight meters) or layout (mix meter)
    int option4 = 0; // the mix meter's stereo display
    std::array<std::array<int, kSlots>, kGroups> groups{};

    int Value(Group group, int slot) const { return groups[static_cast<size_t>(group)][static_cast<size_t>(slot)]; }
    // The value of the variant's stereo-display id.
    int StereoDisplay(const BridgeVariant& variant) const
    {
        return variant.stereoId == MixMeterId::StereoDisplay ? option4 : option3;
    }
};

// Stores a known id's value when the cell holds the id's kind (a string for the label, an int
// for the others); any other id or kind stores nothing and gives false. Id 4 is known to the
// mix meter only.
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
