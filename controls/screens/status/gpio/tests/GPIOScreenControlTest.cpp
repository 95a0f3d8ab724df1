/*
 * Drives QiroGPIOScreenControl against a FakeResourceLibrary whose recording image lists log where
 * each image is drawn, then checks those calls and the pixels of the drawn canvas. The fixture
 * registers its colours and image lists before it builds the control, because the constructor
 * fetches every list once. Draw clears the recordings first, so each check sees only the calls of
 * a single paint. The cases cover the parameter table, the fetch order, the location buttons, the
 * row window and selection, uneven tables, negative numbers, empty lists, extreme values and
 * loading through the DLL.
 */
#include "QiroGPIOScreenControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Id = qiro::screens::GpioScreenId;
using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using qiro_testkit::RecordingImageList;

constexpr int kWidth = 800;
constexpr int kHeight = 245;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The upper fill as the canvas reports it; the control writes the same colour as the COLORREF
// 0x6F4E33.
constexpr COLORREF kUpperFill = RGB(0x33, 0x4E, 0x6F);
constexpr COLORREF kLowerFill = RGB(0x7D, 0x2F, 0x2D);
constexpr COLORREF kOutline = RGB(255, 255, 0);
// The colour these tests count inside each scroll bar rectangle as its thumb.
constexpr COLORREF kThumb = RGB(0x44, 0x44, 0x44);

