// The show list page drawn into a DIB: the button panel, the row fills of the list window, the
// external part and its selectors, the loaded-show mark and short width lists.

#include "QiroShowOverviewControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/IdTable.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using qiro::meters::showoverview::ShowOverviewId;

// The canvas size is handed to both Initialise and Draw, and every probe position below assumes
// the page laid out at 800 x 250.
constexpr int kWidth = 800;
constexpr int kHeight = 250;
// The canvas is pre-filled with this colour, which is distinct from every named colour below.
constexpr COLORREF kPaper = RGB(255, 0, 255);
// The fake library's named colours are given distinct values, so a probed pixel tells which named
// colour filled it.
constexpr COLORREF kWhite = RGB(250, 251, 252);
constexpr COLORREF kBlack = RGB(1, 2, 3);
constexpr COLORREF kGrey90 = RGB(55, 56, 57);
constexpr COLORREF kGrey70 = RGB(74, 75, 76);
constexpr COLORREF kGrey45 = RGB(45, 46, 47);
// In COLORREF's 0x00BBGGRR order this is full red and full green, which is yellow: the colour the
// loaded-show marks are expected in.
constexpr COLORREF kYellow = 0x00FFFF;
// What the page leaves undrawn: the control paints into a fresh black surface first.
constexpr COLORREF kUndrawn = RGB(0, 0, 0);

// Written from the control's parameter table.
TEST(ShowOverviewParameters, IdsReachTheirMembers)
{
    using qiro::meters::showoverview::ShowOverviewParameters;
    using P = ShowOverviewParameters;
    // Each entry pairs an id with a value of its field's kind and the member it must reach through
    // SetShowOverviewParameter. Distinct numbers such as 1003 make a misrouted id show up as a
    // wrong member value.
    qiro_testkit::ExpectIdsReachTheirMembers<P>(
        {
            {1, std::vector<int>{120, 90}, &P::columnWidths},
            {2, std::vector<std::wstring>{L"Show A", L"Show B"}, &P::shows},
            {3, 1003, &P::selectedShow},
            {4, L"D:\\Shows\\A", &P::loadedShowPath},
            {5, 1005, &P::showDefaults},
            {6, 1006, &P::defaultEntries},
            {7, L"false", &P::externalSwitch},
            {8, std::vector<std::wstring>{L"Stick A"}, &P::externalShows},
            {9, 1009, &P::selectedExternal},
            {10, 1010, &P::externalSelectors},
            {11, 1011, &P::pressedSelector},
            {12, 12.5, &P::freeSpace},
            {13, 13.5, &P::externalFreeSpace},
            {14, 1014, &P::stored14},
            {15, 1015, &P::stored15},
            {16, 1016, &P::stored16},
            {17, L"USB", &P::externalName},
        },
        qiro::meters::showoverview::SetShowOverviewParameter);
}

// Each test gets a fresh library and control. The five named colours and the two selector button
// image lists are registered before the control is created and sized.
class ShowOverviewTest : public testing::Test {
protected:
    ShowOverviewTest()
    {
        library.setColour(L"White", kWhite);
        library.setColour(L"Black", kBlack);
        library.setColour(L"Grey 90", kGrey90);
        library.setColour(L"Grey 70", kGrey70);
        library.setColour(L"Grey 45", kGrey45);
        library.addImageList(L"SCREEN MENU SHOW Light Grey Button OFF", 43, 45, 1);
        library.addImageList(L"SCREEN MENU SHOW Light Grey Button ON", 43, 45, 1);
        control = std::make_unique<QiroShowOverviewControl>(&library);
        control->Initialise(kWidth, kHeight);
    }
    // Each setter expects SetValue to accept the id, so a wrong kind fails the test at the line
    // that sets it.
    void Set(int id, int value) { EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(id), value)) << id; }
    void SetText(int id, const std::wstring& value) { EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(id), value)) << id; }
    void SetList(int id, const std::vector<std::wstring>& value)
    {
        EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(id), value)) << id;
    }
    // The image lists' call logs are cleared first so that Calls counts only this draw. Each draw
    // goes onto a new paper-filled canvas.
    std::unique_ptr<Canvas> Draw()
    {
        library.imageList(L"SCREEN MENU SHOW Light Grey Button OFF")->clear();
        library.imageList(L"SCREEN MENU SHOW Light Grey Button ON")->clear();
        auto canvas = std::make_unique<Canvas>(kWidth, kHeight, kPaper);
        control->Draw(canvas->dc(), kWidth, kHeight, false);
        return canvas;
    }
    size_t Calls(const wchar_t* name) { return library.imageList(name)->calls().size(); }

    FakeResourceLibrary library;
    std::unique_ptr<QiroShowOverviewControl> control;
};

