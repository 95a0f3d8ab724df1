#pragma once

// The bus pan overview's parameter table and its choices, without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <array>
#include <cstdint>
#include <string>

namespace qiro::meters::panoverview {

// The FX units 1-8 and the seven icon states, each a run of ids.
constexpr int kFxUnits = 8;
constexpr int kIconStates = 7;

// Parameter ids of the bus pan overview, in the order of its parameter table.
struct PanOverviewId {
    enum : std::int16_t {
        PositionKind = 1,
        InsertLit = 2,
        DelayLit = 3,
        StereoMode = 4,
        PanPosition = 5,
        PositionInColour = 6,
        LrOrLcrLit = 7,
        CentreOutLit = 8,
        PhaseLit = 9,
        BalancePosition = 10,
        BorderActive = 20,
        FrameHighlighted = 21,
        Stored22 = 22,
        InsertText = 23,
        FxUnitStates = 24, // unit u (1-8) at FxUnitStates + u - 1
        FrameStateFirst = 32,
        IconStates = 33, // seven states up to 39
        FrameStateSecond = 40,
        IconSecond = 41,
        PositionIsolated = 42,
        CentreOutIsolated = 43,
        LrIsolated = 44,
        LcrIsolated = 45,
        InsertIsolated = 46,
        DelayIsolated = 47,
        PhaseIsolated = 48,
    };
};

struct PanOverviewParameters {
    std::wstring positionKind = L"Pan"; // "Pan" the pan position, anything else the balance
    int insertLit = 0;
    bool delayLit = false;    // value == 1
    int stereoMode = -1;      // -1 none, 0 LR and C out, other LCR
    int panPosition = 27;     // image index
    int positionInColour = 0; // 0 grey
    int stereoLit = -1;       // LR or LCR
    int centreLit = -1;       // C out
    int phaseLit = 0;
    int balancePosition = 27; // image index
    int borderActive = 0;
    int highlighted = 0;
    std::wstring stored22;
    std::wstring insertText;
    std::array<int, kFxUnits> fxStates{}; // FX units 1-8
    int frameFirst = 0;
    std::array<int, kIconStates> iconStates{};
    int frameSecond = 0;
    int iconSecond = 0;
    int positionIsolated = 0;
    int centreIsolated = 0;
    int lrIsolated = 0;
    int lcrIsolated = 0;
    int insertIsolated = 0;
    int delayIsolated = 0;
    int phaseIsolated = 0;
};

// Stores a known id's value when the cell holds the id's kind; any other id or kind stores
// nothing and gives false.
bool SetPanOverviewParameter(PanOverviewParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The insert image: which list and whether it is lit. An insert text naming no FX unit 1-8
// (and not a dynamic EQ) shows the FX image unlit.
enum class InsertKind { Plain, DynamicEq, Fx };
struct InsertChoice {
    InsertKind kind;
    bool lit;
};
InsertChoice ChooseInsert(const PanOverviewParameters& parameters);

} // namespace qiro::meters::panoverview
