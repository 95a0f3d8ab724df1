/*
 * Fixed geometry for the multi-row meter. LayoutFor picks one of two constant row tables by flag,
 * and the free functions turn a meter index, base row and field size into boxes.
 */
#include "MultiRowLayout.h"

namespace qiro::meters::multirow {

namespace {

const RowsLayout kTwoRows{2,
                          {66, 137, 0},
                          {RowHeader{{184, 46}, {185, 24}, Box{5, 28, 180, 30}},
                           RowHeader{{184, 117}, {185, 95}, Box{5, 99, 180, 101}}, RowHeader{}},
                          BarGeometry{3, 2, 9},
                          20,
                          LightRule{13, 19},
                          19,
                          true,
                          true,
                          2};

const RowsLayout kThreeRows{3,
                            {43, 91, 139},
                            {RowHeader{{184, 35}, {185, 15}, Box{5, 20, 180, 21}},
                             RowHeader{{184, 83}, {185, 63}, Box{5, 68, 180, 69}},
                             RowHeader{{184, 131}, {185, 111}, Box{5, 116, 180, 117}}},
                            BarGeometry{2, 1, 9},
                            19,
                            LightRule{12, 18},
                            18,
                            false,
                            false,
                            1};

} // namespace

// Only 0 selects two rows; any other flag, negative included, selects three.
const RowsLayout& LayoutFor(int layoutFlag) { return layoutFlag == 0 ? kTwoRows : kThreeRows; }

Box MeterBackground(int meter, int baseRow)
{
    const int x0 = MeterX(meter);
    // For meter 0, x0 is 12, giving (11, Y - 60, 22, Y + 1).
    return Box{x0 - 1, baseRow - 60, x0 + 10, baseRow + 1};
}

Box LabelBox(const RowsLayout& layout, int meter, int baseRow)
{
    const int top = baseRow + layout.labelTop;
    // Meter 1 in the two-row layout with Y = 66 gets (33, 85, 45, 93).
    return Box{11 + 22 * meter, top, 23 + 22 * meter, top + 8};
}

std::optional<Box> SelectionBox(int layoutFlag, int row, int w, int h)
{
    if (layoutFlag == 0) {
        switch (row) {
        // The two rows split at h / 2 - 1; row 2 and beyond get none.
        case 0: return Box{5, 5, w - 5, h / 2 - 1};
        case 1: return Box{5, h / 2 - 1, w - 5, h - 5};
        default: return std::nullopt;
        }
    }
    // With h = 150, third is 50: the rows span y 4..51, 51..99 and 98..145.
    const int third = h / 3;
    switch (row) {
    case 0: return Box{5, 4, w - 5, third + 1};
    case 1: return Box{5, third + 1, w - 5, 2 * third - 1};
    case 2: return Box{5, 2 * third - 2, w - 5, h - 5};
    default: return std::nullopt;
    }
}

} // namespace qiro::meters::multirow
