/*
 * Drives the control through a fake resource library whose image lists record each draw call, then
 * checks which images land where for each layout mode, console and selection. A canvas is read
 * back for background pixels. Make builds the control and sets the console model before the test
 * calls Initialise, which is the order the latched small-console flag needs. Draw clears every
 * recording list first, so the counts always belong to a single paint.
 */
#include "QiroInsertScreenControl.h"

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
using Id = qiro::insert::InsertId;

constexpr int kWidth = 800;
constexpr int kHeight = 250;

class InsertScreenControlTest : public testing::Test {
protected:
    InsertScreenControlTest()
    {
        pageOn = &library.addImageList(L"SCREEN INSERT PAGE Button ON", 50, 49, 1);
        pageOff = &library.addImageList(L"SCREEN INSERT PAGE Button OFF", 50, 49, 1);
        setupOff = &library.addImageList(L"SCREEN INSERT SETUP Button OFF", 50, 50, 1);
        selectOff = &library.addImageList(L"SCREEN INSERT SELECT Button OFF", 50, 50, 1);
        // The linked select image is 100 px high, the size of one pair slot.
        selectLinkedOn = &library.addImageList(L"SCREEN INSERT SELECT LINKED Button ON", 50, 100, 1);
        fxSelectOff = &library.addImageList(L"SCREEN INSERT FX SELECT Button OFF", 50, 50, 1);
        linkOff = &library.addImageList(L"SCREEN INSERT SETUP LINK Button OFF", 50, 50, 1);
        sendButton = &library.addImageList(L"SCREEN INSERT SEND Button OFF", 50, 50, 1);
    }

    void Make(const std::wstring& model)
    {
        control = std::make_unique<QiroInsertScreenControl>(&library);
        control->SetValue(Id::ConsoleModel, model);
    }

