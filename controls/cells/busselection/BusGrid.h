#pragma once

// The bus assignment grid: which buses a console model has, where each one's small cell lies
// and what it shows, read from the assignment and colour-kind lists. Pure.

#include "qiro/drawing/Box.h"

#include <optional>
#include <string>
#include <vector>

namespace qiro::cells {

using qiro::drawing::Box;

// How many buses a model has, where the right channels of stereo pairs start in the assignment
// list and where the extra buses start; all 0 for a model the cell does not know.
struct BusModelLayout {
    int busCount = 0;
    int rightChannelOffset = 0;
    int extraBusOffset = 0;
    friend bool operator==(const BusModelLayout&, const BusModelLayout&) = default;
};
BusModelLayout BusModelLayoutOf(const std::wstring& model);

// Colour kinds of a bus face: 0 AUX, 1 GRP, 2 MTX, 3 GREY.
inline constexpr int kBusColourKinds = 4;

// One bus of the grid: its cell, whether the cell is first filled with "PAN Dark", and the
// face drawn over it (the whole cell, or its left or right part) in a colour kind.
struct BusGridCell {
    Box cell;
    bool panDark = false;
    std::optional<Box> face;
    int colourKind = 0;
    friend bool operator==(const BusGridCell&, const BusGridCell&) = default;
};

// The black area behind the grid.
inline constexpr Box kBusGridArea{7, 21, 94, 50};

// The cells of every bus of the model, rows of eight from (11, 22). Three extra buses follow
// when extraBuses is set and the model has at most 24; a model the cell does not know has no
// buses, extras or not. Entries beyond the end of a list count as 0; a face whose colour kind
// lies beyond the kinds list or outside 0-3 is not drawn.
std::vector<BusGridCell> BusGridCells(const std::wstring& model, bool extraBuses, bool stereoPairs,
                                      const std::vector<int>& assigned, const std::vector<int>& colourKinds);

} // namespace qiro::cells
