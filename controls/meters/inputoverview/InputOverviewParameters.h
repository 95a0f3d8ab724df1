#pragma once

// The input overview's parameter table, without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <array>
#include <cstdint>
#include <string>

namespace qiro::meters::inputoverview {

// The FX units 1-8 and the four icon states, each a run of ids.
constexpr int kFxUnits = 8;
constexpr int kIconStates = 4;

// Parameter ids of the input overview, in the order of its parameter table.
struct InputOverviewId {
    enum : std::int16_t {
        InputKind = 1,
        Stored2 = 2,
        MicGain = 3,
        LocalMicGain = 4,
        Ky1MicGain = 5,
        Stored6 = 6,
        TrimImage = 7,
        TrimShown = 8,
        PhaseState = 9,
        PhaseShown = 10,
        TouchFieldImage = 11,
        TouchFieldShown = 12,
        PadState = 13,
        PadShown = 14,
        FilterState = 15,
        FilterShown = 16,
        PhantomPowerState = 17,
        PhantomPowerShown = 18,
        DelayState = 21,
        BorderActive = 22,
        FrameHighlighted = 23,
        FxText1 = 24,
        FxText2 = 25,
        FxUnitStates = 26, // unit u (1-8) at FxUnitStates + u - 1
        FrameStateFirst = 34,
        Stored35 = 35,
        IconStates = 36, // four states up to 39
        FrameStateSecond = 40,
        IconSecond = 41,
        GainIsolated = 42,
        TrimIsolated = 43,
        PhaseIsolated = 44,
        PadIsolated = 45,
        PhantomPowerIsolated = 46,
        FilterIsolated = 47,
        TouchFieldIsolated = 48,
        DelayIsolated = 49,
        WirelessInput = 50,
        WirelessConnected = 51,
        WirelessGainImage = 52,
        BatteryImage = 53,
        RadioLevelImage = 54,
        MuteLit = 55,
        ClipLit = 56,
        BatteryUnavailable = 57,
        OscillatorOn = 58,
    };
};

struct InputOverviewParameters {
    std::wstring inputKind; // "Mic", "Local Mic", "Ky1 Mic" or anything else
    int stored2 = -1;
    std::array<int, 3> gainByKind{-1, -1, -1}; // gain image of the three kinds
    int stored6 = -1;
    int trim = -1;     // image index
    int trimShown = 0; // 1 shows it
    int phase = -1;    // state
    int phaseShown = 0;
    int touchField = -1; // image index
    int touchFieldShown = 0;
    int pad = -1; // state
    int padShown = 0;
    int filter = -1; // 1 on
    int filterShown = 0;
    int phantom = -1; // state
    int phantomShown = 0;
    int delay = -1; // state
    int borderActive = 1;
    int highlighted = 0;
    std::wstring fxText1;
    std::wstring fxText2;
    std::array<int, kFxUnits> fxStates{}; // FX units 1-8
    int frameFirst = 0;
    int stored35 = 0;
    std::array<int, kIconStates> iconStates{};
    int frameSecond = 0;
    int iconSecond = 0;
    int gainIsolated = 0;
    int trimIsolated = 0;
    int phaseIsolated = 0;
    int padIsolated = 0;
    int phantomIsolated = 0; // above 0
    int filterIsolated = 0;
    int touchFieldIsolated = 0;
    int delayIsolated = 0;
    int wireless = 0; // 1 a wireless microphone input
    int wirelessConnected = 0;
    int wirelessGain = -1;
    int battery = -1;
    int radioLevel = -1;
    int muteLit = 0;
    int clipLit = 0;
    int batteryUnavailable = 0;
    int oscillatorOn = 0; // the field "OSC Bright" instead of "Black"
};

// Stores a known id's value when the cell holds the id's kind; any other id or kind stores
// nothing and gives false.
bool SetInputOverviewParameter(InputOverviewParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The gain to draw: the wireless gain (grey unless connected) for a wireless input, else the
// gain of the input kind (exact names), none for any other kind.
struct GainChoice {
    int image;
    bool grey;
};
bool ChooseGain(const InputOverviewParameters& parameters, GainChoice& choice);

// The FX unit's image (0 lit, 1 unlit) of the first non-empty FX text; false when neither text
// names a unit 1-8.
bool FxImage(const InputOverviewParameters& parameters, int& image);

// The touch field's image: the index, 5 further on when isolated, kept within int.
int TouchFieldImage(const InputOverviewParameters& parameters);

} // namespace qiro::meters::inputoverview
