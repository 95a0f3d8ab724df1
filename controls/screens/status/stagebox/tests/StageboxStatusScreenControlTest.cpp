/*
 * Drives the stagebox status screen control through its public setters and draws it onto test
 * canvases backed by a fake resource library, then checks which image lists were drawn, where, and
 * the colours of chosen pixels. The fixture registers colours and image lists before it constructs
 * the control, because the control asks for its lists in its constructor;
 * FetchesItsImageListsOnceInOrder checks those names before any draw. Draw clears the recording
 * lists first, so each check sees only that draw's calls. The last test loads the built library
 * and creates the screen through CreateControl.
 */
#include "QiroStageboxStatusScreenControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/CycledList.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"
#include "qiro_testkit/ParameterTable.h"
#include "qiro_testkit/WiderDraw.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Id = qiro::screens::StageboxStatusId;
using qiro_testkit::Canvas;
using qiro_testkit::Cycled;
using qiro_testkit::FakeResourceLibrary;
using qiro_testkit::RecordingImageList;

constexpr int kWidth = 800;
constexpr int kHeight = 240;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(0xD0, 0x10, 0x10);
constexpr COLORREF kGreen = RGB(0x10, 0xC0, 0x20);
constexpr COLORREF kYellow = RGB(0xF0, 0xD0, 0x00);
constexpr COLORREF kGreyFrame = RGB(0x5E, 0x5E, 0x5E);
constexpr COLORREF kCard = RGB(90, 90, 100);
constexpr COLORREF kPatchIn = RGB(30, 160, 30);
constexpr COLORREF kLight = RGB(0xAB, 0xAB, 0xAB);

