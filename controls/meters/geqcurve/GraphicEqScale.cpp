/*
 * Maps an equaliser type name to one of three fixed scales and turns the field height, band index
 * and gain into the rows and boxes of the plot. The control asks for the scale and MidRow once per
 * paint, then derives every other row and box from that middle row.
 */
#include "GraphicEqScale.h"

#include "qiro/drawing/ClampToInt.h"

#include <cmath>

namespace qiro::meters::geq {

namespace {

const GraphicEqScale kSixEach{{L"+6", L"0", L"-6"}, 10, 3, true};
const GraphicEqScale kZeroToMinus24{{L"0", L"-12", L"-24"}, 5, 6, false};
const GraphicEqScale kTwelveEach{{L"+12", L"0", L"-12"}, 5, 3, true};

} // namespace

const GraphicEqScale& ScaleFor(const std::wstring& typeName)
{
    if (typeName == L"Graphic EQ +6/-6") return kSixEach;
    if (typeName == L"Graphic EQ 0/-24") return kZeroToMinus24;
    return kTwelveEach;
}

int MidRow(int height) { return 6 + (height - 12) / 2 - 1; }

int ZeroLineRow(const GraphicEqScale& scale, int mid) { return scale.zeroAtMid ? mid : 8; }

int MarkerRow(double gainDb, const GraphicEqScale& scale, int mid, int height)
{
    // Worked example: 6 dB on the +6/-6 scale gives 6 * 10 / 3 = 20 px, so the marker row is mid -
    // 20, which is 9 in a field 60 high.
    const double gain = std::isfinite(gainDb) ? gainDb : 0.0;
    const double pixels = gain * scale.pixelsPerDbNumerator / scale.pixelsPerDbDenominator;
    // Rows -2 and height are the first whose 2-px marker lies wholly outside the field.
    return mid - qiro::drawing::ClampToInt(pixels, mid - height, mid + 2, 0);
}

Box StripeBox(int band, int mid) { return Box{11 + 2 * band, mid - 20, 13 + 2 * band, mid + 22}; }

Box MarkerBox(int band, int row) { return Box{11 + 2 * band, row, 13 + 2 * band, row + 2}; }

} // namespace qiro::meters::geq
