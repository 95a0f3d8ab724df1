/*
 * Tests the local IO status control end to end by drawing it and checking the result. The fixture
 * fills a fake resource library with named colours and a background image list, then builds and
 * initialises the control. Each test sets parameters by id, paints onto an 800 by 240 canvas and
 * checks single pixels, image-list draw calls, or areas left as background. Drawn counts the
 * pixels in a rectangle that differ from the page colour, so an expected 0 means nothing was
 * painted there. Two tests build their own control so that image lists or values are in place
 * before Initialise. The last test loads the control from its DLL instead of constructing it.
 */
#include "QiroLocalIOStatusScreenControl.h"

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

using Id = qiro::screens::LocalIoStatusId;
using qiro_testkit::Canvas;
using qiro_testkit::Cycled;
using qiro_testkit::FakeResourceLibrary;

constexpr int kWidth = 800;
constexpr int kHeight = 240;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(0xD0, 0x10, 0x10);
constexpr COLORREF kGreen = RGB(0x10, 0xC0, 0x20);
constexpr COLORREF kYellow = RGB(0xF0, 0xD0, 0x00);
// Not given to the library: this is the colour the tests expect the control to use for health
// frames that show no green or red state.
constexpr COLORREF kGreyFrame = RGB(0x5E, 0x5E, 0x5E);
constexpr COLORREF kPatchIn = RGB(30, 160, 30);
constexpr COLORREF kPatchOut = RGB(200, 40, 160);
constexpr COLORREF kCard = RGB(90, 90, 100);

