#pragma once

// The parameter table of the multi-row meter, without any drawing. Pure.

#include "MultiRowLayout.h"
#include "qiro/ValueCell.h"

#include <array>
#include <cstdint>
#include <string>

namespace qiro::meters::multirow {

// Parameter ids of the multi-row meter, in the order of its parameter table. A group of eight
// meters runs from its first id: meter m (0-7) of row 1's levels is Row1Levels + m.
struct MultiRowId {
    enum : std::int16_t {
        Row1Selected = 1,
        Row2Selected = 2,
        Row3Selected = 3,
        Layout = 4,
        Row1Title = 5,
        Row2Title = 6,
        Row3Title = 7,
        Row1Levels = 10,
        Row2Levels = 20,
        Row3Levels = 30,
        Row1Labels = 40,
        Row2Labels = 50,
        Row3Labels = 60,
        Row1PeakHolds = 70,
        Row2PeakHolds = 80,
        Row3PeakHolds = 90,
        Row1FrameMarks = 100,
        Row2FrameMarks = 110,
        Row3FrameMarks = 120,
        Row1Overloads = 130,
        Row2Overloads = 140,
        Row3Overloads = 150,
        FieldFlag = 158,
    };
};

struct MeterRow {
    std::array<int, kMeters> levels{};
    std::array<std::wstring, kMeters> labels;
    std::array<int, kMeters> peaks{};
    std::array<int, kMeters> frameMarks{}; // stored only
    std::array<int, kMeters> overloads{};  // 1 lights red
    int selected = 0;                      // not 0
    std::wstring title = L"?";
};

struct MultiRowParameters {
    std::array<MeterRow, kRows> rows;
    int layout = 0;     // 0 two rows, else three
    int whiteField = 0; // not 0 paints the field "White" instead of "Field Dark"
};

// Stores a known id's value when the cell holds the id's kind (strings for the titles and
// labels, ints for the others); any other id or kind stores nothing and gives false.
bool SetMultiRowParameter(MultiRowParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::meters::multirow
