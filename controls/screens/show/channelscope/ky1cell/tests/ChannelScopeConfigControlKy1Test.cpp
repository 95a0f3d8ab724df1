/*
 * Draws the whole control on a 300 x 82 canvas and probes pixels: the ground, the lock glyph
 * width, the ALL and NONE key faces, the black panel and single squares. The parameter table test
 * checks, through the control's setter, which ids and kinds it takes.
 */
#include "QiroChannelScopeConfigControlKy1.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using Id = qiro::channelscope::ScopeCellId;

constexpr int kWidth = 300;
constexpr int kHeight = 82;
constexpr COLORREF kGround = RGB(89, 89, 89);
constexpr COLORREF kLock = RGB(200, 200, 200);

class ChannelScopeConfigControlKy1Test : public testing::Test {
protected:
    ChannelScopeConfigControlKy1Test()
    {
        control = std::make_unique<QiroChannelScopeConfigControlKy1>(&library);
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    FakeResourceLibrary library;
    std::unique_ptr<QiroChannelScopeConfigControlKy1> control;
};

TEST_F(ChannelScopeConfigControlKy1Test, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    // These eleven ids match the cell's parameter table: 21 is a string, 12 a string vector and
    // six are int vectors.
    table.accepted = {1, 2, 3, 7, 8, 12, 13, 14, 15, 19, 21};
    table.stringIds = {21};
    table.intVectorIds = {2, 3, 7, 8, 14, 15};
    table.stringVectorIds = {12};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

TEST_F(ChannelScopeConfigControlKy1Test, EmptyVectorsDrawGroundLockKeysAndCaption)
{
    const auto canvas = Draw();
    EXPECT_EQ(canvas->pixel(300, 70), kGround); // the extra column is painted too
    EXPECT_EQ(canvas->pixel(20, 60), kGround);
    EXPECT_EQ(canvas->pixel(14, 70), kLock);    // the lock outline
    EXPECT_EQ(canvas->pixel(20, 70), kLock);    // the narrow band
    EXPECT_EQ(canvas->pixel(12, 70), kGround);
    // the ALL and NONE key faces, 39 x 15 at the bottom-left of the cell moved 100 and 200 px
    const COLORREF face = FakeResourceLibrary::DerivedColour(L"GREY Bright");
    // Counting face pixels shows that each key drew inside its moved rectangle and that none
    // landed in the first 100 px.
    EXPECT_GT(canvas->count(face, RECT{103, 63, 142, 78}), 100);
    EXPECT_GT(canvas->count(face, RECT{203, 63, 242, 78}), 100);
    EXPECT_EQ(canvas->count(face, RECT{0, 0, 100, 82}), 0);
    // (200, 40) lies inside the black square panel, and no in-scope green appears because no
    // vector holds a value.
    EXPECT_EQ(canvas->pixel(200, 40), RGB(0, 0, 0));
    EXPECT_EQ(canvas->count(RGB(76, 255, 76)), 0);
    EXPECT_TRUE(library.asked(L"GREY Indication"));
}

TEST_F(ChannelScopeConfigControlKy1Test, LockGlyphIsWideForOneOnly)
{
    control->SetValue(Id::Locked, 1);
    auto canvas = Draw();
    // The wide glyph reaches x 12; with a value of 2 only the narrow band at x 20 remains.
    EXPECT_EQ(canvas->pixel(12, 70), kLock);
    control->SetValue(Id::Locked, 2);
    canvas = Draw();
    EXPECT_EQ(canvas->pixel(12, 70), kGround);
    EXPECT_EQ(canvas->pixel(20, 70), kLock);
}

TEST_F(ChannelScopeConfigControlKy1Test, SquaresByPixelProbe)
{
    control->SetValue(Id::InputScopeFlags, std::vector<int>{1, 0});
    control->SetValue(Id::StripScopeFlags, std::vector<int>{0, 0, 0});
    control->SetValue(Id::StripKinds, std::vector<int>{2}); // partial: the other strips lack a kind
    control->SetValue(Id::OutputScopeFlags, std::vector<int>(9, 0));
    control->SetValue(Id::MasterFlag, std::vector<int>{1, 0, 0});
    const auto canvas = Draw();
    EXPECT_EQ(canvas->pixel(16, 24), RGB(76, 255, 76));
    EXPECT_EQ(canvas->pixel(19, 27), RGB(76, 255, 76));
    // Input 0 fills x 16 to 19, and x 20 is the 2 px gap where the black panel shows. Input 1
    // starts at x 22 in grey.
    EXPECT_EQ(canvas->pixel(20, 24), RGB(0, 0, 0));
    EXPECT_EQ(canvas->pixel(22, 24), RGB(128, 128, 128));
    EXPECT_EQ(canvas->pixel(28, 24), RGB(0, 0, 0));
    EXPECT_EQ(canvas->pixel(16, 43), RGB(6, 128, 106));
    EXPECT_EQ(canvas->pixel(22, 43), RGB(128, 128, 128));
    EXPECT_EQ(canvas->pixel(240, 24), RGB(65, 64, 128));
    EXPECT_EQ(canvas->pixel(240, 30), RGB(101, 51, 128));
    // Only nine outputs are set, so output 9 at (246, 30) draws no square and the panel shows.
    EXPECT_EQ(canvas->pixel(246, 30), RGB(0, 0, 0));
    // Master has three elements with element 0 at 1, so its square is in scope.
    EXPECT_EQ(canvas->pixel(282, 43), RGB(76, 255, 76));
}

} // namespace
