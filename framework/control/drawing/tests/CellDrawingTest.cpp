/*
 * Draws cells onto an in-memory Canvas and checks the pixels. The cells covered are values with
 * units, int and double values, field descriptions with their colour marks and sub-descriptions,
 * indication markers, host text values and image buttons. A FakeResourceLibrary fixture supplies
 * the named colours and fonts the drawing looks up. Image lists added to it record their draw
 * calls, so tests can check which list was used and where. Most checks take the ink's bounding box
 * or count one colour's pixels, and allow a few pixels of font variation.
 */
#include "qiro/drawing/CellDrawing.h"

#include "qiro/ColourMath.h"
#include "qiro/Gdi.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/RectEquality.h"
#include "qiro_testkit/FakeResourceLibrary.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::drawing;
using qiro_testkit::Canvas;
using qiro_testkit::DrawKind;
using qiro_testkit::FakeResourceLibrary;

// Ink counts every pixel other than kPaper as drawn, so kPaper must differ from each colour the
// tests draw.
constexpr COLORREF kPaper = RGB(0x10, 0x60, 0x20);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kYellow = RGB(0xFF, 0xFF, 0x00);
constexpr COLORREF kIsolation = RGB(0x00, 0xC0, 0xFF);
constexpr COLORREF kLabel = RGB(0xE0, 0x40, 0x40);

class CellDrawingTest : public testing::Test {
protected:
    // Registers the colour and font names the drawing code asks for. Label Indication is added
    // only in the host text test.
    CellDrawingTest()
    {
        library.setColour(L"White", kWhite);
        library.setColour(L"Copy Paste Yellow", kYellow);
        library.setColour(L"Isolation", kIsolation);
        library.setColour(L"Label", kLabel);
        library.setFont(L"Value", L"Liberation Sans", 16, true);
        library.setFont(L"Value Unit", L"Liberation Sans", 10);
        library.setFont(L"Field Description", L"Liberation Sans", 13, true);
        library.setFont(L"Field Sub Description", L"Liberation Sans", 10);
    }

    // The ink of text drawn on the paper: every pixel that is not the paper.
    static RECT Ink(const Canvas& canvas)
    {
        const auto box = canvas.boundingBoxOfOthers(kPaper);
        // On a blank canvas the test fails here, and an empty rectangle is returned so the later
        // checks can still run.
        EXPECT_TRUE(box.has_value());
        return box.value_or(RECT{0, 0, 0, 0});
    }

    FakeResourceLibrary library;
};

TEST_F(CellDrawingTest, LeftAlignedValueStartsAtTheLeftAndTheUnitFollowsIt)
{
    Canvas valueOnly(100, 40, kPaper);
    // Layout 0 is left aligned: the value's ink starts within two pixels of the rectangle's left
    // edge of 4.
    DrawValueWithUnit(valueOnly.dc(), &library, RECT{4, 4, 90, 36}, L"-12.5", L"", 0, false);
    const RECT value = Ink(valueOnly);
    EXPECT_LE(value.left, 6);
    EXPECT_GE(value.left, 4);
    EXPECT_GE(value.top, 4);

    Canvas withUnit(100, 40, kPaper);
    DrawValueWithUnit(withUnit.dc(), &library, RECT{4, 4, 90, 36}, L"-12.5", L"dB", 0, false);
    const RECT both = Ink(withUnit);
    // Adding a unit moves the ink's right edge further out and adds white pixels, while the
    // bottoms stay close together.
    EXPECT_GT(both.right, value.right + 2);
    // The unit's ink lies after the value's, on the same base line (bottoms close together).
    EXPECT_LE(std::abs(both.bottom - value.bottom), 3);
    EXPECT_GT(withUnit.count(kWhite), valueOnly.count(kWhite));
}

TEST_F(CellDrawingTest, RightAlignedValueWithoutUnitEndsTwoPixelsFromTheRight)
{
    Canvas canvas(100, 40, kPaper);
    // Layout 2 with no unit ends the text box at 90 - 2 = 88. The ink may stop up to three pixels
    // short of that.
    DrawValueWithUnit(canvas.dc(), &library, RECT{4, 4, 90, 36}, L"12.5", L"", 2, false);
    const RECT ink = Ink(canvas);
    EXPECT_LE(ink.right, 88);
    EXPECT_GE(ink.right, 85);
}

