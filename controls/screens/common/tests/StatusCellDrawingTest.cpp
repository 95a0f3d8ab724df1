/*
 * Pixel tests for the cell, status box and type text drawers. Each call paints on a 120 x 60
 * canvas filled with kPage, and the assertions probe single pixels, count colours or take the
 * bounding box of the white text. The fixture registers every colour the drawers ask for by name
 * in the fake resource library, so each probe can compare against an exact constant.
 */
#include "qiro/screens/StatusCellDrawing.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::screens;
using qiro::drawing::Box;
using qiro_testkit::Canvas;

constexpr COLORREF kPage = RGB(0, 0, 90);
constexpr COLORREF kPatchIn = RGB(30, 160, 30);
constexpr COLORREF kPatchOut = RGB(200, 40, 160);
constexpr COLORREF kCard = RGB(90, 90, 100);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(220, 30, 30);
constexpr COLORREF kGreen = RGB(40, 190, 70);

class StatusCellDrawingTest : public testing::Test {
protected:
    StatusCellDrawingTest()
    {
        library.setColour(L"Patch In", kPatchIn);
        library.setColour(L"Patch Out", kPatchOut);
        library.setColour(L"Card", kCard);
        library.setColour(L"White", kWhite);
        library.setColour(L"Black", RGB(0, 0, 0));
        library.setColour(L"Red", kRed);
        library.setColour(L"Green", kGreen);
        // Transparent text leaves the pixels around each glyph untouched, so colour counts see
        // only the fill and the glyph pixels.
        SetBkMode(canvas.dc(), TRANSPARENT);
    }

    qiro_testkit::FakeResourceLibrary library;
    Canvas canvas{120, 60, kPage};
};

TEST_F(StatusCellDrawingTest, NumberCellFillByPatchMarks)
{
    // The cell (10, 10)-(58, 35) with an empty label, so every pixel shows the fill.
    const Box cell{10, 10, 58, 35};
    struct Case {
        bool in;
        bool out;
        COLORREF topLeft;     // above the triangle's diagonal
        COLORREF bottomRight; // under it
    };
    // With both marks set the fill splits along the line from the cell's bottom-left corner to its
    // top-right corner. Probes (12,12) and (20,14) lie above that line, and (55,32) and (57,13)
    // lie below it.
    const Case cases[] = {{false, false, kCard, kCard},
                          {true, false, kPatchIn, kPatchIn},
                          {false, true, kPatchOut, kPatchOut},
                          {true, true, kPatchIn, kPatchOut}};
    for (const Case& c : cases) {
        // Repaint the page so that no pixel of the previous case survives.
        canvas.fill(kPage);
        DrawSlotCell(canvas.dc(), &library, cell, L"", c.in, c.out, L"Card", L"Cell Font");
        EXPECT_EQ(canvas.pixel(12, 12), c.topLeft) << c.in << c.out;
        EXPECT_EQ(canvas.pixel(20, 14), c.topLeft) << c.in << c.out;
        EXPECT_EQ(canvas.pixel(55, 32), c.bottomRight) << c.in << c.out;
        EXPECT_EQ(canvas.pixel(57, 13), c.bottomRight) << c.in << c.out;
        // The pixels just outside the left and top edges stay page colour, so the fill keeps to
        // the cell.
        EXPECT_EQ(canvas.pixel(9, 20), kPage);
        EXPECT_EQ(canvas.pixel(30, 9), kPage);
    }
}

TEST_F(StatusCellDrawingTest, NumberCellLabelInWhite)
{
    DrawSlotCell(canvas.dc(), &library, Box{10, 10, 58, 35}, L"A", false, false, L"Card", L"Cell Font");
    const auto white = canvas.boundingBox(kWhite);
    ASSERT_TRUE(white.has_value());
    EXPECT_GE(white->left, 10);
    EXPECT_LE(white->right, 58);
}

TEST_F(StatusCellDrawingTest, StatusBoxFramedFilledOrNothing)
{
    const Box box{20, 20, 80, 40};
    DrawStatusBox(canvas.dc(), &library, box, StatusBoxLook{false, Palette(L"Green"), Palette(L"White"), L""}, L"F");
    // Without fill only the frame is drawn: both corners carry the frame colour and the centre
    // stays page. (80,40) staying page shows that the box's right and bottom edges are exclusive.
    EXPECT_EQ(canvas.pixel(20, 20), kGreen);
    EXPECT_EQ(canvas.pixel(79, 39), kGreen);
    EXPECT_EQ(canvas.pixel(50, 30), kPage);
    EXPECT_EQ(canvas.pixel(80, 40), kPage);

    canvas.fill(kPage);
    DrawStatusBox(canvas.dc(), &library, box, StatusBoxLook{false, Fixed(0x5E5E5E), Palette(L"White"), L"ok"}, L"F");
    EXPECT_EQ(canvas.pixel(20, 20), RGB(0x5E, 0x5E, 0x5E));
    EXPECT_GT(canvas.count(kWhite, RECT{21, 21, 79, 39}), 0);

    canvas.fill(kPage);
    DrawStatusBox(canvas.dc(), &library, box, StatusBoxLook{true, Palette(L"Red"), Palette(L"Black"), L"fail"}, L"F");
    EXPECT_EQ(canvas.pixel(21, 21), kRed);
    EXPECT_GT(canvas.count(RGB(0, 0, 0), RECT{20, 20, 80, 40}), 0);
    // A filled box covers all 60 x 20 pixels, and each of them is either the fill or the black
    // text.
    EXPECT_EQ(canvas.count(kRed), 60 * 20 - canvas.count(RGB(0, 0, 0)));

    canvas.fill(kPage);
    DrawStatusBox(canvas.dc(), &library, box, std::nullopt, L"F");
    // No look draws nothing, so all 7200 pixels keep the page colour.
    EXPECT_EQ(canvas.count(kPage), 120 * 60);
}

TEST_F(StatusCellDrawingTest, TypeTextWrapsOnlyWhenWideWithABlank)
{
    library.setFont(L"Type", L"Liberation Sans", 13);
    const Box box{0, 0, 40, 40};
    // The 40 px box is narrower than this label and the label has blanks, so WrapWhenWide breaks
    // it.
    DrawTypeText(canvas.dc(), &library, box, L"WIDE CARD NAME", L"Type", TypeTextLines::WrapWhenWide);
    const auto wrapped = canvas.boundingBox(kWhite);
    ASSERT_TRUE(wrapped.has_value());
    EXPECT_GT(wrapped->bottom - wrapped->top, 16) << "two lines from the top";
    EXPECT_LT(wrapped->top, 4);

    canvas.fill(kPage);
    DrawTypeText(canvas.dc(), &library, box, L"WIDE CARD NAME", L"Type", TypeTextLines::OneLine);
    const auto oneLine = canvas.boundingBox(kWhite);
    ASSERT_TRUE(oneLine.has_value());
    EXPECT_LT(oneLine->bottom - oneLine->top, 16);
    EXPECT_GT(oneLine->top, 10) << "centred vertically";
}

} // namespace