class LocalIOStatusScreenControlTest : public testing::Test {
protected:
    LocalIOStatusScreenControlTest()
    {
        library.setColour(L"Black", kBlack);
        library.setColour(L"White", kWhite);
        library.setColour(L"Red", kRed);
        library.setColour(L"Green", kGreen);
        library.setColour(L"Yellow", kYellow);
        library.setColour(L"Patch In", kPatchIn);
        library.setColour(L"Patch Out", kPatchOut);
        library.setColour(L"System - LocalIO - Card", kCard);
        // The background list is added before the control is built, because construction fetches
        // the image lists. page keeps the colour of that list's frame so that Drawn can compare
        // against it.
        page = library.addImageList(L"SCREEN MENU Function Background", kWidth, kHeight, 1, false).FrameColour(0);
        control = std::make_unique<QiroLocalIOStatusScreenControl>(&library);
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    // Pixels in the area that are not the page's background.
    int Drawn(const Canvas& canvas, const RECT& area) const
    {
        // The right and bottom edges are exclusive. For example, {621, 21, 680, 186} covers 59 ×
        // 165 pixels, and subtracting the page-coloured ones leaves what the control drew.
        int all = (area.right - area.left) * (area.bottom - area.top);
        return all - canvas.count(page, area);
    }

    FakeResourceLibrary library;
    COLORREF page = 0;
    std::unique_ptr<QiroLocalIOStatusScreenControl> control;
};

// Ids 1 to 20 are accepted, with three string ids, five int-vector ids and four string-vector ids.
// The remaining ids (7-9, 12-15 and 20) are the plain int ones listed in the parameter test of
// LocalIOStatusScreenTest.
TEST_F(LocalIOStatusScreenControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    table.accepted = qiro_testkit::IdRange(1, 20);
    table.stringIds = {10, 11, 19};
    table.intVectorIds = {3, 4, 5, 6, 18};
    table.stringVectorIds = {1, 2, 16, 17};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

// The six names are already requested by construction, and a draw adds none, so the lists are
// fetched once rather than on every paint.
TEST_F(LocalIOStatusScreenControlTest, FetchesItsImageListsOnceInOrder)
{
    const std::vector<std::wstring> expected{L"SCREEN MENU Function Background",
                                             L"MENU SYSTEM LOCAL_IO Panel",
                                             L"MENU SYSTEM LOCAL_IO Double Panel",
                                             L"MENU SYSTEM DESK Screen DSP Info Panel",
                                             L"MENU SYSTEM DESK Screen Category Button OFF",
                                             L"MENU SYSTEM DESK Screen Category Button ON"};
    EXPECT_EQ(library.imageListNames(), expected);
    Draw();
    EXPECT_EQ(library.imageListNames(), expected);
}

TEST_F(LocalIOStatusScreenControlTest, NoHealthColumnUnlessTwoSupplies)
{
    // The column spans the health rows from CONNECT (top 21) to VA (bottom 183) and stops at FAN's
    // top, 186.
    const RECT column{621, 21, 680, 186};
    control->SetValue(Id::ConnectionState, 1);
    EXPECT_EQ(Drawn(*Draw(), column), 0);
    control->SetValue(Id::PowerSupplyStates, std::vector<int>{1});
    EXPECT_EQ(Drawn(*Draw(), column), 0);
    control->SetValue(Id::PowerSupplyStates, std::vector<int>{1, 0});
    const auto canvas = Draw();
    EXPECT_GT(Drawn(*canvas, column), 0);
    // CONNECT ok framed in green (id 9 is 1); PSU 1 ok framed green; PSU 2 fail on red.
    EXPECT_EQ(canvas->pixel(626, 36), kGreen);
    EXPECT_EQ(canvas->pixel(626, 69), kGreen);
    EXPECT_EQ(canvas->pixel(628, 104), kRed);
    // VD and VA have no state (-1): empty grey frames.
    EXPECT_EQ(canvas->pixel(626, 135), kGreyFrame);
    EXPECT_EQ(canvas->pixel(630, 140), page);
}

TEST_F(LocalIOStatusScreenControlTest, Ky3kSwapIsTheSameOnEveryPaint)
{
    control->SetValue(Id::PowerSupplyStates, std::vector<int>{1, 0});
    control->SetValue(Id::ConsoleModelName, std::wstring(L"Ky3k"));
    // Painting twice shows that the swap is worked out afresh each time and does not flip back on
    // the second paint.
    for (int paint = 0; paint < 2; ++paint) {
        const auto canvas = Draw();
        EXPECT_EQ(canvas->pixel(628, 71), kRed) << "PSU 1 shows the second supply, paint " << paint;
        EXPECT_EQ(canvas->pixel(626, 102), kGreen) << "PSU 2 shows the first supply, paint " << paint;
    }
}

TEST_F(LocalIOStatusScreenControlTest, OkFramedGreyWithoutConnection)
{
    control->SetValue(Id::PowerSupplyStates, std::vector<int>{1, 1});
    control->SetValue(Id::ConnectionState, 0);
    const auto canvas = Draw();
    // Supply 1 is ok but framed grey instead of green, because ConnectionState is 0.
    EXPECT_EQ(canvas->pixel(626, 69), kGreyFrame);
    EXPECT_EQ(canvas->pixel(628, 38), kRed) << "CONNECT 0 is a failure";
}

TEST_F(LocalIOStatusScreenControlTest, Id20HidesTheFan)
{
    control->SetValue(Id::PowerSupplyStates, std::vector<int>{1, 1});
    control->SetValue(Id::FanState, 0);
    // The FAN row runs from 186 to 217, and its state box starts at 626,201, so 628,203 is inside
    // its fill: red for state 0.
    EXPECT_EQ(Draw()->pixel(628, 203), kRed);
    control->SetValue(Id::HideFan, 1);
    const auto canvas = Draw();
    // With HideFan 1 the whole FAN row keeps the page colour.
    EXPECT_EQ(Drawn(*canvas, RECT{621, 186, 680, 217}), 0);
}

TEST_F(LocalIOStatusScreenControlTest, NumberCellsByPatchMarks)
{
    control->SetValue(Id::CardTypeTexts, std::vector<std::wstring>{L"", L"", L"", L""});
    control->SetValue(Id::CardStateTexts, std::vector<std::wstring>{L"", L"", L"", L""});
    control->SetValue(Id::PatchInMarks, std::vector<int>{1, 0, 1, 0});
    control->SetValue(Id::PatchOutMarks, std::vector<int>{0, 1, 1, 0});
    // Four single-width slots share the 600 px row, giving cells 150 px apart.
    control->SetValue(Id::CardWidths, std::vector<int>{1, 1, 1, 1});
    const auto canvas = Draw();
    // Writes a picture for inspection only; none of the checks below depend on it.
    canvas->writePng(qiro_testkit::PicturePath(L"localio-patch-marks"));
    // w = 148: slot i's cell spans (2 + 150 i, 195)-(150 + 150 i, 220).
    struct Probe {
        COLORREF topLeft;
        COLORREF bottomRight;
    };
    // In order: patch-in only, patch-out only, both (in at the top-left, out at the bottom-right),
    // and neither (card colour).
    const Probe probes[] = {{kPatchIn, kPatchIn}, {kPatchOut, kPatchOut}, {kPatchIn, kPatchOut}, {kCard, kCard}};
    for (int i = 0; i < 4; ++i) {
        const int left = 2 + 150 * i;
        EXPECT_EQ(canvas->pixel(left + 2, 197), probes[i].topLeft) << i;
        EXPECT_EQ(canvas->pixel(left + 145, 218), probes[i].bottomRight) << i;
    }
}

TEST_F(LocalIOStatusScreenControlTest, CardStatusCellsInTheSlotRow)
{
    // The empty type of slot 1 still gets a status cell drawn from its state text, as the red
    // probe at x 210 shows.
    control->SetValue(Id::CardTypeTexts, std::vector<std::wstring>{L"MADI", L"", L"AES"});
    control->SetValue(Id::CardStateTexts, std::vector<std::wstring>{L"ok", L"missing", L"booting"});
    control->SetValue(Id::CardWidths, std::vector<int>{1, 1, 1});
    control->SetValue(Id::ConnectionState, 1);
    const auto canvas = Draw();
    // w = 198; status boxes (x + 3, 175)-(x + 195, 190).
    EXPECT_EQ(canvas->pixel(5, 175), RGB(0x61, 0xFD, 0x54));
    EXPECT_EQ(canvas->pixel(210, 177), kRed);
    EXPECT_EQ(canvas->pixel(405, 175), kYellow);
}

TEST_F(LocalIOStatusScreenControlTest, Ky1DrawsReconfUnderTheFan)
{
    control->SetValue(Id::ConsoleModelName, std::wstring(L"Ky1"));
    // With no supplies set there is no health column, yet Ky1 still draws RECONF in that place.
    auto withoutHealth = Draw();
    EXPECT_EQ(withoutHealth->pixel(626, 188), kBlack) << "RECONF's frame";
    EXPECT_EQ(withoutHealth->pixel(673, 218), RGB(0xAB, 0xAB, 0xAB));
    control->SetValue(Id::PowerSupplyStates, std::vector<int>{1, 1});
    control->SetValue(Id::FanState, 0);
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"localio-ky1"));
    EXPECT_EQ(canvas->pixel(630, 205), kRed) << "FAN's box is drawn over RECONF";
    // The fixed top panel's bevels: raised, light top-left edge.
    EXPECT_EQ(canvas->pixel(2, 21), RGB(0xAB, 0xAB, 0xAB));
    // x 400 is the right edge of the first fixed panel, (2,21)-(400,95), and it is drawn black.
    EXPECT_EQ(canvas->pixel(400, 50), kBlack);
}

