#pragma once

// The bus pan overview's parameter table and its choices, without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <array>
#include <cstdint>
#include <string>

namespace qiro::meters::panoverview {

struct PanOverviewParameters {
    std::wstring positionKind = L"Pan"; // 1: "Pan" the pan position, anything else the balance
    int insertLit = 0;                  // 2
    bool delayLit = false;              // 3: value == 1
    int stereoMode = -1;                // 4: -1 none, 0 LR and C out, other LCR
    int panPosition = 27;               // 5: image index
    int positionInColour = 0;           // 6: 0 grey
    int stereoLit = -1;                 // 7: LR or LCR
    int centreLit = -1;                 // 8: C out
    int phaseLit = 0;                   // 9
    int balancePosition = 27;           // 10: image index
    int borderActive = 0;               // 20
    int highlighted = 0;                // 21
    std::wstring stored22;              // 22
    std::wstring insertText;            // 23
    std::array<int, 8> fxStates{};      // 24-31: FX units 1-8
    int frameFirst = 0;                 // 32
    std::array<int, 7> iconStates{};    // 33-39
    int frameSecond = 0;                // 40
    int iconSecond = 0;                 // 41
    int positionIsolated = 0;           // 42
    int centreIsolated = 0;             // 43
    int lrIsolated = 0;                 // 44
    int lcrIsolated = 0;                // 45
    int insertIsolated = 0;             // 46
    int delayIsolated = 0;              // 47
    int phaseIsolated = 0;              // 48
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