class GPIOScreenControlTest : public testing::Test {
protected:
    GPIOScreenControlTest()
    {
        library.setColour(L"Black", kBlack);
        library.setColour(L"White", kWhite);
        page = library.addImageList(L"SCREEN MENU Function Background", kWidth, kHeight, 1, false).FrameColour(0);
        // 618 px wide, the width of a row running from x 6 to 624.
        blue = &library.addImageList(L"SCREEN MENU GPIO Table Blue Row Select", 618, 50, 1);
        red = &library.addImageList(L"SCREEN MENU GPIO Table Red Row Select", 618, 50, 1);
        off = &library.addImageList(L"MENU SYSTEM DESK Screen Category Button OFF", 97, 47, 1);
        on = &library.addImageList(L"MENU SYSTEM DESK Screen Category Button ON", 97, 47, 1);
        track = &library.addImageList(L"SCREEN MENU GPIO Scroll Bar", 46, 96, 1);
        // Built only after every list is registered, since the lists are fetched once, here.
        control = std::make_unique<QiroGPIOScreenControl>(&library);
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        // Without this, calls() would accumulate across draws and the per-draw counts would be
        // wrong.
        for (RecordingImageList* list : {blue, red, off, on, track}) list->clear();
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    // An even table of `rows` ports in the eight ids from `first`, its row entries id.
    void SetTable(int first, int rows)
    {
        std::vector<int> numbers;
        std::vector<std::wstring> texts;
        for (int i = 0; i < rows; ++i) {
            numbers.push_back(i);
            texts.push_back(L"Port " + std::to_wstring(i));
        }
        for (int id = first; id < first + 8; ++id) {
            // Offsets 0, 1 and 5 are the numeric columns, so with first = 5 the ids 5, 6 and 10
            // get numbers and the other five get "Port i" texts.
            const bool numeric = id == first || id == first + 1 || id == first + 5;
            EXPECT_TRUE(numeric ? control->SetValue(static_cast<std::int16_t>(id), numbers)
                                : control->SetValue(static_cast<std::int16_t>(id), texts));
        }
    }

    void SetColumns()
    {
        const std::vector<std::wstring> titles{L"Name", L"No", L"Function", L"Param", L"Contact", L"Pol", L"Info"};
        control->SetValue(Id::ColumnTitles, titles);
        // Seven widths summing to 620, the span of the separator rectangles from x 5 to 625.
        control->SetValue(Id::ColumnWidths, std::vector<int>{120, 50, 110, 90, 90, 50, 110});
    }

    FakeResourceLibrary library;
    COLORREF page = 0;
    RecordingImageList* blue = nullptr;
    RecordingImageList* red = nullptr;
    RecordingImageList* off = nullptr;
    RecordingImageList* on = nullptr;
    RecordingImageList* track = nullptr;
    std::unique_ptr<QiroGPIOScreenControl> control;
};

TEST_F(GPIOScreenControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    // Ids 0 and 23 lie outside the range; the kind sets below assign each id from 2 to 20 to
    // either int vectors or string vectors.
    table.accepted = qiro_testkit::IdRange(1, 22);
    table.stringIds = {1};
    table.intVectorIds = {3, 5, 6, 10, 13, 14, 18};
    table.stringVectorIds = {2, 4, 7, 8, 9, 11, 12, 15, 16, 17, 19, 20};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

TEST_F(GPIOScreenControlTest, FetchesItsImageListsOnceInOrder)
{
    const std::vector<std::wstring> expected{L"SCREEN MENU Function Background",
                                             L"SCREEN MENU GPIO Scroll Up",
                                             L"SCREEN MENU GPIO Scroll Down",
                                             L"SCREEN MENU GPIO Scroll Bar",
                                             L"SCREEN MENU GPIO List Table BG",
                                             L"SCREEN MENU GPIO Table Blue Row Select",
                                             L"SCREEN MENU GPIO Table Red Row Select",
                                             L"MENU SYSTEM DESK Screen Category Button OFF",
                                             L"MENU SYSTEM DESK Screen Category Button ON"};
    EXPECT_EQ(library.imageListNames(), expected);
    Draw();
    // An unchanged list after drawing shows that Paint fetches no further image lists.
    EXPECT_EQ(library.imageListNames(), expected);
}

TEST_F(GPIOScreenControlTest, LocationButtonsLitOnlyByLocal)
{
    // Matching is exact and case-sensitive, so "local" and the empty string leave STAGE BOX lit.
    for (const auto& [location, localLit] : std::vector<std::pair<std::wstring, bool>>{
             {L"Local", true}, {L"local", false}, {L"", false}}) {
        control->SetValue(Id::Location, location);
        Draw();
        ASSERT_EQ(on->calls().size(), 1u);
        ASSERT_EQ(off->calls().size(), 1u);
        // y 71 is the LOCAL I/O button and y 121 the STAGE BOX button.
        EXPECT_EQ(on->calls()[0].at.y, localLit ? 71 : 121);
        EXPECT_EQ(off->calls()[0].at.y, localLit ? 121 : 71);
        EXPECT_EQ(on->calls()[0].at.x, 701);
    }
}

TEST_F(GPIOScreenControlTest, SelectedRowsDrawTheirImagesAtTheRowStart)
{
    SetColumns();
    SetTable(Id::UpperRowEntries, 10);
    SetTable(Id::LowerRowEntries, 2);
    // With ten rows and row 9 selected, the window shows rows 7 to 9; the two unselected rows take
    // 25 px each from y 37.
    control->SetValue(Id::UpperSelectedRow, 9);
    control->SetValue(Id::LowerSelectedRow, 1);
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"gpio-rows"));
    // Upper: rows 7 to 9, the selected row 9 last at 37 + 50.
    ASSERT_EQ(blue->calls().size(), 1u);
    EXPECT_EQ(blue->calls()[0].at.x, 6);
    EXPECT_EQ(blue->calls()[0].at.y, 87);
    // Lower: rows 0 to 2, row 1 selected at 140 + 25; the third row empty in the lower fill.
    ASSERT_EQ(red->calls().size(), 1u);
    EXPECT_EQ(red->calls()[0].at.x, 6);
    EXPECT_EQ(red->calls()[0].at.y, 165);
    // Row 7, unselected and at the top, so its first line carries the upper fill.
    EXPECT_EQ(canvas->pixel(300, 37), kUpperFill);
    EXPECT_EQ(canvas->pixel(8, 142), kLowerFill);
    // The empty third lower row, at y 215 below the 50-px selected row that starts at 165, still
    // gets the lower fill.
    EXPECT_EQ(canvas->pixel(300, 228), kLowerFill);
    EXPECT_EQ(canvas->count(kWhite, RECT{8, 216, 120, 239}), 0) << "no text in the empty third row";
    EXPECT_EQ(canvas->pixel(6, 87), kOutline);
    // The bottom-right of the selected upper row's outline, which ends just above y 137.
    EXPECT_EQ(canvas->pixel(623, 135), kOutline);
    EXPECT_EQ(canvas->pixel(6, 165), kOutline);
}

