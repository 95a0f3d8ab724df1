#pragma once

// The value maths of the graphic EQ curve: the dB scale a type name selects, the rows of the
// plot and where a band's marker lies. No response is computed: a marker's row is the gain
// times the scale's pixels per dB above the middle row. Pure.

#include "qiro/drawing/Box.h"

#include <array>
#include <string>

namespace qiro::meters::geq {

using qiro::drawing::Box;

constexpr int kBands = 30;

struct GraphicEqScale {
    std::array<const wchar_t*, 3> texts; // top to bottom
    int pixelsPerDbNumerator;            // pixels per dB as a fraction
    int pixelsPerDbDenominator;
    bool zeroAtMid;                      // the 0 dB line at the middle row, else at row 8
};

// The scale of an equaliser type, by the exact (case-sensitive) whole name: "Graphic EQ +6/-6"
// (+6/0/-6, 10/3 px per dB), "Graphic EQ 0/-24" (0/-12/-24, 5/6 px per dB, 0 dB line at
// row 8); any other name, the empty one included, +12/0/-12 at 5/3 px per dB.
const GraphicEqScale& ScaleFor(const std::wstring& typeName);

// The middle row of a field of that height: 6 + (height - 12) / 2 - 1.
int MidRow(int height);
// The row of the 0 dB line.
int ZeroLineRow(const GraphicEqScale& scale, int mid);

// The row of a band's marker: mid - trunc(gain * pixels per dB). A gain that is not finite
// counts as 0 dB; a gain so far off the scale that its marker would lie outside the field is
// placed just outside it (row -2 above, the field's height below), so it stays off the stripes
// and every number stays an int.
int MarkerRow(double gainDb, const GraphicEqScale& scale, int mid, int height);

// Band k's stripe (11 + 2k, mid - 20, 13 + 2k, mid + 22) and its marker at row y.
Box StripeBox(int band, int mid);
Box MarkerBox(int band, int row);

} // namespace qiro::meters::geq
