#pragma once

// Where the cell helpers put things, from the measured text sizes. Pure.

#include "qiro/drawing/Box.h"

#include <string>

namespace qiro::drawing {

// The value and its unit. Layout 0 is left aligned from the rectangle's top-left corner; any
// other layout is right aligned against the rectangle's right edge. The unit sits 2 px after the
// value on the value's base line, or with unitAtBottom at the rectangle's bottom: left aligned,
// under the value's end, but never starting left of the rectangle.
struct ValueUnitBoxes {
    Box value;
    Box unit;
};
ValueUnitBoxes LayOutValueWithUnit(const Box& rect, int valueWidth, int valueHeight, int unitWidth, int unitHeight,
                                   int layout, bool unitAtBottom);

// The field description: one line when it fits the cell (4 px either side) or has a
// sub-description beside it; otherwise its "\n" lines one under another.
bool DescriptionOnOneLine(const Box& rect, int descriptionWidth, bool hasSubDescription);
Box DescriptionBox(const Box& rect, int descriptionWidth, int descriptionHeight);
// The black band behind a marked one-line description and its sub-description.
Box MarkBandOneLine(const Box& rect, const Box& description, int subDescriptionWidth);
// The black band behind one marked line of a description drawn on several lines.
Box MarkBandOfLine(const Box& rect, const Box& line, int lineWidth);
Box SubDescriptionBox(const Box& rect, const Box& description, int subDescriptionHeight, bool subBelow);

// The palette colour of a marked description: copy wins over isolation; empty when unmarked.
std::wstring DescriptionMarkColourName(bool copyMarked, bool isolationMarked);

// The coloured stroke of the indication marker: x, first y and the y it ends before.
struct VerticalStroke {
    int x = 0;
    int top = 0;
    int bottom = 0;
    friend constexpr bool operator==(const VerticalStroke&, const VerticalStroke&) = default;
};
VerticalStroke IndicationMarkerStroke(const Box& rect);

} // namespace qiro::drawing
