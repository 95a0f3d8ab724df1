#pragma once

// The input overview's parameter table, without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <array>
#include <cstdint>
#include <string>

namespace qiro::meters::inputoverview {

struct InputOverviewParameters {
    std::wstring inputKind;             // 1: "Mic", "Local Mic", "Ky1 Mic" or anything else
    int stored2 = -1;                   // 2
    std::array<int, 3> gainByKind{-1, -1, -1}; // 3-5: gain image of the three kinds
    int stored6 = -1;                   // 6
    int trim = -1;                      // 7: image index
    int trimShown = 0;                  // 8: 1 shows it
    int phase = -1;                     // 9: state
    int phaseShown = 0;                 // 10
    int touchField = -1;                // 11: image index
    int touchFieldShown = 0;            // 12
    int pad = -1;                       // 13: state
    int padShown = 0;                   // 14
    int filter = -1;                    // 15: 1 on
    int filterShown = 0;                // 16
    int phantom = -1;                   // 17: state
    int phantomShown = 0;               // 18
    int delay = -1;                     // 21: state
    int borderActive = 1;               // 22
    int highlighted = 0;                // 23
    std::wstring fxText1;               // 24
    std::wstring fxText2;               // 25
    std::array<int, 8> fxStates{};      // 26-33: FX units 1-8
    int frameFirst = 0;                 // 34
    int stored35 = 0;                   // 35
    std::array<int, 4> iconStates{};    // 36-39
    int frameSecond = 0;                // 40
    int iconSecond = 0;                 // 41
    int gainIsolated = 0;               // 42
    int trimIsolated = 0;               // 43
    int phaseIsolated = 0;              // 44
    int padIsolated = 0;                // 45
    int phantomIsolated = 0;            // 46: above 0
    int filterIsolated = 0;             // 47
    int touchFieldIsolated = 0;         // 48
    int delayIsolated = 0;              // 49
    int wireless = 0;                   // 50: 1 a wireless microphone input
    int wirelessConnected = 0;          // 51
    int wirelessGain = -1;              // 52
    int battery = -1;                   // 53
    int radioLevel = -1;                // 54
    int muteLit = 0;                    // 55
    int clipLit = 0;                    // 56
    int batteryUnavailable = 0;         // 57
    int oscillatorOn = 0;               // 58: the field "OSC Bright" instead of "Black"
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