class StageboxStatusScreenControlTest : public testing::Test {
protected:
    StageboxStatusScreenControlTest()
    {
        library.setColour(L"Black", kBlack);
        library.setColour(L"White", kWhite);
        library.setColour(L"Red", kRed);
        library.setColour(L"Green", kGreen);
        library.setColour(L"Yellow", kYellow);
        library.setColour(L"Patch In", kPatchIn);
        library.setColour(L"System - Stagebox - Card", kCard);
        // page is the colour the fake background paints at frame 0; Drawn counts any other colour
        // as painted over the page.
        page = library.addImageList(L"SCREEN MENU Function Background", kWidth, kHeight, 1, false).FrameColour(0);
        off = &library.addImageList(L"MENU SYSTEM DESK Screen Square Button OFF", 48, 47, 1);
        on = &library.addImageList(L"MENU SYSTEM DESK Screen Square Button ON", 48, 47, 1);
        panel = &library.addImageList(L"MENU SYSTEM STAGEBOX Panel", 48, 99, 1);
        doublePanel = &library.addImageList(L"MENU SYSTEM STAGEBOX Double Panel", 98, 99, 1);
        // The image lists must exist before this line, since the constructor fetches them and
        // never asks again.
        control = std::make_unique<QiroStageboxStatusScreenControl>(&library);
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        // Clearing the recorded calls makes Xs and calls() describe only the draw that follows,
        // not earlier draws in the same test.
        off->clear();
        on->clear();
        panel->clear();
        doublePanel->clear();
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    // The x of each recorded image draw, in call order. For example, model "Ky6" with "1" selected
    // gives {26} for ON and {126, 226, 326, 426, 526} for OFF: the buttons are 100 px apart and
    // each sits by its stagebox number.
    static std::vector<int> Xs(const RecordingImageList& list)
    {
        std::vector<int> xs;
        for (const auto& call : list.calls()) xs.push_back(call.at.x);
        return xs;
    }

    // The area's pixel count minus the pixels still in the page colour, so 0 means nothing was
    // painted there. RECT{30, 74, 70, 89} holds 40 × 15 = 600 pixels.
    int Drawn(const Canvas& canvas, const RECT& area) const
    {
        return (area.right - area.left) * (area.bottom - area.top) - canvas.count(page, area);
    }

    FakeResourceLibrary library;
    COLORREF page = 0;
    RecordingImageList* off = nullptr;
    RecordingImageList* on = nullptr;
    RecordingImageList* panel = nullptr;
    RecordingImageList* doublePanel = nullptr;
    std::unique_ptr<QiroStageboxStatusScreenControl> control;
};

// Every id from 1 to 24 is accepted. The listed ids take strings, int vectors or string vectors,
// and the rest take ints.
TEST_F(StageboxStatusScreenControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    table.accepted = qiro_testkit::IdRange(1, 24);
    table.stringIds = {10, 11, 22, 23};
    table.intVectorIds = {3, 4, 5, 6};
    table.stringVectorIds = {1, 2};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

TEST_F(StageboxStatusScreenControlTest, FetchesItsImageListsOnceInOrder)
{
    const std::vector<std::wstring> expected{L"SCREEN MENU Function Background",
                                             L"MENU SYSTEM STAGEBOX Panel",
                                             L"MENU SYSTEM STAGEBOX Double Panel",
                                             L"MENU SYSTEM DESK Screen Category Button OFF",
                                             L"MENU SYSTEM DESK Screen Category Button ON",
                                             L"MENU SYSTEM DESK Screen Square Button OFF",
                                             L"MENU SYSTEM DESK Screen Square Button ON"};
    EXPECT_EQ(library.imageListNames(), expected);
    Draw();
    EXPECT_EQ(library.imageListNames(), expected);
}

TEST_F(StageboxStatusScreenControlTest, SelectorButtonsPerModelAndSelection)
{
    struct Case {
        std::wstring model;
        std::wstring selected;
        std::vector<int> offXs;
        std::vector<int> onXs;
    };
    // "05" matches no button, so Ky1's only button stays OFF. "Ky3k" with "5" draws stagebox 5 ON
    // at 426 and 6 OFF at 526. An empty selection leaves all six OFF.
    const Case cases[] = {
        {L"Ky1", L"5", {}, {426}},
        {L"Ky1", L"05", {426}, {}},
        {L"Ky3k", L"5", {526}, {426}},
        {L"Ky2k", L"6", {426}, {526}},
        {L"Ky6", L"1", {126, 226, 326, 426, 526}, {26}},
        {L"Ky6", L"", {26, 126, 226, 326, 426, 526}, {}},
    };
    for (const Case& c : cases) {
        control->SetValue(Id::ConsoleModelName, c.model);
        control->SetValue(Id::SelectedStagebox, c.selected);
        const auto canvas = Draw();
        EXPECT_EQ(Xs(*off), c.offXs) << std::string(c.model.begin(), c.model.end());
        EXPECT_EQ(Xs(*on), c.onXs) << std::string(c.model.begin(), c.model.end());
        // ON images go at y 21, one pixel right of the button box (Ky1's button box starts at
        // 425).
        for (const auto& call : on->calls()) EXPECT_EQ(call.at.y, 21);
    }
    control->SetValue(Id::ConsoleModelName, std::wstring(L"Ky1"));
    control->SetValue(Id::SelectedStagebox, std::wstring(L"5"));
    const auto canvas = Draw();
    // The selected caption "R05" in black over the ON image.
    EXPECT_GT(canvas->count(kBlack, RECT{426, 21, 474, 68}), 0);
    EXPECT_EQ(canvas->count(kWhite, RECT{426, 21, 474, 68}), 0);
}

TEST_F(StageboxStatusScreenControlTest, StateBoxesOfTheStageboxes)
{
    control->SetValue(Id::ConsoleModelName, std::wstring(L"Ky6"));
    control->SetValue(Id::ConnectionState, 1);
    // The state boxes sit below buttons 1 to 3 at x 30, 130 and 230, with their top at y 74.
    control->SetValues({Id::StageboxState1, Id::StageboxState2, Id::StageboxState3}, std::vector<int>{-1, 0, 1});
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"stagebox-states"));
    EXPECT_EQ(Drawn(*canvas, RECT{30, 74, 70, 89}), 0) << "state -1: no box";
    EXPECT_EQ(canvas->pixel(132, 76), kRed) << "state 0: fail";
    // State 1 is framed green while the connection state is 1, and grey (0x5E5E5E) once it is 0.
    EXPECT_EQ(canvas->pixel(230, 74), kGreen) << "state 1: ok framed green";
    control->SetValue(Id::ConnectionState, 0);
    EXPECT_EQ(Draw()->pixel(230, 74), kGreyFrame);
}

