#pragma once

// Where the multi-row meter puts its rows: two rows of eight meters with pitch-3 segments, a
// black background and held peaks, or three rows with 1-px segments of pitch 2. Pure.

#include "qiro/meters/MeterSegments.h"

#include <array>
#include <optional>

namespace qiro::meters::multirow {

constexpr int kMeters = 8;
constexpr int kRows = 3;

struct TextAt {
    int x;
    int y;
};

struct RowHeader {
    TextAt title;
    TextAt zero;
    Box line; // "Field Dark"
};

struct RowsLayout {
    int rowCount;
    std::array<int, kRows> baseRows; // the base row Y of each row's meters
    std::array<RowHeader, kRows> headers;
    BarGeometry bar;
    int segments;           // grey segments drawn per meter
    LightRule light;        // green count and how many can light
    int overloadSegment;    // the segment the overload lights red
    bool blackBackground;   // (x0 - 1, Y - 60, x0 + 10, Y + 1) filled "Black" first
    bool heldPeaks;
    int labelTop;           // the label box is (11 + 22i, Y + labelTop, 23 + 22i, Y + labelTop + 8)
};

// The layout flag (id 4): 0 two rows, any other value three rows.
const RowsLayout& LayoutFor(int layoutFlag);

// The x of meter i's segments.
constexpr int MeterX(int meter) { return 12 + 22 * meter; }
Box MeterBackground(int meter, int baseRow);
Box LabelBox(const RowsLayout& layout, int meter, int baseRow);

// The selection background of row r (0-based) in a field of width x height; none for the third
// row of the two-row layout.
std::optional<Box> SelectionBox(int layoutFlag, int row, int width, int height);

// The overload and the red it lights: 0x0000FA (COLORREF).
constexpr unsigned kOverloadRed = 0x0000FA;

} // namespace qiro::meters::multirow