    std::unique_ptr<Canvas> Draw()
    {
        // Clearing here drops any calls recorded by an earlier Draw in the same test.
        for (RecordingImageList* list : {pageOn, pageOff, setupOff, selectOff, selectLinkedOn, fxSelectOff, linkOff,
                                         sendButton}) {
            list->clear();
        }
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    FakeResourceLibrary library;
    RecordingImageList* pageOn;
    RecordingImageList* pageOff;
    RecordingImageList* setupOff;
    RecordingImageList* selectOff;
    RecordingImageList* selectLinkedOn;
    RecordingImageList* fxSelectOff;
    RecordingImageList* linkOff;
    RecordingImageList* sendButton;
    std::unique_ptr<QiroInsertScreenControl> control;
};

TEST_F(InsertScreenControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    Make(L"Ky5k");
    qiro_testkit::ParameterTable table;
    // Ids 1 to 13 are accepted. Id 10 takes a string, ids 7 and 8 take int vectors, ids 2 to 4
    // take string vectors, and the rest take ints.
    table.accepted = qiro_testkit::IdRange(1, 13);
    table.stringIds = {10};
    table.intVectorIds = {7, 8};
    table.stringVectorIds = {2, 3, 4};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

TEST_F(InsertScreenControlTest, ExternalInsertsWithAPageLit)
{
    Make(L"Ky5k");
    control->Initialise(kWidth, kHeight);
    // First channel 20 lights page 2 ("17-24") at y 148. The halves read channels 20 to 23 and 24
    // to 27, so selecting channel 21 leaves seven unlit select buttons.
    control->SetValue(Id::FirstChannel, 20);
    control->SetValue(Id::SelectedChannel, 21);
    control->SetValue(Id::LinkedFlags, std::vector<int>{});
    const auto canvas = Draw();
    ASSERT_EQ(pageOn->calls().size(), 1u);
    EXPECT_EQ(pageOn->calls()[0].at.y, 148);
    EXPECT_EQ(pageOff->calls().size(), 7u);
    EXPECT_EQ(setupOff->calls().size(), 1u);
    EXPECT_EQ(selectOff->calls().size(), 7u); // channel 21 is selected (its own ON list)
    EXPECT_EQ(canvas->pixel(5, 5), RGB(59, 59, 59));
}

TEST_F(InsertScreenControlTest, EffectModeOneOnASmallConsoleShowsOneHalfOnly)
{
    // Ky3k is a small console. In mode 1 it shows no page column, no POOL/SETUP and only the left
    // half at x 175, holding channels 0 to 3.
    Make(L"Ky3k");
    control->Initialise(kWidth, kHeight);
    control->SetValue(Id::LayoutMode, 1);
    Draw();
    EXPECT_TRUE(pageOn->calls().empty());
    EXPECT_TRUE(pageOff->calls().empty());
    EXPECT_TRUE(setupOff->calls().empty());
    ASSERT_EQ(fxSelectOff->calls().size(), 3u); // channel 0 is selected
    for (const auto& call : fxSelectOff->calls()) EXPECT_EQ(call.at.x, 175);
    // the model set after Initialise does not change the latched flag
    control->SetValue(Id::ConsoleModel, std::wstring(L"Ky5k"));
    Draw();
    EXPECT_EQ(fxSelectOff->calls().size(), 3u);
}

TEST_F(InsertScreenControlTest, LinkedPairLitThroughItsSecondChannel)
{
    Make(L"Ky5k");
    control->Initialise(kWidth, kHeight);
    // Channel 0 is linked to 1 and channel 1 is selected, giving one lit 100 px pair slot at (175,
    // 50). The second half reads channels 4 to 7, which lie past the four flags, so none of them
    // is linked.
    control->SetValue(Id::LinkedFlags, std::vector<int>{1, 0, 0, 0});
    control->SetValue(Id::SelectedChannel, 1);
    Draw();
    ASSERT_EQ(selectLinkedOn->calls().size(), 1u);
    EXPECT_EQ(selectLinkedOn->calls()[0].at.x, 175);
    EXPECT_EQ(selectLinkedOn->calls()[0].at.y, 50);
    EXPECT_EQ(selectOff->calls().size(), 6u); // 2 in the first half, 4 in the second
}

TEST_F(InsertScreenControlTest, SetupModeShowsLinkButtonsOnEvenChannelsAndNameButtons)
{
    Make(L"Ky5k");
    control->Initialise(kWidth, kHeight);
    // Setup mode swaps the Select column for Link. Link buttons appear on channels 0, 2, 4 and 6,
    // and send buttons fill all eight slots although only channel 0 has a name.
    control->SetValue(Id::SetupMode, 1);
    control->SetValue(Id::SendPatchNames, std::vector<std::wstring>{L"IN:1"});
    Draw();
    EXPECT_EQ(linkOff->calls().size(), 4u);
    EXPECT_EQ(sendButton->calls().size(), 8u);
    EXPECT_TRUE(selectOff->calls().empty());
}

TEST_F(InsertScreenControlTest, EveryListMissingAndNegativeChannelsDraw)
{
    Make(L"");
    control->Initialise(kWidth, kHeight);
    // Mode 9 draws as mode 0, and the empty model means a large console. INT_MIN channels and
    // offsets push every read out of range and exercise the 64-bit sums. Setup mode alternates
    // with the mode, and the bottom-left pixel must still be background once the paint finishes.
    for (int mode : {0, 1, 2, 9}) {
        control->SetValue(Id::LayoutMode, mode);
        control->SetValue(Id::FirstChannel, INT_MIN);
        control->SetValue(Id::EffectChannelOffsetMode1, INT_MIN);
        control->SetValue(Id::EffectChannelOffsetMode2, -5);
        control->SetValue(Id::SetupMode, mode % 2);
        const auto canvas = Draw();
        EXPECT_EQ(canvas->pixel(5, 240), RGB(59, 59, 59)) << mode;
    }
}

TEST(DrawPatchNameTest, TwoLinesInTheBox)
{
    Canvas canvas(60, 60, RGB(0, 0, 0));
    SetTextColor(canvas.dc(), RGB(255, 255, 255));
    SetBkMode(canvas.dc(), TRANSPARENT);
    // "IN|12" splits into two single lines in the 50 px box at (5, 5), from y 15 to 30 and from 30
    // to 45. So all white pixels stay within y 15 to 45 and x 5 to 55.
    QiroInsertScreenControl::DrawPatchName(canvas.dc(), POINT{5, 5}, 50, 50, L"IN|12", -1, false);
    const auto box = canvas.boundingBox(RGB(255, 255, 255));
    ASSERT_TRUE(box.has_value());
    EXPECT_GE(box->top, 15);
    EXPECT_LE(box->bottom, 45);
    EXPECT_GE(box->left, 5);
    EXPECT_LE(box->right, 55);
}

} // namespace