TEST_F(StageboxStatusScreenControlTest, CardAreaHiddenOnlyWithoutConnectionAndId24)
{
    // The card row (y 96 to 195) and the letter row (down to 220) across the twelve default slots.
    const RECT cards{0, 96, 620, 220};
    control->SetValue(Id::ConnectionState, -1);
    control->SetValue(Id::HideCards, 1);
    // Only this pair, connection -1 with a non-zero HideCards, leaves the area untouched. The next
    // two draws show that changing either value brings the cards back.
    EXPECT_EQ(Drawn(*Draw(), cards), 0);
    control->SetValue(Id::HideCards, 0);
    EXPECT_GT(Drawn(*Draw(), cards), 0);
    control->SetValue(Id::HideCards, 1);
    control->SetValue(Id::ConnectionState, 0);
    EXPECT_GT(Drawn(*Draw(), cards), 0);
}

TEST_F(StageboxStatusScreenControlTest, NoCardsTwelveBevelledSlots)
{
    // No card types are set, so the bevelled layout is drawn. Both mark lists hold entries, which
    // is the condition for any mark to show.
    control->SetValue(Id::PatchInMarks, std::vector<int>{1});
    control->SetValue(Id::PatchOutMarks, std::vector<int>{0});
    const auto canvas = Draw();
    for (int k = 0; k < 12; ++k) {
        // Twelve slots 50 px apart, each 48 px wide: slot k spans 50k + 2 to 50k + 49, with its
        // light bevel edge at the left.
        const int left = 50 * k + 2;
        EXPECT_EQ(canvas->pixel(left, 100), kLight) << k;
        EXPECT_EQ(canvas->pixel(left + 47, 100), kBlack) << k;
        EXPECT_EQ(canvas->pixel(left + 48, 100), kBlack) << k << ": the raised bevel's outer edge";
        // Only slot A has a patch-in mark of 1, so only its letter cell shows the patch-in colour;
        // the others keep the card colour.
        EXPECT_EQ(canvas->pixel(left + 2, 197), k == 0 ? kPatchIn : kCard) << k;
    }
    EXPECT_TRUE(panel->calls().empty());
}

// With three single-width cards, the slots are 200 px apart (panel images at 2, 202 and 402), and
// each card is 198 px wide.
TEST_F(StageboxStatusScreenControlTest, CardsWithImagesStatusAndShortMarkLists)
{
    control->SetValue(Id::CardTypeTexts, std::vector<std::wstring>{L"AD8", L"DA8", L"AES"});
    control->SetValue(Id::CardStateTexts, std::vector<std::wstring>{L"ok", L"fail", L"error"});
    control->SetValue(Id::CardWidths, std::vector<int>{1, 1, 1});
    control->SetValue(Id::PatchInMarks, std::vector<int>{1});
    control->SetValue(Id::PatchOutMarks, std::vector<int>{0});
    control->SetValue(Id::ConnectionState, 1);
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"stagebox-cards"));
    EXPECT_EQ(Xs(*panel), (std::vector<int>{2, 202, 402}));
    EXPECT_TRUE(doublePanel->calls().empty());
    // w = 198: status boxes (x + 3, 175)-(x + 195, 190)
    EXPECT_EQ(canvas->pixel(5, 175), RGB(0x61, 0xFD, 0x54));
    EXPECT_EQ(canvas->pixel(205, 175), kYellow);
    EXPECT_EQ(canvas->pixel(407, 177), kRed);
    // Patch-in is 1 only for slot A; the patch-out list is {0}, so no slot gets an out mark.
    EXPECT_EQ(canvas->pixel(4, 197), kPatchIn);
    EXPECT_EQ(canvas->pixel(204, 197), kCard);
    EXPECT_EQ(canvas->pixel(404, 197), kCard);
}