// Ids 1 to 17 are accepted, each only with its own kind: text for 4, 7 and 17, doubles for 12 and
// 13, an int list for 1, and text lists for 2 and 8.
TEST_F(ShowOverviewTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    table.accepted = qiro_testkit::IdRange(1, 17);
    table.stringIds = {4, 7, 17};
    table.doubleIds = {12, 13};
    table.intVectorIds = {1};
    table.stringVectorIds = {2, 8};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

// Builds count entries in the list's nam/tim form, named Show 0 upward, all sharing one date and
// time.
std::vector<std::wstring> Shows(int count)
{
    std::vector<std::wstring> shows;
    for (int k = 0; k < count; ++k) shows.push_back(L"%nam%Show " + std::to_wstring(k) + L"%tim%2024-05-01 12:00%");
    return shows;
}

// The fill of each of the five rows, probed at x = 75, left of where any text starts.
std::vector<COLORREF> RowFills(const Canvas& canvas, int selectedPlace)
{
    std::vector<COLORREF> fills;
    // Rows start at y 74 as in LayOutShowRows. Each probe sits at a row's middle, and the selected
    // place is taken to be 50 high, so the later probes shift by 25.
    int y = 74;
    for (int k = 0; k < 5; ++k) {
        const int height = k == selectedPlace ? 50 : 25;
        fills.push_back(canvas.pixel(75, y + height / 2));
        y += height;
    }
    return fills;
}

// With nothing set the page still draws its panel and five rows. The selection is 0, so the first
// row is the black selected one and the others alternate grey 90 and grey 70.
TEST_F(ShowOverviewTest, NothingSetDrawsThePanelAndFivePlaceholderRows)
{
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"show-overview-nothing-set"));
    EXPECT_EQ(canvas->pixel(72, 100), RGB(0x3E, 0x3E, 0x3E));
    EXPECT_EQ(canvas->pixel(23, 150), kGrey45);
    EXPECT_EQ(canvas->pixel(367, 150), kGrey45);
    EXPECT_EQ(RowFills(*canvas, 0), (std::vector<COLORREF>{kBlack, kGrey90, kGrey70, kGrey90, kGrey70}));
    // The external part is shown: its list rows too.
    EXPECT_EQ(canvas->pixel(529, 100), kBlack);
}

// Each case's place is where the row window puts the clamped selection. Twenty shows with
// selection 99 clamp to 19 and sit in the last place, and -3 clamps to 0 in the first.
TEST_F(ShowOverviewTest, RowWindowFills)
{
    struct Case {
        int count, selected, place;
    };
    for (const Case& c : {Case{2, 1, 1}, Case{20, 0, 0}, Case{20, 10, 2}, Case{20, 19, 4}, Case{20, 99, 4},
                          Case{20, -3, 0}, Case{5, 1, 1}}) {
        SetList(ShowOverviewId::ShowListEntries, Shows(c.count));
        Set(ShowOverviewId::SelectedShow, c.selected);
        const auto canvas = Draw();
        std::vector<COLORREF> expected;
        int unselected = 0;
        // Unselected rows are counted apart from the selected one, so the grey alternation skips
        // over the selected row instead of following the row number.
        for (int k = 0; k < 5; ++k) expected.push_back(k == c.place ? kBlack : (unselected++ % 2 == 0 ? kGrey90 : kGrey70));
        EXPECT_EQ(RowFills(*canvas, c.place), expected) << c.count << " " << c.selected;
        if (c.count == 20 && c.selected == 10) canvas->writePng(qiro_testkit::PicturePath(L"show-overview-twenty-s10"));
    }
}

// Only the exact text false hides the external part. Empty text, other casing and a trailing blank
// all keep its list drawn.
TEST_F(ShowOverviewTest, OnlyFalseHidesTheExternalPart)
{
    for (const std::wstring& text : {std::wstring(L""), std::wstring(L"true"), std::wstring(L"False"), std::wstring(L"false ")}) {
        SetText(ShowOverviewId::ExternalStorageSwitch, text);
        EXPECT_EQ(Draw()->pixel(529, 100), kBlack) << std::string(text.begin(), text.end());
    }
    SetText(ShowOverviewId::ExternalStorageSwitch, L"false");
    const auto canvas = Draw();
    EXPECT_EQ(canvas->pixel(529, 100), kUndrawn);
    // 324 x 230 is every pixel from x 476 and y 20 to the canvas's right and bottom edges, all
    // left black.
    EXPECT_EQ(canvas->count(kUndrawn, RECT{476, 20, 800, 250}), 324 * 230) << "nothing drawn there";
}