TEST_F(LocalIOStatusScreenControlTest, EveryListEmptyDrawsThePage)
{
    const auto canvas = Draw();
    auto* background = library.imageList(L"SCREEN MENU Function Background");
    // The background image list is drawn exactly once per paint.
    ASSERT_EQ(background->calls().size(), 1u);
    // Number cells 1 and 2 and the ten empty DSP slots 3 to 12 in the card colour.
    EXPECT_EQ(canvas->pixel(4, 97), kCard);
    EXPECT_EQ(canvas->pixel(54, 97), kCard);
    // 104 + 450 = 554 lies inside slot 12, the last of the ten empty DSP panels that start at 102
    // + 50 k.
    EXPECT_EQ(canvas->pixel(104 + 50 * 9, 97), kCard);
    EXPECT_EQ(Drawn(*canvas, RECT{0, 121, 620, 240}), 0) << "no slot row";
}

// A first card and a slot-row card as wide as INT_MAX slots cover every slot after them; a width
// of INT_MIN on a covered slot is never read. Every slot of the row keeps its own number cell.
TEST_F(LocalIOStatusScreenControlTest, CardsWiderThanThePageCoverTheSlotsAfterThem)
{
    auto& single = library.addImageList(L"MENU SYSTEM LOCAL_IO Panel", 48, 74, 1);
    auto& twice = library.addImageList(L"MENU SYSTEM LOCAL_IO Double Panel", 98, 74, 1);
    // A fresh control is built after the two panel lists are added, so it fetches these lists and
    // their draw calls can be counted. The values are set before Initialise.
    QiroLocalIOStatusScreenControl screen(&library);
    // Any panel size of 4 or more gives a double panel on slot 0 and nothing on slot 1, so slot
    // 1's single panel is never drawn.
    EXPECT_TRUE(screen.SetValue(Id::TopCardPanelSize, 0x7FFFFFFF));
    EXPECT_TRUE(screen.SetValue(Id::CardWidths, std::vector<int>{0x7FFFFFFF, -0x7FFFFFFF - 1}));
    EXPECT_TRUE(screen.SetValue(Id::CardTypeTexts, std::vector<std::wstring>{L"", L""}));
    EXPECT_TRUE(screen.SetValue(Id::CardStateTexts, std::vector<std::wstring>{L"", L""}));
    screen.Initialise(kWidth, kHeight);
    const auto canvas = qiro_testkit::DrawOnCanvas(screen, kWidth, kHeight);
    // Double panels: first slot 0 (id 14 of 2 or more) and slot-row card 0 (x = 2).
    ASSERT_EQ(twice.calls().size(), 2u);
    EXPECT_EQ(twice.calls()[0].at.x, 2);
    EXPECT_EQ(twice.calls()[0].at.y, 21);
    EXPECT_EQ(twice.calls()[1].at.x, 2);
    EXPECT_EQ(twice.calls()[1].at.y, 121);
    // Single panels only in the ten empty DSP slots: first slot 1 and slot-row card 1 are covered.
    ASSERT_EQ(single.calls().size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(single.calls()[k].at.x, 102 + 50 * k) << k;
        EXPECT_EQ(single.calls()[k].at.y, 21) << k;
    }
    // w = 298: the number cells of slots 0 and 1, (2, 195)-(300, 220) and (302, 195)-(600, 220).
    for (const int left : {2, 302}) {
        EXPECT_EQ(canvas->pixel(left + 2, 197), kCard) << left;
        EXPECT_EQ(canvas->pixel(left + 295, 218), kCard) << left;
    }
    // x = kWidth is the first column past the page, and kUnpainted there shows that nothing was
    // drawn beyond it.
    EXPECT_EQ(canvas->pixel(kWidth, 100), qiro_testkit::kUnpainted) << "nothing past the right edge";
}