TEST_F(CellDrawingTest, IntAndDoubleValuesDrawTheirFormattedText)
{
    Canvas viaInt(100, 40, kPaper);
    Canvas viaText(100, 40, kPaper);
    // DrawIntValue with -89 must match DrawValueWithUnit on the text -89 pixel for pixel.
    DrawIntValue(viaInt.dc(), &library, RECT{4, 4, 90, 36}, -89, L"dB", true, 3, 0, false);
    DrawValueWithUnit(viaText.dc(), &library, RECT{4, 4, 90, 36}, L"-89", L"dB", 0, false);
    EXPECT_EQ(viaInt.pixels(), viaText.pixels());

    Canvas viaDouble(100, 40, kPaper);
    Canvas viaDoubleText(100, 40, kPaper);
    // The double 3.0 with these arguments must come out exactly as the text +3.0 drawn with layout
    // 2.
    DrawDoubleValue(viaDouble.dc(), &library, RECT{4, 4, 90, 36}, 3.0, L"dB", true, 3, 2);
    DrawValueWithUnit(viaDoubleText.dc(), &library, RECT{4, 4, 90, 36}, L"+3.0", L"dB", 2, false);
    EXPECT_EQ(viaDouble.pixels(), viaDoubleText.pixels());
}

TEST_F(CellDrawingTest, DescriptionColourGreyWhenInactive)
{
    // Only active 1 draws the label colour; 0 and 2 both draw it grey. Each pass also requires the
    // other shade to be absent entirely.
    for (int active : {1, 0, 2}) {
        SCOPED_TRACE(active);
        Canvas canvas(100, 82, kPaper);
        DrawFieldDescription(canvas.dc(), &library, RECT{0, 0, 100, 82}, L"HIGH", L"", L"Label", active, false, false,
                             false);
        const COLORREF expected = active == 1 ? kLabel : GreyOf(kLabel);
        EXPECT_GT(canvas.count(expected), 10);
        EXPECT_EQ(canvas.count(active == 1 ? GreyOf(kLabel) : kLabel), 0);
        const RECT ink = Ink(canvas);
        // These minimums match DescriptionBox's offsets of 4 across and 2 down from the cell.
        EXPECT_GE(ink.left, 4);
        EXPECT_GE(ink.top, 2);
    }
}

TEST_F(CellDrawingTest, CopyMarkWinsOverGreyOnABlackBand)
{
    Canvas canvas(100, 82, kPaper);
    const HDC dc = canvas.dc();
    // Measures the description in the same font, so the expected band can be worked out from its
    // width and height.
    SelectObject(dc, library.GetFont(L"Field Description"));
    SIZE description{};
    GetTextExtentPoint32W(dc, L"EQ", 2, &description);
    // With the copy mark set and active 0, yellow text replaces the grey text, so no grey pixel
    // remains.
    DrawFieldDescription(dc, &library, RECT{0, 0, 100, 82}, L"EQ", L"", L"Label", 0, true, false, false);
    EXPECT_GT(canvas.count(kYellow), 5);
    EXPECT_EQ(canvas.count(GreyOf(kLabel)), 0);
    // Band (1, 2)-(8 + width + 0 + 2, 2 + height): its corners are black, the pixels beside it paper.
    const int right = 8 + description.cx + 2;
    const int bottom = 2 + description.cy;
    EXPECT_EQ(canvas.pixel(1, 2), RGB(0, 0, 0));
    EXPECT_EQ(canvas.pixel(right - 1, bottom - 1), RGB(0, 0, 0));
    EXPECT_EQ(canvas.pixel(0, 2), kPaper);
    EXPECT_EQ(canvas.pixel(right, 2), kPaper);
    EXPECT_EQ(canvas.pixel(1, 1), kPaper);
    EXPECT_EQ(canvas.pixel(1, bottom), kPaper);
}

TEST_F(CellDrawingTest, IsolationMarkUsesTheIsolationColour)
{
    Canvas canvas(100, 82, kPaper);
    // Only the isolation mark is set. The description is drawn in the isolation colour on a black
    // band, so the label colour is absent even though active is 1.
    DrawFieldDescription(canvas.dc(), &library, RECT{0, 0, 100, 82}, L"EQ", L"ON", L"Label", 1, false, false, true);
    EXPECT_GT(canvas.count(kIsolation), 5);
    EXPECT_EQ(canvas.count(kLabel), 0);
    EXPECT_EQ(canvas.pixel(1, 2), RGB(0, 0, 0));
}

