#pragma once

// The parameter table of the multi-row meter, without any drawing. Pure.

#include "MultiRowLayout.h"
#include "qiro/ValueCell.h"

#include <array>
#include <cstdint>
#include <string>

namespace qiro::meters::multirow {

struct MeterRow {
    std::array<int, kMeters> levels{};       // 10-17, 20-27, 30-37
    std::array<std::wstring, kMeters> labels; // 40-47, 50-57, 60-67
    std::array<int, kMeters> peaks{};        // 70-77, 80-87, 90-97
    std::array<int, kMeters> frameMarks{};   // 100-107, 110-117, 120-127: stored only
    std::array<int, kMeters> overloads{};    // 130-137, 140-147, 150-157: 1 lights red
    int selected = 0;                        // 1, 2, 3: not 0
    std::wstring title = L"?";               // 5, 6, 7
};

struct MultiRowParameters {
    std::array<MeterRow, kRows> rows;
    int layout = 0;    // 4: 0 two rows, else three
    int whiteField = 0; // 158: not 0 paints the field "White" instead of "Field Dark"
};

// Stores a known id's value when the cell holds the id's kind (strings for the titles and
// labels, ints for the others); any other id or kind stores nothing and gives false.
bool SetMultiRowParameter(MultiRowParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::meters::multirow
