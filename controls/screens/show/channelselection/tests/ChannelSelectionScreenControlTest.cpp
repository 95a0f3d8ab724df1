/*
 * Exercises the bus selection control against a fake resource library. The library has a distinct
 * colour for each palette name and a recording image list for each image. The fixture builds and
 * initialises the control, then names every button "B". Draw clears all recordings before painting
 * onto a fresh canvas, so each check sees one paint only. Checks look at where each list was drawn
 * and which colours fall inside a button's text area.
 */
#include "QiroChannelSelectionScreenControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::DrawKind;
using qiro_testkit::FakeResourceLibrary;
using qiro_testkit::RecordingImageList;
using Id = qiro::channelselection::ChannelSelectionId;

constexpr int kWidth = 800;
constexpr int kHeight = 300;
// These three colours are distinct from each other and from black and white, so a pixel count can
// tell which palette entry a name used.
constexpr COLORREF kAux = RGB(0x30, 0x90, 0xF0);
constexpr COLORREF kGrp = RGB(0xF0, 0xA0, 0x20);
constexpr COLORREF kMtx = RGB(0xC0, 0x60, 0xF0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class ChannelSelectionScreenControlTest : public testing::Test {
protected:
    ChannelSelectionScreenControlTest()
    {
        library.setColour(L"AUX Indication", kAux);
        library.setColour(L"GRP Indication", kGrp);
        library.setColour(L"MTX Indication", kMtx);
        for (const wchar_t* name : {L"Screen Textured Background 800_300", L"SCREEN KEYB Setup Title Bar",
                                    L"SCREEN KEYB Setup Exit Button", L"SCREEN OSC Setup None Button"}) {
            // screenLists holds the background, title bar, exit button and none button in that
            // order, the order the expected positions in TitleAreaAndBackground follow.
            screenLists.push_back(&library.addImageList(name, 40, 40, 1));
        }
        for (const wchar_t* name : qiro::channelselection::BusButtonImageNames()) {
            library.addImageList(name, 48, 48, 1);
        }
        control = std::make_unique<QiroChannelSelectionScreenControl>(&library);
        control->Initialise(kWidth, kHeight);
        // Short names, so the text lies well inside its 48 x 48 box.
        for (std::int16_t id = Id::ButtonNameFirst; id <= Id::ButtonNameLast; ++id) {
            control->SetValue(id, std::wstring(L"B"));
        }
    }

    std::unique_ptr<Canvas> Draw()
    {
        // Without these clears, calls from an earlier Draw would add to Places and BusImageCalls.
        for (const wchar_t* name : qiro::channelselection::BusButtonImageNames()) library.imageList(name)->clear();
        for (RecordingImageList* list : screenLists) list->clear();
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    // Where the list drew, in order.
    std::vector<std::pair<int, int>> Places(const wchar_t* name)
    {
        std::vector<std::pair<int, int>> places;
        for (const auto& call : library.imageList(name)->calls()) {
            // Every image on this screen is drawn with alpha, so any other kind of draw fails
            // here.
            EXPECT_EQ(call.kind, DrawKind::Alpha);
            places.emplace_back(call.at.x, call.at.y);
        }
        return places;
    }

    int BusImageCalls()
    {
        std::size_t calls = 0;
        for (const wchar_t* name : qiro::channelselection::BusButtonImageNames()) {
            calls += library.imageList(name)->calls().size();
        }
        return static_cast<int>(calls);
    }

    // The middle of button k's box on the first row, where its name lies (the test images carry
    // their number in black at their bottom right).
    static RECT Box(int button) { return RECT{11 + 50 * button, 85, 39 + 50 * button, 113}; }

    FakeResourceLibrary library;
    std::vector<RecordingImageList*> screenLists;
    std::unique_ptr<QiroChannelSelectionScreenControl> control;
};

TEST_F(ChannelSelectionScreenControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    // Ids 1-4, 100-134 and 200-234 are accepted and no others. 100-134 take strings, 1 takes an
    // int vector, and the rest take plain ints.
    table.accepted = qiro_testkit::IdRanges({{1, 4}, {100, 134}, {200, 234}});
    table.stringIds = qiro_testkit::IdRange(100, 134);
    table.intVectorIds = {1};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

TEST_F(ChannelSelectionScreenControlTest, TitleAreaAndBackground)
{
    Draw();
    // The background lies at y 48, below the 48 px band holding the title bar and its two buttons.
    const std::pair<int, int> at[] = {{0, 48}, {0, 0}, {750, 9}, {602, 9}};
    for (std::size_t i = 0; i < screenLists.size(); ++i) {
        ASSERT_EQ(screenLists[i]->calls().size(), 1u) << i;
        EXPECT_EQ(screenLists[i]->calls()[0].kind, DrawKind::Alpha);
        EXPECT_EQ(screenLists[i]->calls()[0].at.x, at[i].first) << i;
        EXPECT_EQ(screenLists[i]->calls()[0].at.y, at[i].second) << i;
    }
}

TEST_F(ChannelSelectionScreenControlTest, StateAndTypePickImageAndTextColour)
{
    // Buttons 0-7: AUX deselected, GRP deselected, MTX deselected, MST deselected, GRP left half,
    // AUX selected, MTX right half, MST selected.
    control->SetValue(Id::BusStates, std::vector<int>{0, 0, 0, 0, 2, 1, 3, 1});
    // The types pair with the states above, giving every type deselected plus each selected
    // variant at least once.
    const int types[] = {0, 1, 2, 3, 1, 0, 2, 3};
    for (int k = 0; k < 8; ++k) control->SetValue(static_cast<std::int16_t>(Id::ButtonTypeFirst + k), types[k]);
    const auto canvas = Draw();
    EXPECT_EQ(Places(L"SCREEN OSC Setup Bus Deselect"),
              (std::vector<std::pair<int, int>>{{1, 75}, {51, 75}, {101, 75}, {151, 75}}));
    EXPECT_EQ(Places(L"SCREEN OSC Setup Bus Grp Select Left"), (std::vector<std::pair<int, int>>{{201, 75}}));
    EXPECT_EQ(Places(L"SCREEN OSC Setup AUX Select"), (std::vector<std::pair<int, int>>{{251, 75}}));
    EXPECT_EQ(Places(L"SCREEN OSC Setup Matrix Select Right"), (std::vector<std::pair<int, int>>{{301, 75}}));
    EXPECT_EQ(Places(L"SCREEN OSC Setup MST Select"), (std::vector<std::pair<int, int>>{{351, 75}}));
    // Eight buttons have a state and each draws exactly one image; buttons 8-34 draw none.
    EXPECT_EQ(BusImageCalls(), 8) << "buttons without a state draw no image";
    // State 0 uses the type's palette colour, except MST, which is white; states 1-3 give black.
    const COLORREF texts[] = {kAux, kGrp, kMtx, kWhite, kBlack, kBlack, kBlack, kBlack};
    for (int k = 0; k < 8; ++k) EXPECT_GT(canvas->count(texts[k], Box(k)), 0) << "button " << k;
    // The black number in each test image must lie outside Box, or the black counts for buttons
    // 4-8 would prove nothing.
    EXPECT_EQ(canvas->count(kBlack, Box(0)), 0);
    // Button 8 has no state: its name keeps the black of button 7, without image.
    EXPECT_GT(canvas->count(kBlack, Box(8)), 0);
}

TEST_F(ChannelSelectionScreenControlTest, UnknownStatesAndTypesKeepTheTextColour)
{
    // GRP deselected, then state 4, an unknown type deselected, an unknown type selected.
    control->SetValue(Id::BusStates, std::vector<int>{0, 4, 0, 1, 0});
    control->SetValue(Id::ButtonTypeFirst, 1);
    control->SetValue(Id::ButtonTypeFirst + 1, 0);
    control->SetValue(Id::ButtonTypeFirst + 2, 7);
    control->SetValue(Id::ButtonTypeFirst + 3, 7);
    control->SetValue(Id::ButtonTypeFirst + 4, 2);
    const auto canvas = Draw();
    // Button 1 has state 4, so it keeps button 0's GRP colour and draws no image.
    EXPECT_GT(canvas->count(kGrp, Box(1)), 0) << "state 4 keeps the colour";
    // Type 7 deselected still draws the Deselect image but sets no colour, so button 2 also stays
    // GRP.
    EXPECT_GT(canvas->count(kGrp, Box(2)), 0) << "type 7 deselected keeps it too";
    EXPECT_GT(canvas->count(kBlack, Box(3)), 0) << "type 7 selected: black";
    EXPECT_GT(canvas->count(kMtx, Box(4)), 0);
    // The Deselect image is drawn for buttons 0, 2 and 4 only: button 2 keeps the image even
    // though its type is unknown.
    EXPECT_EQ(Places(L"SCREEN OSC Setup Bus Deselect"),
              (std::vector<std::pair<int, int>>{{1, 75}, {101, 75}, {201, 75}}));
    EXPECT_EQ(BusImageCalls(), 3) << "no image for state 4 or for a selected unknown type";
}

TEST_F(ChannelSelectionScreenControlTest, NoStatesDrawWhiteNamesWithoutImages)
{
    const auto canvas = Draw();
    EXPECT_EQ(BusImageCalls(), 0);
    // With no states, no button changes the colour, so the white left by the title area reaches
    // every name.
    EXPECT_GT(canvas->count(kWhite, Box(0)), 0);
    // Button 34 sits in slot 34, which is row 2, column 2 at (101, 177); this rect is its box
    // inset by 10 px.
    EXPECT_GT(canvas->count(kWhite, RECT{111, 187, 139, 215}), 0) << "button 34";
}

TEST_F(ChannelSelectionScreenControlTest, PackedButtonsFollowTheShownSlots)
{
    // With leading 24 and the default trailing 3, 27 slots are shown: slots 0-23 and 32-34.
    control->SetValue(Id::LeadingSlotsShown, 24);
    control->SetValue(Id::BusStates, std::vector<int>(27, 1));
    Draw();
    const auto aux = Places(L"SCREEN OSC Setup AUX Select");
    ASSERT_EQ(aux.size(), 27u);
    // Button 23 sits in slot 23, which is row 1, column 7: x = 1 + 7 * 50 = 351 and y = 75 + 51 =
    // 126.
    EXPECT_EQ(aux[23], std::make_pair(351, 126));
    // Slots 24-31 stay empty but keep their places, so slot 32 starts row 2 at (1, 177).
    EXPECT_EQ(aux[24], std::make_pair(1, 177)) << "button 24 in slot 32";
    EXPECT_EQ(aux[26], std::make_pair(101, 177));
}

TEST(ChannelSelectionScreenLibrary, DrawsWithEveryResourceMissing)
{
    FakeResourceLibrary empty;
    // The control is loaded from the built library with no resources at all, so every font, colour
    // and image lookup fails.
    qiro_testkit::LoadedControl control(L"QiroChannelSelectionScreenControl.dll", &empty);
    ASSERT_TRUE(control);
    Canvas canvas(kWidth, kHeight);
    // This draw comes before Initialise and before any value is set.
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    control->Initialise(kWidth, kHeight);
    // Forty states are more than the 35 buttons. Type 9 is unknown, 0 per row never wraps, and
    // leading -1 shows every slot. Each of these paints through its edge path, and the zero-size
    // draw comes last.
    control->SetValue(Id::BusStates, std::vector<int>(40, 2));
    control->SetValue(Id::ButtonTypeLast, 9);
    control->SetValue(Id::ButtonsPerRow, 0);
    control->SetValue(Id::LeadingSlotsShown, -1);
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    control->Draw(canvas.dc(), 0, 0, false);
    // Asking for the Deselect list shows the bus image names were still looked up with an empty
    // library.
    EXPECT_TRUE(empty.asked(L"SCREEN OSC Setup Bus Deselect"));
}

} // namespace