TEST_F(GPIOScreenControlTest, UnevenGroupDrawsNoRowsButEverythingElse)
{
    SetColumns();
    SetTable(Id::UpperRowEntries, 4);
    SetTable(Id::LowerRowEntries, 2);
    // Three fifth-column cells against four rows makes the upper table uneven, and that stops the
    // rows of the even lower table too.
    control->SetValue(Id::UpperFifthCells, std::vector<std::wstring>{L"a", L"b", L"c"});
    const auto canvas = Draw();
    EXPECT_TRUE(blue->calls().empty());
    EXPECT_TRUE(red->calls().empty());
    // No fill at all, in either table, shows that no unselected row was painted.
    EXPECT_EQ(canvas->count(kUpperFill), 0);
    EXPECT_EQ(canvas->count(kLowerFill), 0);
    // The boxes are black with their black outline; header titles, separators and bars remain.
    EXPECT_EQ(canvas->pixel(5, 36), kBlack);
    EXPECT_EQ(canvas->pixel(300, 100), kBlack);
    EXPECT_EQ(canvas->pixel(624, 239), kBlack);
    EXPECT_GT(canvas->count(kWhite, RECT{5, 11, 688, 33}), 0);
    EXPECT_EQ(canvas->pixel(125, 100), kWhite) << "separator after the first column";
    EXPECT_EQ(canvas->pixel(125, 200), kWhite);
    // One track draw for each table, so the scroll bars survive the uneven tables.
    EXPECT_EQ(track->calls().size(), 2u);
}

TEST_F(GPIOScreenControlTest, NumbersDrawnInDecimalIncludingNegatives)
{
    control->SetValue(Id::ColumnWidths, std::vector<int>{100, 100});
    SetTable(Id::UpperRowEntries, 1);
    control->SetValue(Id::UpperSecondCells, std::vector<int>{-3});
    // -1 selects nothing, so row 0 stays 25 px tall (y 37 to 61), matching the rectangle checked
    // below.
    control->SetValue(Id::UpperSelectedRow, -1);
    const auto canvas = Draw();
    // The second cell spans 6 + 100 + 2 = 108 to 206; white pixels there mean "-3" was drawn.
    EXPECT_GT(canvas->count(kWhite, RECT{108, 38, 206, 61}), 0) << "the -3 in the second cell";
}

TEST_F(GPIOScreenControlTest, EveryListEmptyDrawsTheFrame)
{
    const auto canvas = Draw();
    // Point (300, 100) falls in row 1 (y 87 to 111), below the 50-px selected row 0.
    EXPECT_EQ(canvas->pixel(300, 100), kUpperFill) << "three empty rows in each table";
    EXPECT_EQ(blue->calls().size(), 1u) << "row 0 is the selected one";
    EXPECT_EQ(red->calls().size(), 1u);
}

