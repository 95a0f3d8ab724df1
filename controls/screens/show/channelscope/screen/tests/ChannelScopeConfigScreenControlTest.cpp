/*
 * Drives the whole control against a fake resource library holding two palette colours and four
 * recording image lists, and checks what it draws on an 800 by 300 canvas. The fixture registers
 * the resources and builds and initialises the control. Draw clears the recordings and renders
 * once, so every expectation counts only that one paint. The tests cover the parameter table,
 * drawing with most lists absent, the LRC text colour and the clipping of the bay row.
 */
#include "QiroChannelScopeConfigScreenControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using qiro_testkit::RecordingImageList;
using Id = qiro::channelscope::ScopeScreenId;

constexpr int kWidth = 800;
constexpr int kHeight = 300;

class ChannelScopeConfigScreenControlTest : public testing::Test {
protected:
    ChannelScopeConfigScreenControlTest()
    {
        library.setColour(L"Black", RGB(0, 0, 0));
        library.setColour(L"White", RGB(255, 255, 255));
        // Only these four lists exist, so pieces that name any other list draw no recorded image.
        background = &library.addImageList(L"Screen Textured Background 800_300", 800, 300, 1);
        greyOff = &library.addImageList(L"SCREEN CHANNEL SCOPE Setup Grey Button OFF", 50, 50, 1);
        greyOn = &library.addImageList(L"SCREEN CHANNEL SCOPE Setup Grey Button ON", 50, 50, 1);
        labelGreyOff = &library.addImageList(L"SCREEN CHANNEL SCOPE Setup Label Grey Button OFF", 50, 50, 1);
        control = std::make_unique<QiroChannelScopeConfigScreenControl>(&library);
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        // Clearing first makes each call count only the calls from its own paint.
        for (RecordingImageList* list : {background, greyOff, greyOn, labelGreyOff}) list->clear();
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    FakeResourceLibrary library;
    RecordingImageList* background;
    RecordingImageList* greyOff;
    RecordingImageList* greyOn;
    RecordingImageList* labelGreyOff;
    std::unique_ptr<QiroChannelScopeConfigScreenControl> control;
};

TEST_F(ChannelScopeConfigScreenControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    // Ids 1 to 16 are accepted. Ids 1, 6 and 14, which are not in any vector or string set, are
    // the plain integers.
    table.accepted = qiro_testkit::IdRange(1, 16);
    table.stringIds = {9, 15};
    table.intVectorIds = {4, 5, 8, 10, 11, 13, 16};
    table.stringVectorIds = {2, 3, 7, 12};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

TEST_F(ChannelScopeConfigScreenControlTest, EveryListMissingDrawsTheBackgroundOnly)
{
    Draw();
    // With the default empty bay type, the layout yields no grey OFF pieces, and only the
    // background records a call.
    EXPECT_EQ(background->calls().size(), 1u);
    EXPECT_TRUE(greyOff->calls().empty());
    for (const wchar_t* type : {L"Faderbay", L"Controlbay", L"BussesBay", L"A Virtual Bay"}) {
        control->SetValue(Id::BayType, std::wstring(type));
        Draw();
        // Each of the four recognised bay-type names must draw at least one grey OFF image, so
        // none of them falls through to an empty layout.
        EXPECT_FALSE(greyOff->calls().empty()) << type; // an ALL/NONE pair at least
    }
}

TEST_F(ChannelScopeConfigScreenControlTest, LrcTextInItsKindColour)
{
    control->SetValue(Id::BayType, std::wstring(L"Controlbay"));
    const auto canvas = Draw();
    // A control bay with default parameters draws exactly one label button, the LRC button at x
    // 350.
    ASSERT_EQ(labelGreyOff->calls().size(), 1u);
    EXPECT_EQ(labelGreyOff->calls()[0].at.x, 350);
    // The text colour is looked for only inside the LRC button's 50 by 50 box.
    EXPECT_GT(canvas->count(RGB(128, 64, 0), RECT{350, 250, 400, 300}), 0);
}

TEST_F(ChannelScopeConfigScreenControlTest, BayRowStopsAtTheRightEdgeAndLightsTheSelectedBay)
{
    // A million bays checks that the row stops at the 800-pixel edge. Bays step 50 from x 550, so
    // only the bays at 550, 600, 650, 700 and 750 fit.
    control->SetValue(Id::NumberOfBays, 1000000);
    control->SetValue(Id::SelectedBay, 2);
    control->SetValue(Id::ConsoleModel, std::wstring(L"Ky6"));
    const auto canvas = Draw();
    EXPECT_EQ(greyOff->calls().size(), 4u);
    ASSERT_EQ(greyOn->calls().size(), 1u);
    EXPECT_EQ(greyOn->calls()[0].at.x, 600);
    EXPECT_EQ(greyOn->calls()[0].at.y, 100);
    // Black pixels inside the lit bay's box show that the selected bay's text uses the Black ink.
    EXPECT_GT(canvas->count(RGB(0, 0, 0), RECT{600, 100, 650, 150}), 0); // "BAY 2" in black
}

} // namespace
