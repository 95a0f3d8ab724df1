#pragma once

// The graphic EQ curve control's parameter table, without any drawing. Pure.

#include "GraphicEqScale.h"
#include "qiro/ValueCell.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qiro::meters::geq {

struct GraphicEqParameters {
    std::array<double, kBands> gains{}; // 1-30: dB, band 1 leftmost
    int borderActive = 0;               // 32: not 0 draws the "Border Active" bars
    bool indicationFrame = false;       // 33: value == 1
    int active = 0;                     // 34: 1 red markers and white texts, else grey
    std::wstring typeName;              // 35: selects the scale
    std::vector<std::wstring> names;    // 36: stored only
    bool whiteFrame = false;            // 37: value == 1
    int copyState = 0;                  // 38
    int copyMark = 0;                   // 39: copy mark and icon value
    int secondState = 0;                // 40
    int secondIcon = 0;                 // 41
};

// Stores a known id's value when the cell holds the id's kind; any other id or kind stores
// nothing and gives false.
bool SetGraphicEqParameter(GraphicEqParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The frame state's two arguments: (p38, p40) when p38 is set, else (1, p40) when the copy mark
// p39 is set, else (0, p40).
struct FrameStateArguments {
    unsigned copyState;
    unsigned isolationState;
};
FrameStateArguments FrameState(const GraphicEqParameters& parameters);

} // namespace qiro::meters::geq