TEST_F(CellDrawingTest, WideDescriptionBreaksOnlyAtItsMarks)
{
    // A 40-pixel cell cannot fit FREQUENCY LOW on one line, yet without a mark it is still drawn
    // on one line. The backslash-n mark splits it into two lines.
    const RECT cell{0, 0, 40, 82};
    Canvas plain(40, 82, kPaper);
    DrawFieldDescription(plain.dc(), &library, cell, L"FREQUENCY LOW", L"", L"Label", 1, false, false, false);
    Canvas broken(40, 82, kPaper);
    DrawFieldDescription(broken.dc(), &library, cell, L"FREQ\\nLOW", L"", L"Label", 1, false, false, false);
    // This is the size of the Field Description font; two lines must be clearly taller than one.
    const int lineHeight = 13;
    EXPECT_LT(Ink(plain).bottom - Ink(plain).top, lineHeight + 2);
    EXPECT_GT(Ink(broken).bottom - Ink(broken).top, lineHeight + 4);
}

TEST_F(CellDrawingTest, SubDescriptionBesideOrBelow)
{
    Canvas description(100, 82, kPaper);
    DrawFieldDescription(description.dc(), &library, RECT{0, 0, 100, 82}, L"GAIN", L"", L"Label", 1, false, false,
                         false);
    const RECT alone = Ink(description);

    // By default the sub-description sits beside the description on the same line.
    Canvas beside(100, 82, kPaper);
    DrawFieldDescription(beside.dc(), &library, RECT{0, 0, 100, 82}, L"GAIN", L"dig", L"Label", 1, false, false,
                         false);
    EXPECT_GT(Ink(beside).right, alone.right + 2);
    EXPECT_LE(Ink(beside).bottom, alone.bottom + 3);

    Canvas below(100, 82, kPaper);
    // The flag before the isolation flag moves the sub-description below the description.
    DrawFieldDescription(below.dc(), &library, RECT{0, 0, 100, 82}, L"GAIN", L"dig", L"Label", 1, false, true, false);
    EXPECT_GT(Ink(below).bottom, alone.bottom + 4);
}

TEST_F(CellDrawingTest, AmpersandShowsAsItself)
{
    Canvas canvas(100, 82, kPaper);
    // DrawText treats & as a mnemonic prefix unless told otherwise. Here the lone ampersand must
    // still draw label-coloured ink.
    DrawFieldDescription(canvas.dc(), &library, RECT{0, 0, 100, 82}, L"&", L"", L"Label", 1, false, false, false);
    EXPECT_GT(canvas.count(kLabel), 3);
}

TEST_F(CellDrawingTest, IndicationMarkerLines)
{
    const qiro::Pen light = qiro::MakeSolidPen(RGB(0xAB, 0xAB, 0xAB));
    const qiro::Pen black = qiro::MakeSolidPen(RGB(0, 0, 0));
    for (bool active : {true, false}) {
        SCOPED_TRACE(active);
        Canvas canvas(100, 82, kPaper);
        DrawIndicationMarker(canvas.dc(), &library, light.get(), black.get(), RECT{0, 0, 100, 82}, L"Label", active);
        const COLORREF stroke = active ? kLabel : GreyOf(kLabel);
        // For an 82-pixel cell, the stroke at x 0 runs from y 3 up to 61, 58 pixels, as
        // IndicationMarkerStroke gives. The light line fills the top row and the black line the
        // bottom row, both ending one pixel short of x 99.
        EXPECT_EQ(canvas.boundingBox(stroke), (RECT{0, 3, 1, 61}));
        EXPECT_EQ(canvas.count(stroke), 58);
        EXPECT_EQ(canvas.boundingBox(RGB(0xAB, 0xAB, 0xAB)), (RECT{0, 0, 99, 1}));
        EXPECT_EQ(canvas.boundingBox(RGB(0, 0, 0)), (RECT{0, 81, 99, 82}));
    }
}

TEST_F(CellDrawingTest, HostTextValueDrawsDescriptionAndRightAlignedText)
{
    Canvas canvas(100, 82, kPaper);
    HostTextCell cell{L"PAN", L"", L"Label", 0, 0, 1, L"L&R"};
    // Registered only in this test, with the label colour.
    library.setColour(L"Label Indication", kLabel);
    DrawHostTextValue(canvas.dc(), &library, RECT{0, 0, 100, 82}, cell);
    // Enabled 0: the description is grey; isolation mark 1: it is drawn on black in the isolation colour.
    EXPECT_GT(canvas.count(kIsolation), 5);
    // The value text L&R is white and right aligned: it ends 5 to 9 pixels from the right edge and
    // lies in the cell's right half.
    const auto value = canvas.boundingBox(kWhite);
    ASSERT_TRUE(value);
    EXPECT_LE(value->right, 95);
    EXPECT_GE(value->right, 91);
    EXPECT_GE(value->left, 52);
}