TEST_F(LocalIOStatusScreenControlTest, LongListsShowWhatAPageWideEnoughForEverySlotShows)
{
    library.addImageList(L"MENU SYSTEM LOCAL_IO Panel", 48, 74, 1);
    library.addImageList(L"MENU SYSTEM LOCAL_IO Double Panel", 98, 74, 1);
    library.addImageList(L"MENU SYSTEM DESK Screen DSP Info Panel", 98, 74, 1);
    // 3000 slots and DSP cards are 1 px apart (slot width -1), as in any list of 600 or more;
    // they repeat cards of every look: types with and without blanks, every state, single,
    // double and triple cards, every patch mark. Each width leaves out the slots past it.
    constexpr int kEntries = 3000;
    constexpr int kWideEnough = 3200;
    // Both models are run because Ky1 uses the fixed top panel and the bevelled slot row instead
    // of the image panels.
    for (const wchar_t* model : {L"Ky6", L"Ky1"}) {
        SCOPED_TRACE(testing::Message() << "model " << model);
        QiroLocalIOStatusScreenControl screen(&library);
        screen.SetValue(Id::ConsoleModelName, std::wstring(model));
        screen.SetValue(Id::ConnectionState, 1);
        screen.SetValue(Id::CardTypeTexts,
                        Cycled<std::wstring>({L"MADI", L"AD 8 MIC", L"", L"DA 8", L"GPIO"}, kEntries));
        screen.SetValue(Id::CardStateTexts,
                        Cycled<std::wstring>({L"ok", L"error", L"", L"booting", L"fail"}, kEntries));
        screen.SetValue(Id::PatchInMarks, Cycled({1, 0, 0}, kEntries));
        screen.SetValue(Id::PatchOutMarks, Cycled({0, 1, 1, 0}, kEntries));
        screen.SetValue(Id::CardWidths, Cycled({1, 2, 1, 1, 3}, kEntries));
        screen.SetValue(Id::DspCardTypeTexts, Cycled<std::wstring>({L"DSP A", L"", L"DSP C D"}, kEntries));
        screen.SetValue(Id::DspCardStateTexts,
                        Cycled<std::wstring>({L"ok", L"missing", L"booting", L"error"}, kEntries));
        screen.SetValue(Id::DspCardRevisions, Cycled({3, 4}, kEntries));
        screen.Initialise(kWidth, kHeight);
        // There is one result per width. An empty result means that draw has no pixel differing
        // from the 3200 px draw.
        const std::vector<int> widths{250, 401, 612, 700, kWidth};
        const auto differences = qiro_testkit::DifferencesFromAWiderDraw(screen, kWideEnough, kHeight, widths);
        for (std::size_t i = 0; i < widths.size(); ++i) {
            EXPECT_FALSE(differences[i].has_value())
                << "width " << widths[i] << ": first at " << differences[i]->x << "," << differences[i]->y;
        }
    }
}

TEST(LocalIOStatusScreenLibrary, CreateControlMakesTheScreen)
{
    FakeResourceLibrary library;
    library.setColour(L"System - LocalIO - Card", kCard);
    // Goes through the DLL's factory rather than the class, so this also checks that the exported
    // control accepts and rejects the same ids.
    qiro_testkit::LoadedControl control(L"QiroLocalIOStatusScreenControl.dll", &library);
    ASSERT_TRUE(control);
    EXPECT_TRUE(control->SetValue(Id::ConsoleModelName, L"Ky6"));
    EXPECT_TRUE(control->SetValue(Id::HideFan, 1));
    // Ids 0 and 21 lie outside 1-20. A plain int for the string id 19 is refused as well.
    EXPECT_FALSE(control->SetValue(21, 1));
    EXPECT_FALSE(control->SetValue(0, 1));
    EXPECT_FALSE(control->SetValue(Id::ConsoleModelName, 1));
    control->Initialise(kWidth, kHeight);
    // The canvas starts magenta, so card colour at 4,97 can only come from the control's own
    // drawing.
    Canvas canvas(kWidth, kHeight, RGB(255, 0, 255));
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    EXPECT_EQ(canvas.pixel(4, 97), kCard) << "number cell 1";
}

} // namespace
