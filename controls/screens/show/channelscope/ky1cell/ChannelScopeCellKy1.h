#pragma once

// The channel scope cell of the smallest console: its parameter table and where each 4 x 4 px
// square goes in which colour. Pure; every flag and kind is read bounds-safe.

#include "ChannelScopeKinds.h"
#include "qiro/ValueCell.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qiro::channelscope {

// Parameter ids of the channel scope cell, in the order of its parameter table.
struct ScopeCellId {
    enum : std::int16_t {
        Locked = 1,
        InputScopeFlags = 2,
        OutputScopeFlags = 3,
        StripScopeFlags = 7,
        MasterFlag = 8,
        Stored12 = 12,
        Stored13 = 13,
        StripKinds = 14,
        Stored15 = 15,
        Stored19 = 19,
        Stored21 = 21,
    };
};

// Every parameter of the cell with its default.
struct ScopeCellParameters {
    int locked = 0;                  // 1 draws the wide lock glyph
    std::vector<int> inputScope;     // 64 squares
    std::vector<int> outputScope;    // 16 squares
    std::vector<int> stripScope;     // 32 squares
    std::vector<int> master;         // element 0, drawn only when it holds 3 values or more
    std::vector<std::wstring> stored12; // stored, not drawn
    int stored13 = 0;                // stored, not drawn
    std::vector<int> stripKinds;
    std::vector<int> stored15;       // stored, not drawn
    int stored19 = 0;                // stored, not drawn
    std::wstring stored21;           // stored, not drawn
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
