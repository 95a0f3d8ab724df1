#pragma once

// The channel scope cell of the smallest console: its parameter table and where each 4 x 4 px
// square goes in which colour. Pure; every flag and kind is read bounds-safe.

#include "ChannelScopeKinds.h"
#include "qiro/ValueCell.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qiro::channelscope {

// Every parameter of the cell with its default; the comments are the parameter ids.
struct ScopeCellParameters {
    int locked = 0;                  // 1: 1 draws the wide lock glyph
    int stored19 = 0;                // 19: stored, not drawn
    std::vector<int> inputScope;     // 2: 64 squares
    std::vector<int> outputScope;    // 3: 16 squares
    std::vector<int> stripScope;     // 7: 32 squares
    std::vector<int> master;         // 8: element 0, drawn only when it holds 3 values or more
    std::vector<int> stripKinds;     // 14
    std::vector<int> stored15;       // 15: stored, not drawn
    std::vector<std::wstring> stored12; // 12: stored, not drawn
    int stored13 = 0;                // 13: stored, not drawn
    std::wstring stored21;           // 21: stored, not drawn
};

bool SetScopeCellParameter(ScopeCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

inline constexpr Rgb kInScope{76, 255, 76};
inline constexpr Rgb kOutOfScope{128, 128, 128};
inline constexpr std::array<Rgb, 2> kOutputRowColours{{{65, 64, 128}, {101, 51, 128}}};

struct ScopeSquare {
    int x = 0;
    int y = 0;
    Rgb colour;
    friend bool operator==(const ScopeSquare&, const ScopeSquare&) = default;
};
inline constexpr int kSquareSize = 4;

// The squares in drawing order: inputs 1-32 and 33-64, strips 1-16 and 17-32, outputs, master;
// each only for an element its vector holds.
std::vector<ScopeSquare> ScopeSquares(const ScopeCellParameters& parameters);

} // namespace qiro::channelscope