// Selected rows far past either end of the lists and columns far wider than the page: each table
// shows what a selection just past its list and a column just past the page show, inside its
// box, and the control paints its whole area and nothing past it.
TEST_F(GPIOScreenControlTest, ExtremeSelectionsAndWidthsStayInsideTheTables)
{
    SetTable(Id::UpperRowEntries, 10);
    SetTable(Id::LowerRowEntries, 10);
    const auto drawWith = [this](int upperSelected, int lowerSelected, const std::vector<int>& widths) {
        control->SetValue(Id::UpperSelectedRow, upperSelected);
        control->SetValue(Id::LowerSelectedRow, lowerSelected);
        control->SetValue(Id::ColumnWidths, widths);
        return Draw();
    };
    // INT_MAX and INT_MIN selections, with columns of INT_MAX and a negative width.
    const auto canvas = drawWith(0x7FFFFFFF, -0x7FFFFFFF - 1, {0x7FFFFFFF, -5, 0x7FFFFFFF});
    canvas->writePng(qiro_testkit::PicturePath(L"gpio-extremes"));
    // A selection outside the list shows no selected row, so neither selection image is drawn.
    EXPECT_TRUE(blue->calls().empty()) << "no selected row is shown";
    EXPECT_TRUE(red->calls().empty());
    // Exactly kHeight unpainted pixels, one column's worth: the canvas column past the control's
    // right edge.
    EXPECT_EQ(canvas->count(qiro_testkit::kUnpainted), kHeight) << "only the column past the right edge";
    // Three 25-px rows of data in each table: the upper one's last rows, the lower one's first.
    const struct {
        RECT rows;
        COLORREF fill;
        RECT bar;
    } tables[] = {{{6, 37, 624, 112}, kUpperFill, {626, 36, 674, 134}},
                  {{6, 140, 624, 215}, kLowerFill, {626, 139, 674, 239}}};
    int thumbs = 0;
    for (const auto& table : tables) {
        SCOPED_TRACE(testing::Message() << "rows from y " << table.rows.top);
        EXPECT_EQ(canvas->count(table.fill), canvas->count(table.fill, table.rows)) << "fill outside the rows";
        for (int r = 0; r < 3; ++r) {
            const int top = table.rows.top + 25 * r;
            EXPECT_EQ(canvas->pixel(6, top), table.fill) << r;
            EXPECT_EQ(canvas->pixel(623, top + 23), table.fill) << r;
            // Each row's last line stays black, leaving a one-pixel gap between rows.
            EXPECT_EQ(canvas->pixel(300, top + 24), kBlack) << r;
            EXPECT_GT(canvas->count(kWhite, RECT{8, top, 120, top + 24}), 0) << "row " << r << "'s port name";
        }
        EXPECT_GT(canvas->count(kThumb, table.bar), 0);
        thumbs += canvas->count(kThumb, table.bar);
    }
    EXPECT_EQ(canvas->count(kThumb), thumbs) << "a thumb outside its scroll bar";
    // A selection far past the end keeps the upper thumb out of the top half of its track.
    EXPECT_EQ(canvas->count(kThumb, RECT{626, 36, 674, 85}), 0) << "the upper thumb at the end of its track";
    EXPECT_EQ(canvas->count(kThumb, RECT{626, 190, 674, 239}), 0) << "the lower thumb at its start";
    // The INT_MAX first column fills the whole row, so no separator and no later cell appears past
    // x 126.
    EXPECT_EQ(canvas->count(kWhite, RECT{126, 37, 624, 240}), 0) << "no separator, no cell past the first";
    // Row 10 is one past the end of ten rows, -1 is one before the start, and 1000 px is wider
    // than the page; each must draw the same pixels as the extremes, guard column included.
    const auto justPast = drawWith(10, -1, {1000, -5, 1000});
    const auto difference = qiro_testkit::FirstDifference(*canvas, *justPast, RECT{0, 0, kWidth + 1, kHeight});
    EXPECT_FALSE(difference.has_value()) << "first at " << difference->x << "," << difference->y;
}

TEST(GPIOScreenLibrary, CreateControlMakesTheScreen)
{
    FakeResourceLibrary library;
    library.setColour(L"Black", kBlack);
    qiro_testkit::LoadedControl control(L"QiroGPIOScreenControl.dll", &library);
    ASSERT_TRUE(control);
    // Loading the DLL and calling CreateControl must give a working control that keeps the same id
    // and kind rules.
    EXPECT_TRUE(control->SetValue(Id::Location, L"Local"));
    EXPECT_TRUE(control->SetValue(Id::LowerSelectedRow, 1));
    EXPECT_FALSE(control->SetValue(23, 1));
    EXPECT_FALSE(control->SetValue(0, 1));
    EXPECT_FALSE(control->SetValue(Id::UpperRowEntries, L"x"));
    control->Initialise(kWidth, kHeight);
    // The magenta background sets the control's pixels apart from undrawn ones.
    Canvas canvas(kWidth, kHeight, RGB(255, 0, 255));
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    // (5, 200) lies inside the lower table box at x 5, which is filled black.
    EXPECT_EQ(canvas.pixel(5, 200), kBlack) << "the lower table box";
}

} // namespace