// Five selectors draw only three buttons. Pressed index 3 is past them, so all three are off and
// no storage line appears. Pressing 1 (0-based, the second button) turns one button on at x 677
// and brings the storage line. A negative count draws no buttons.
TEST_F(ShowOverviewTest, SelectorButtonsAndTheExternalStorageLine)
{
    const RECT storageLine{476, 225, 700, 245};
    // 224 x 20 is the storage line's whole rectangle, so a count equal to it means nothing was
    // drawn there.
    const int area = 224 * 20;
    Set(ShowOverviewId::ExternalSelectorButtons, 5);
    Set(ShowOverviewId::PressedExternalSelector, 3);
    auto canvas = Draw();
    EXPECT_EQ(Calls(L"SCREEN MENU SHOW Light Grey Button OFF"), 3u) << "at most three selectors";
    EXPECT_EQ(Calls(L"SCREEN MENU SHOW Light Grey Button ON"), 0u) << "selector 3 is out of range";
    EXPECT_EQ(canvas->count(kUndrawn, storageLine), area) << "no storage line";
    Set(ShowOverviewId::PressedExternalSelector, 1);
    canvas = Draw();
    EXPECT_EQ(Calls(L"SCREEN MENU SHOW Light Grey Button OFF"), 2u);
    ASSERT_EQ(Calls(L"SCREEN MENU SHOW Light Grey Button ON"), 1u);
    EXPECT_EQ(library.imageList(L"SCREEN MENU SHOW Light Grey Button ON")->calls()[0].at.x, 677);
    EXPECT_LT(canvas->count(kUndrawn, storageLine), area) << "the storage line is written";
    Set(ShowOverviewId::ExternalSelectorButtons, -2);
    canvas = Draw();
    EXPECT_EQ(Calls(L"SCREEN MENU SHOW Light Grey Button OFF") + Calls(L"SCREEN MENU SHOW Light Grey Button ON"), 0u);
    EXPECT_EQ(canvas->count(kUndrawn, storageLine), area);
}

// The loaded path's last piece, Show 1, is the name of row 1, so that row gets yellow and row 0
// does not. A path ending in a separator still shows its last non-empty piece but matches no row.
// A path of separators alone puts no yellow anywhere.
TEST_F(ShowOverviewTest, LoadedShowMarksItsRowAndNamesItsLastPiece)
{
    EXPECT_TRUE(control->SetValue(ShowOverviewId::ColumnWidths, std::vector<int>{150, 110}));
    SetList(ShowOverviewId::ShowListEntries, Shows(3));
    Set(ShowOverviewId::SelectedShow, 2);
    SetText(ShowOverviewId::LoadedShowPath, L"D:\\Shows\\Show 1");
    auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"show-overview-loaded-show"));
    EXPECT_GT(canvas->count(kYellow, RECT{23, 47, 265, 69}), 0) << "the last piece under \"Loaded Show:\"";
    EXPECT_GT(canvas->count(kYellow, RECT{76, 99, 322, 124}), 0) << "row 1 is the loaded show";
    EXPECT_EQ(canvas->count(kYellow, RECT{76, 74, 322, 99}), 0);
    SetText(ShowOverviewId::LoadedShowPath, L"D:\\Shows\\Other\\");
    canvas = Draw();
    EXPECT_GT(canvas->count(kYellow, RECT{23, 47, 265, 69}), 0) << "the last non-empty piece";
    EXPECT_EQ(canvas->count(kYellow, RECT{74, 74, 322, 224}), 0);
    SetText(ShowOverviewId::LoadedShowPath, L"\\\\");
    canvas = Draw();
    EXPECT_EQ(canvas->count(kYellow), 0);
}

TEST_F(ShowOverviewTest, ShortWidthListsDrawWithoutSeparatorsOrFaults)
{
    SetList(ShowOverviewId::ShowListEntries, Shows(6));
    SetList(ShowOverviewId::ExternalListEntries, Shows(6));
    // Empty, one-item and extreme width lists must all draw. The probe at y 136 reads the row
    // after the 50-high selected one, which is grey 90.
    for (const std::vector<int>& widths : {std::vector<int>{}, std::vector<int>{120}, std::vector<int>{INT_MAX, INT_MIN}}) {
        EXPECT_TRUE(control->SetValue(ShowOverviewId::ColumnWidths, widths));
        const auto canvas = Draw();
        EXPECT_EQ(canvas->pixel(75, 136), kGrey90) << widths.size();
    }
    EXPECT_TRUE(control->SetValue(ShowOverviewId::ColumnWidths, std::vector<int>{120, 90}));
    const auto canvas = Draw();
    // With two widths, a white separator appears at each list's left edge plus its width.
    EXPECT_EQ(canvas->pixel(194, 80), kWhite) << "the show list's separator at 74 + 120";
    EXPECT_EQ(canvas->pixel(618, 80), kWhite) << "the external separator at 528 + 90";
}

} // namespace
