/*
 * Table tests of the pure knob cell rules: the background colour name chosen by strip parity or by
 * suffix, strip parity, paint and label activity, the visibility of the switch and the band
 * marker, and where the function group text lands.
 */
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"

#include "qiro_testkit/Canvas.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::cells;

TEST(KnobCell, BackgroundColourNameByStripParityOrSuffix)
{
    // When useParity is non-zero (1 or 5), the suffix is ignored: an even strip gives "Bright" and
    // an odd one gives "Dark". When it is 0, the name is base, a space and the suffix, so an empty
    // suffix leaves "Field " with a trailing space.
    const struct {
        int useParity;
        int strip;
        const wchar_t* suffix;
        const wchar_t* name;
    } cases[] = {
        {1, -1, L"X", L"Field Bright"}, {1, 0, L"X", L"Field Bright"}, {1, 1, L"X", L"Field Dark"},
        {1, -3, L"X", L"Field Dark"},   {1, -2, L"X", L"Field Bright"}, {1, 7, L"", L"Field Dark"},
        {5, 2, L"X", L"Field Bright"},  {0, 1, L"Mid", L"Field Mid"},   {0, 0, L"", L"Field "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BackgroundColourName(L"Field", c.useParity, c.strip, c.suffix), c.name)
            << c.useParity << " " << c.strip;
    }
}

TEST(KnobCell, StripIsEvenCountsMinusOneAndNegativeEvensAsEven)
{
    const struct {
        int strip;
        bool even;
    } cases[] = {{-1, true}, {0, true}, {2, true}, {-2, true}, {1, false}, {-3, false}, {7, false},
                 {2147483647, false}, {-2147483647 - 1, true}};
    for (const auto& c : cases) EXPECT_EQ(StripIsEven(c.strip), c.even) << c.strip;
}

TEST(KnobCell, ActivityMatrix)
{
    // enabled -1, 0, 1, 2 against forced inactive 0, 1: {paint-active, label-active}.
    const struct {
        int enabled, forced;
        bool paint, label;
    } cases[] = {
        {-1, 0, false, true}, {-1, 1, false, false}, {0, 0, false, false}, {0, 1, false, false},
        {1, 0, true, true},   {1, 1, false, false},  {2, 0, false, true},  {2, 1, false, false},
        {1, 2, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PaintActive(c.enabled, c.forced), c.paint) << c.enabled << "," << c.forced;
        EXPECT_EQ(LabelActive(c.enabled, c.forced), c.label) << c.enabled << "," << c.forced;
    }
}

TEST(KnobCell, SwitchAndBandMarkerVisibility)
{
    // The switch shows only when the first argument is exactly 1 and the state is not -1. The band
    // marker needs the two arguments equal and not negative.
    EXPECT_TRUE(ShowsSwitch(1, 0));
    EXPECT_TRUE(ShowsSwitch(1, 1));
    EXPECT_FALSE(ShowsSwitch(1, -1));
    EXPECT_FALSE(ShowsSwitch(2, 1));
    EXPECT_FALSE(ShowsSwitch(0, 1));
    EXPECT_FALSE(ShowsSwitch(-1, 1));
    EXPECT_TRUE(SwitchOn(1));
    EXPECT_FALSE(SwitchOn(2));
    EXPECT_TRUE(ShowsBandMarker(0, 0));
    EXPECT_TRUE(ShowsBandMarker(3, 3));
    EXPECT_FALSE(ShowsBandMarker(-1, -1));
    EXPECT_FALSE(ShowsBandMarker(0, 1));
}

TEST(KnobCell, FunctionGroupIsLeftAlignedAndCentredVertically)
{
    qiro_testkit::Canvas canvas(100, 82, RGB(0, 0, 0));
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    PaintFunctionGroup(canvas.dc(), kFunctionGroupBox, L"A&B", font, RGB(255, 0, 0));
    const auto ink = canvas.boundingBoxOfOthers(RGB(0, 0, 0));
    ASSERT_TRUE(ink);
    // The ink must start 4 to 6 pixels in from the left, and its vertical middle must lie within 2
    // pixels of 58, the middle of rows 49 and 67.
    EXPECT_GE(ink->left, 4);
    EXPECT_LE(ink->left, 6);
    const int middle = (ink->top + ink->bottom) / 2;
    EXPECT_NEAR(middle, (49 + 67) / 2, 2);
    EXPECT_GT(canvas.count(RGB(255, 0, 0)), 5);
}

} // namespace
