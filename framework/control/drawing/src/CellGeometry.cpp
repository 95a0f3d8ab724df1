/*
 * Pure rectangle arithmetic for the parts of a cell: where a value and its unit go, where a
 * description and its sub description sit, the black band behind a marked description, and the
 * indication marker's stroke. No value is clamped to the cell.
 */
#include "qiro/drawing/CellGeometry.h"

#include <algorithm>

namespace qiro::drawing {

ValueUnitBoxes LayOutValueWithUnit(const Box& rect, int valueWidth, int valueHeight, int unitWidth, int unitHeight,
                                   int layout, bool unitAtBottom)
{
    ValueUnitBoxes boxes;
    if (layout == 0) {
        boxes.value = {rect.left, rect.top, rect.left + valueWidth, rect.top + valueHeight};
        // Under the value's end, but a unit wider than its value starts at the rectangle's left
        // rather than left of the rectangle.
        boxes.unit.left = unitAtBottom ? std::max(rect.left, boxes.value.right - unitWidth) : boxes.value.right + 2;
        boxes.unit.top = (unitAtBottom ? rect.bottom : boxes.value.bottom) - unitHeight;
    } else {
        // Right aligned: with rect.right 100, unitWidth 20 and valueWidth 30, the value spans
        // 48..78 and the unit starts at 80.
        boxes.value = {rect.right - unitWidth - 2 - valueWidth, rect.top, rect.right - unitWidth - 2,
                       rect.top + valueHeight};
        boxes.unit.left = rect.right - unitWidth;
        // With unitAtBottom the unit's bottom edge lies on the rectangle's bottom; otherwise it
        // lies on the value's bottom.
        boxes.unit.top = (unitAtBottom ? rect.bottom : boxes.value.bottom) - unitHeight;
    }
    boxes.unit.right = rect.right;
    boxes.unit.bottom = rect.bottom;
    return boxes;
}

bool DescriptionOnOneLine(const Box& rect, int descriptionWidth, bool hasSubDescription)
{
    return descriptionWidth <= rect.width() - 8 || hasSubDescription;
}

Box DescriptionBox(const Box& rect, int descriptionWidth, int descriptionHeight)
{
    // The box is inset 4 px from the left and 2 px from the top. It is 4 px wider than the
    // measured text.
    return {rect.left + 4, rect.top + 2, rect.left + 8 + descriptionWidth, rect.top + 2 + descriptionHeight};
}

Box MarkBandOneLine(const Box& rect, const Box& description, int subDescriptionWidth)
{
    return {rect.left + 1, description.top, description.right + subDescriptionWidth + 2, description.bottom};
}

Box MarkBandOfLine(const Box& rect, const Box& line, int lineWidth)
{
    return {rect.left + 1, line.top, line.left + lineWidth + 2, line.bottom};
}

Box SubDescriptionBox(const Box& rect, const Box& description, int subDescriptionHeight, bool subBelow)
{
    // Below the description, the box takes the rest of the cell. Otherwise it starts at the
    // description's right and is bottom-aligned with it.
    if (subBelow) return {description.left, description.bottom, rect.right, rect.bottom};
    return {description.right, description.bottom - subDescriptionHeight, rect.right, description.bottom};
}

std::wstring DescriptionMarkColourName(bool copyMarked, bool isolationMarked)
{
    if (copyMarked) return L"Copy Paste Yellow";
    if (isolationMarked) return L"Isolation";
    return {};
}

VerticalStroke IndicationMarkerStroke(const Box& rect)
{
    // The stroke starts 3 px below the top and is 3/4 of the cell's height long, in integer
    // division. For example, a height of 20 gives a length of 15.
    return {rect.left, rect.top + 3, rect.height() * 3 / 4};
}

} // namespace qiro::drawing