TEST_F(CellDrawingTest, ImageButtonPicksTheListAndTextColourAndPutsTheColourBack)
{
    // The fake lists record their draw calls. They are cleared on each pass so both start with no
    // calls.
    auto& selectedList = library.addImageList(L"Selected", 60, 20, 1);
    auto& normalList = library.addImageList(L"Normal", 60, 20, 1);
    for (bool selected : {true, false}) {
        SCOPED_TRACE(selected);
        selectedList.clear();
        normalList.clear();
        Canvas canvas(100, 40, kPaper);
        SetTextColor(canvas.dc(), RGB(1, 2, 3));
        // Selected uses the selected list with black text; otherwise the normal list is used with
        // white text. Either way image 0 is drawn with alpha at the rectangle's top-left, and the
        // caller's text colour is put back afterwards.
        DrawImageButton(canvas.dc(), &library, RECT{10, 10, 70, 30}, L"MUTE", L"Button", &selectedList, &normalList,
                        selected, 1);
        const auto& used = selected ? selectedList : normalList;
        const auto& unused = selected ? normalList : selectedList;
        ASSERT_EQ(used.calls().size(), 1u);
        EXPECT_EQ(used.calls()[0].kind, DrawKind::Alpha);
        EXPECT_EQ(used.calls()[0].index, 0);
        EXPECT_EQ(used.calls()[0].at.x, 10);
        EXPECT_EQ(used.calls()[0].at.y, 10);
        EXPECT_TRUE(unused.calls().empty());
        EXPECT_GT(canvas.count(selected ? RGB(0, 0, 0) : kWhite), 5);
        EXPECT_EQ(GetTextColor(canvas.dc()), RGB(1, 2, 3));
    }
}

TEST_F(CellDrawingTest, ImageButtonExKeepsTheCallersColourUnlessAsked)
{
    auto& normalList = library.addImageList(L"Normal", 60, 20, 1);
    Canvas canvas(100, 40, kPaper);
    SetTextColor(canvas.dc(), kYellow);
    // The last argument decides the text colour. 0 keeps the caller's yellow, while 1 draws in
    // white and leaves white selected in the DC afterwards.
    DrawImageButtonEx(canvas.dc(), &library, RECT{10, 10, 70, 30}, L"MUTE", L"Button", 0, 0, nullptr, &normalList,
                      false, 1, 0);
    EXPECT_GT(canvas.count(kYellow), 5);
    DrawImageButtonEx(canvas.dc(), &library, RECT{10, 10, 70, 30}, L"MUTE", L"Button", 0, 0, nullptr, &normalList,
                      false, 1, 1);
    EXPECT_EQ(GetTextColor(canvas.dc()), kWhite);
}

TEST_F(CellDrawingTest, ImageButtonWithoutListDrawsOnlyItsText)
{
    Canvas canvas(100, 40, kPaper);
    // With no lists, only the white text is drawn, kept inside the button's rectangle.
    DrawImageButton(canvas.dc(), &library, RECT{10, 10, 70, 30}, L"MUTE", L"Button", nullptr, nullptr, false, 1);
    const RECT ink = Ink(canvas);
    EXPECT_GE(ink.left, 11);
    EXPECT_LE(ink.right, 71);
    // No image block: only the white text, much smaller than the button.
    EXPECT_GT(canvas.count(kWhite), 5);
    EXPECT_LT(ink.right - ink.left, 50);
    EXPECT_LT(ink.bottom - ink.top, 18);
}

TEST_F(CellDrawingTest, ImageButtonExMovesTheText)
{
    Canvas plain(100, 60, kPaper);
    DrawImageButtonEx(plain.dc(), &library, RECT{10, 10, 70, 50}, L"MUTE", L"Button", 0, 0, nullptr, nullptr, false, 1,
                      1);
    Canvas moved(100, 60, kPaper);
    DrawImageButtonEx(moved.dc(), &library, RECT{10, 10, 70, 50}, L"MUTE", L"Button", 10, 20, nullptr, nullptr, false,
                      1, 1);
    // Centred in a rectangle 10 px narrower from the left and 20 px shorter from the top.
    EXPECT_NEAR(Ink(moved).left - Ink(plain).left, 5, 1);
    EXPECT_NEAR(Ink(moved).top - Ink(plain).top, 10, 1);
}

} // namespace
