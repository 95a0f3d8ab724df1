// The field frame drawn into a DIB: the highlight frame's fill, bevel and 3-px frame, and the
// "Border Active" bars.

#include "qiro/meters/FieldFrame.h"

#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using qiro_testkit::Canvas;

constexpr COLORREF kPaper = RGB(0x10, 0x60, 0x20);
constexpr COLORREF kFill = RGB(1, 2, 3);
constexpr COLORREF kFrame = RGB(240, 160, 30);
constexpr COLORREF kDark = RGB(0x28, 0x28, 0x28);
constexpr COLORREF kLight = RGB(0xAB, 0xAB, 0xAB);

class FramedControl : public ControlImpl, public ControlBase {
public:
    explicit FramedControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}
    void Initialise(int width, int height) override { ControlBase::Initialise(width, height, L"Field Bright"); }
    void Paint(HDC, const SIZE&) override {}
    bool SetParameter(std::int16_t, const qiro::ValueCell*) override { return false; }
};

TEST(FieldFrame, HighlightFrameIsFillSunkenBevelAndThreePixelFrameTwoInside)
{
    qiro_testkit::FakeResourceLibrary library;
    FramedControl control(&library);
    control.Initialise(100, 60);
    Canvas canvas(100, 60, kPaper);
    qiro::meters::DrawHighlightFrame(canvas.dc(), control, RECT{5, 1, 95, 59}, kFill, kFrame);
    EXPECT_EQ(canvas.pixel(4, 30), kPaper);
    EXPECT_EQ(canvas.pixel(95, 30), kPaper);
    EXPECT_EQ(canvas.pixel(50, 0), kPaper);
    // Sunken bevel: dark top and left, light right and bottom.
    EXPECT_EQ(canvas.pixel(5, 30), kDark);
    EXPECT_EQ(canvas.pixel(50, 1), kDark);
    EXPECT_EQ(canvas.pixel(94, 30), kLight);
    EXPECT_EQ(canvas.pixel(50, 58), kLight);
    // The frame (7, 3, 93, 57): a wide pen is centred on the path, which for a pen wider than
    // 1 px runs along the right and bottom coordinates themselves.
    std::vector<int> columns;
    for (int x = 0; x < 100; ++x) {
        if (canvas.pixel(x, 30) == kFrame) columns.push_back(x);
    }
    std::vector<int> rows;
    for (int y = 0; y < 60; ++y) {
        if (canvas.pixel(50, y) == kFrame) rows.push_back(y);
    }
    EXPECT_EQ(columns, (std::vector<int>{6, 7, 8, 91, 92, 93}));
    EXPECT_EQ(rows, (std::vector<int>{2, 3, 4, 55, 56, 57}));
    EXPECT_EQ(canvas.pixel(9, 30), kFill);
    EXPECT_EQ(canvas.pixel(90, 30), kFill);
    EXPECT_EQ(canvas.pixel(50, 30), kFill) << "the null brush leaves the inside";
}

TEST(FieldFrame, BorderActiveBarsDownBothSides)
{
    Canvas canvas(60, 20, kPaper);
    qiro::meters::DrawBorderActiveBars(canvas.dc(), 60, 20, kFrame);
    EXPECT_EQ(canvas.count(kFrame), 2 * 5 * 20);
    for (int x : {0, 4, 55, 59}) EXPECT_EQ(canvas.pixel(x, 19), kFrame) << x;
    for (int x : {5, 54}) EXPECT_EQ(canvas.pixel(x, 10), kPaper) << x;
}

} // namespace
