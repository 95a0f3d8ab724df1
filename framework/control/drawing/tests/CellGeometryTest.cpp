/*
 * Checks the pure geometry behind cell drawing. This covers where the value and unit boxes go for
 * each layout, when a field description stays on one line, the boxes and mark bands around a
 * description, the mark colour name, and the indication marker's stroke.
 */
#include "qiro/drawing/CellGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::drawing;

TEST(ValueWithUnitLayout, Table)
{
    // In layout 0 the value starts at the left and the unit follows 2 pixels later, bottom-aligned
    // with the value (30 - 9 = 21). With unitAtBottom the unit drops to the rectangle's bottom (32
    // - 9 = 23) and ends under the value's end (24 - 10 = 14). Layouts 2 and 1 push the pair
    // right: value 22..42, a 2-pixel gap, then the unit from 44 to 54.
    const Box rect{4, 16, 54, 32};
    const struct {
        int layout;
        bool unitAtBottom;
        Box value;
        Box unit;
    } cases[] = {
        // value 20 x 14, unit 10 x 9
        {0, false, {4, 16, 24, 30}, {26, 21, 54, 32}},
        {0, true, {4, 16, 24, 30}, {14, 23, 54, 32}},
        {2, false, {22, 16, 42, 30}, {44, 21, 54, 32}},
        {1, true, {22, 16, 42, 30}, {44, 23, 54, 32}},
    };
    for (const auto& c : cases) {
        const ValueUnitBoxes boxes = LayOutValueWithUnit(rect, 20, 14, 10, 9, c.layout, c.unitAtBottom);
        EXPECT_EQ(boxes.value, c.value) << c.layout << c.unitAtBottom;
        EXPECT_EQ(boxes.unit, c.unit) << c.layout << c.unitAtBottom;
    }
}

TEST(ValueWithUnitLayout, UnitAtTheBottomNeverStartsLeftOfTheRectangle)
{
    const Box rect{4, 16, 54, 48};
    const struct {
        int valueWidth;
        int unitWidth;
        int unitLeft;
    } cases[] = {
        {28, 10, 22}, // under the value's end
        {28, 28, 4},  // as wide as the value: from the value's left
        {28, 29, 4},  // wider: from the rectangle's left, not at 3
        {8, 29, 4},
        {0, 60, 4},
    };
    for (const auto& c : cases) {
        // The unit's top is 48 - 11 = 37, and the 17-tall value spans 16 to 33.
        const ValueUnitBoxes boxes = LayOutValueWithUnit(rect, c.valueWidth, 17, c.unitWidth, 11, 0, true);
        EXPECT_EQ(boxes.unit, (Box{c.unitLeft, 37, 54, 48})) << c.valueWidth << " " << c.unitWidth;
        EXPECT_EQ(boxes.value, (Box{4, 16, 4 + c.valueWidth, 33})) << c.valueWidth;
    }
}

TEST(ValueWithUnitLayout, EmptyUnitRightAlignedEndsTwoPixelsFromTheEdge)
{
    // With no unit, layout 2 ends the value at 100 - 2 = 98.
    EXPECT_EQ(LayOutValueWithUnit(Box{0, 0, 100, 20}, 30, 14, 0, 9, 2, false).value.right, 98);
}

TEST(FieldDescriptionLayout, OneLineDecision)
{
    const Box cell{0, 0, 100, 82};
    const struct {
        int width;
        bool hasSub;
        bool oneLine;
    } cases[] = {{92, false, true}, {93, false, false}, {93, true, true}, {500, true, true}, {0, false, true}};
    for (const auto& c : cases) EXPECT_EQ(DescriptionOnOneLine(cell, c.width, c.hasSub), c.oneLine) << c.width;
}

TEST(FieldDescriptionLayout, Boxes)
{
    const Box cell{10, 20, 110, 102};
    const Box d = DescriptionBox(cell, 30, 13);
    // The box sits 4 right and 2 down from the cell, and is width + 4 wide and height tall. The
    // one-line band starts at cell.left + 1 and runs 12 + 2 past the box, to 62. The line band
    // ends at 14 + 20 + 2 = 36. Beside the box, the sub box is bottom-aligned (35 - 9 = 26) and
    // reaches the cell's right edge. Below the box, it spans to the cell's corner.
    EXPECT_EQ(d, (Box{14, 22, 48, 35}));
    EXPECT_EQ(MarkBandOneLine(cell, d, 12), (Box{11, 22, 62, 35}));
    EXPECT_EQ(MarkBandOfLine(cell, d, 20), (Box{11, 22, 36, 35}));
    EXPECT_EQ(SubDescriptionBox(cell, d, 9, false), (Box{48, 26, 110, 35}));
    EXPECT_EQ(SubDescriptionBox(cell, d, 9, true), (Box{14, 35, 110, 102}));
}

TEST(FieldDescriptionLayout, MarkColourCopyWinsOverIsolation)
{
    // The copy mark wins over isolation; with neither, the name is empty.
    EXPECT_EQ(DescriptionMarkColourName(true, true), L"Copy Paste Yellow");
    EXPECT_EQ(DescriptionMarkColourName(true, false), L"Copy Paste Yellow");
    EXPECT_EQ(DescriptionMarkColourName(false, true), L"Isolation");
    EXPECT_EQ(DescriptionMarkColourName(false, false), L"");
}

TEST(IndicationMarker, StrokeEndsAtThreeQuartersOfTheHeight)
{
    // The stroke starts 3 down and ends at three quarters of the height, with integer division: 82
    // * 3 / 4 = 61 and 10 * 3 / 4 = 7.
    EXPECT_EQ(IndicationMarkerStroke(Box{0, 0, 100, 82}), (VerticalStroke{0, 3, 61}));
    EXPECT_EQ(IndicationMarkerStroke(Box{5, 0, 50, 10}), (VerticalStroke{5, 3, 7}));
}

} // namespace