TEST_F(StageboxStatusScreenControlTest, EveryListEmptyDrawsThePage)
{
    // An empty type list still draws the page: one background, six OFF buttons for the default
    // model, and the bevelled letter cell A in the card colour.
    control->SetValue(Id::CardTypeTexts, std::vector<std::wstring>{});
    const auto canvas = Draw();
    EXPECT_EQ(library.imageList(L"SCREEN MENU Function Background")->calls().size(), 1u);
    EXPECT_EQ(Xs(*off).size(), 6u);
    EXPECT_EQ(canvas->pixel(4, 197), kCard);
}

TEST_F(StageboxStatusScreenControlTest, LongListsShowWhatAPageWideEnoughForEverySlotShows)
{
    // 3000 slots are 1 px apart (slot width -1), as in any list of 600 or more; they repeat
    // cards of every look. Each width leaves out the slots past it.
    constexpr int kEntries = 3000;
    constexpr int kWideEnough = 3200;
    control->SetValue(Id::ConnectionState, 1);
    control->SetValue(Id::CardTypeTexts, Cycled<std::wstring>({L"AD 8 MIC", L"", L"DA8", L"MADI", L"GPIO"}, kEntries));
    control->SetValue(Id::CardStateTexts, Cycled<std::wstring>({L"ok", L"", L"error", L"booting", L"fail"}, kEntries));
    control->SetValue(Id::PatchInMarks, Cycled({1, 0, 0}, kEntries));
    control->SetValue(Id::PatchOutMarks, Cycled({0, 1, 1, 0}, kEntries));
    control->SetValue(Id::CardWidths, Cycled({1, 2, 1, 1, 3}, kEntries));
    const std::vector<int> widths{250, 401, 612, 700, kWidth};
    // Each narrower draw is compared with the 3200-px draw; an entry with a value holds the first
    // differing pixel.
    const auto differences = qiro_testkit::DifferencesFromAWiderDraw(*control, kWideEnough, kHeight, widths);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        EXPECT_FALSE(differences[i].has_value())
            << "width " << widths[i] << ": first at " << differences[i]->x << "," << differences[i]->y;
    }
}

TEST(StageboxStatusScreenLibrary, CreateControlMakesTheScreen)
{
    FakeResourceLibrary library;
    library.setColour(L"System - Stagebox - Card", kCard);
    // Goes through the built library's CreateControl rather than the class. Only the card colour
    // is registered, and the letter cell A check depends only on that colour.
    qiro_testkit::LoadedControl control(L"QiroStageboxStatusScreenControl.dll", &library);
    ASSERT_TRUE(control);
    EXPECT_TRUE(control->SetValue(Id::SelectedStagebox, L"5"));
    EXPECT_TRUE(control->SetValue(Id::HideCards, 1));
    // Ids 25 and 0 are outside 1 to 24, and id 16 rejects a string because it takes an int.
    EXPECT_FALSE(control->SetValue(25, 1));
    EXPECT_FALSE(control->SetValue(0, 1));
    EXPECT_FALSE(control->SetValue(Id::StageboxState1, L"1"));
    control->Initialise(kWidth, kHeight);
    // The magenta fill marks any pixel the control does not paint.
    Canvas canvas(kWidth, kHeight, RGB(255, 0, 255));
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    EXPECT_EQ(canvas.pixel(4, 197), kCard) << "letter cell A";
}

} // namespace
