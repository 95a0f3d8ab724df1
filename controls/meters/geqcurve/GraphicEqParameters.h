#pragma once

// The graphic EQ curve control's parameter table, without any drawing. Pure.

#include "GraphicEqScale.h"
#include "qiro/ValueCell.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qiro::meters::geq {

// Parameter ids of the graphic EQ curve, in the order of its parameter table.
struct GraphicEqId {
    enum : std::int16_t {
        BandGains = 1, // band b (1-based) at BandGains + b - 1, up to 30
        BorderActive = 32,
        IndicationFrame = 33,
        Active = 34,
        EqualiserType = 35,
        ListOfNames = 36,
        WhiteFrame = 37,
        IsolationCopyState = 38,
        CopyMarkAndIcon = 39,
        SecondState = 40,
        SecondIcon = 41,
    };
};

struct GraphicEqParameters {
    std::array<double, kBands> gains{}; // dB, band 1 leftmost
    int borderActive = 0;               // not 0 draws the "Border Active" bars
    bool indicationFrame = false;       // value == 1
    int active = 0;                     // 1 red markers and white texts, else grey
    std::wstring typeName;              // selects the scale
    std::vector<std::wstring> names;    // stored only
    bool whiteFrame = false;            // value == 1
    int copyState = 0;
    int copyMark = 0; // copy mark and icon value
    int secondState = 0;
    int secondIcon = 0;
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
