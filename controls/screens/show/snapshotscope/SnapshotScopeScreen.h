#pragma once

// The snapshot scope screen's parameter table and its eleven blocks: each block's rectangle, when
// it is highlighted and how, its outline colour and the icons it shows for the console model.
// Pure.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qiro::snapshotscope {

inline constexpr int kBlocks = 11;

// Parameter ids of the snapshot scope screen, in the order of its parameter table. A run of
// flags takes one id per element, from First (element 0) to Last.
struct ScopeId {
    enum : std::int16_t {
        BlockStateFirst = 1,
        BlockStateLast = 11,
        InputIconFlagsFirst = 20,
        InputIconFlagsLast = 33,
        Auxiliary1To16First = 40,
        Auxiliary1To16Last = 55,
        Auxiliary17To32First = 60,
        Auxiliary17To32Last = 75,
        InputStripFlagsFirst = 80,
        InputStripFlagsLast = 86,
        OutputFlagsFirst = 90,
        OutputFlagsLast = 98,
        OutputProcessingFlagsFirst = 100,
        OutputProcessingFlagsLast = 106,
        EffectsFlagsFirst = 110,
        EffectsFlagsLast = 117,
        DynamicEqBandsFirst = 120,
        DynamicEqBandsLast = 135,
        IsolationCopyFirst = 140,
        IsolationCopyLast = 150,
        ScopeShown = 160,
        ConsoleModel = 161,
    };
};

// Every parameter of the screen with its default.
struct ScopeParameters {
    std::array<int, kBlocks> blockStates{};
    std::array<int, 14> inputFlags{};
    std::array<int, 16> aux1{};
    std::array<int, 16> aux2{};
    std::array<int, 7> inputStripFlags{};
    std::array<int, 9> outputFlags{};            // the fifth (id 94) stored, not drawn
    std::array<int, 7> outputProcessingFlags{};
    std::array<int, 8> effectsFlags{};
    std::array<int, 16> dynamicEqBands{};
    std::array<int, kBlocks> isolationCopy{};
    int shown = 0;                               // 0 draws only background, title and SHOW
    std::wstring model;
};

// Stores a known id's value when the cell holds the id's kind (the console model a text, the
// others integers).
bool SetScopeParameter(ScopeParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// What a block looks like for its state: its rectangle (the bottom raised when highlighted), the
// white highlight behind it (the shortened rectangle grown by 3 px), the outline colour.
struct BlockFrame {
    qiro::drawing::Box box;
    std::optional<qiro::drawing::Box> highlight;
    Rgb outline;
};
// block is 1-based (1..11); the left column and block 11 highlight for state 2, blocks 7-10 for
// any state but 0.
BlockFrame LayOutBlock(int block, int state);

// Block 11 (dynamic EQ) exists on "Ky2k", "Ky3k", "Ky5k" and "Ky7k" only.
bool HasDynamicEqBlock(const std::wstring& model);

// One image of a block: image `index` of the named list at (x, y).
struct ScopeIcon {
    const wchar_t* list;
    int index = 0;
    int x = 0;
    int y = 0;
};
// The icons of a block for the console model, in drawing order. An icon is image 0 when its flag
// is non-zero (in scope), 1 when it is 0; aux and dynamic-EQ markers run the other way.
std::vector<ScopeIcon> BlockIcons(const ScopeParameters& parameters, int block);

// Every image list a block may draw, for fetching them once.
std::vector<const wchar_t*> BlockIconListNames();

// The image of "Iso Trim Copy" an isolation-copy value shows: none for 0, 7 for 1, 8 otherwise.
std::optional<int> IsolationCopyImage(int value);
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};
// Where block 1..11's isolation-copy marker goes: (9, ...) for blocks 1-6, (109, ...) for 7-11.
Point IsolationCopyMarkerAt(int block);

} // namespace qiro::snapshotscope
