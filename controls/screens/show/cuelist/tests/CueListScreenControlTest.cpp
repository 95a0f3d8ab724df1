/*
 * Tests the cue list screen against a fake resource library. The fixture registers the colours the
 * assertions compare against and recording image lists whose draw calls can be counted. Draw
 * clears every recording and paints the whole control onto a canvas, so each count covers a single
 * paint. The tests cover the accepted parameter table, the default picture, rows with short
 * per-row lists, selection fills, the touched zone, button lighting, the lowest row's reach,
 * clipping to the table, and a 100,000-row list that paints the table like an eight-row one.
 */
#include "QiroCueListScreenControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/ParameterTable.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ScreenDrawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using qiro_testkit::RecordingImageList;
using Id = qiro::cuelist::CueListId;

constexpr int kWidth = 520;
constexpr int kHeight = 300;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBright = RGB(40, 90, 140);
constexpr COLORREF kDark = RGB(20, 50, 80);
constexpr COLORREF kYellow = RGB(235, 210, 40);

class CueListScreenControlTest : public testing::Test {
protected:
    // Only these colours and image lists are set by name. Every assertion on a pixel colour or a
    // call count refers to one of them.
    CueListScreenControlTest()
    {
        library.setColour(L"White", kWhite);
        library.setColour(L"Black", kBlack);
        library.setColour(L"Cue List Selection Bright", kBright);
        library.setColour(L"Cue List Selection Dark", kDark);
        library.setColour(L"Yellow", kYellow);
        smallBlack = &library.addImageList(L"SCREEN CUE LIST Function Small Black Button Deselect", 48, 51, 1);
        smallGrey = &library.addImageList(L"SCREEN CUE LIST Function Small Grey Button Deselect", 48, 51, 1);
        largeBlack = &library.addImageList(L"SCREEN CUE LIST Function Large Black Button Deselect", 71, 50, 1);
        largeBlue = &library.addImageList(L"SCREEN CUE LIST Function Large Blue Button Deselect", 71, 48, 1);
        track = &library.addImageList(L"SCREEN CUE LIST Scroll Bar BG", 36, 200, 1);
        rowSelect = &library.addImageList(L"SCREEN CUE LIST Table Row Select", 393, 50, 1);
        gpioIn = &library.addImageList(L"Gpio In On Sequence", 12, 13, 6);
        snapshotOn = &library.addImageList(L"Snapshot On Sequence", 20, 13, 6);
        control = std::make_unique<QiroCueListScreenControl>(&library);
        control->Initialise(kWidth, kHeight);
    }

    // Clears the recordings first, so calls() afterwards holds only the calls of this paint.
    std::unique_ptr<Canvas> Draw()
    {
        for (RecordingImageList* list : {smallBlack, smallGrey, largeBlack, largeBlue, track, rowSelect, gpioIn,
                                         snapshotOn}) {
            list->clear();
        }
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    // Gives equal numbers of cue numbers and names, so the drawn rows and the scroll total agree.
    void SetRows(int count)
    {
        control->SetValue(Id::CueNumbers, std::vector<double>(static_cast<std::size_t>(count), 1.0));
        control->SetValue(Id::CueNames, std::vector<std::wstring>(static_cast<std::size_t>(count), L"Cue"));
    }

    FakeResourceLibrary library;
    RecordingImageList* smallBlack;
    RecordingImageList* smallGrey;
    RecordingImageList* largeBlack;
    RecordingImageList* largeBlue;
    RecordingImageList* track;
    RecordingImageList* rowSelect;
    RecordingImageList* gpioIn;
    RecordingImageList* snapshotOn;
    std::unique_ptr<QiroCueListScreenControl> control;
};

// Every id from 1 to 41 is accepted, each with the kind listed here. The harness also checks that
// any other id or kind is refused.
TEST_F(CueListScreenControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    table.accepted = qiro_testkit::IdRange(1, 41);
    table.stringIds = {13};
    table.intVectorIds = qiro_testkit::IdRanges({{8, 8}, {10, 10}, {15, 15}, {23, 29}, {33, 34}, {37, 40}});
    table.doubleVectorIds = {2};
    table.stringVectorIds = {1, 3, 5, 9, 11, 12, 14, 31};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

// With no lit button, all five small buttons use the black list and the grey list is never drawn.
// The count text still puts yellow pixels into its box.
TEST_F(CueListScreenControlTest, DefaultControlDrawsHeaderScrollBarButtonsAndCount)
{
    // Current row 0 with no rows and no column widths: no row, but everything around the table.
    const auto canvas = Draw();
    EXPECT_EQ(canvas->pixel(200, 150), kBlack);
    EXPECT_EQ(track->calls().size(), 1u);
    EXPECT_EQ(smallBlack->calls().size(), 5u); // the five small buttons, none lit
    EXPECT_EQ(smallGrey->calls().size(), 0u);
    EXPECT_EQ(largeBlack->calls().size(), 3u);
    EXPECT_EQ(largeBlue->calls().size(), 1u);
    EXPECT_TRUE(rowSelect->calls().empty());
    EXPECT_GT(canvas->count(kYellow, RECT{205, 251, 320, 297}), 0);
}

// Per-row lists shorter than the rows do not stop the rows from being drawn. The current row 0
// gets the row-select image at kTable.left + 2 = 79 and y = 98. Its snapshot marker is drawn once,
// at image index 0, 12 px lower than on other rows.
TEST_F(CueListScreenControlTest, ShortPerRowListsStillDrawTheRows)
{
    SetRows(10);
    control->SetValue(Id::RowColumnWidths, std::vector<int>{110, 100, 60, 50, 75});
    control->SetValue(Id::GpioIn, std::vector<int>{1}); // GPIO in only for row 0
    control->SetValue(Id::SnapshotTexts, std::vector<std::wstring>{L"Snap"});
    control->SetValue(Id::SnapshotRecallOn, std::vector<int>{1});
    control->SetValue(Id::SnapshotColumnsEnabled, 1);
    control->SetValue(Id::RowActive, std::vector<int>{1, 1});
    control->SetValue(Id::CurrentRow, 0);
    Draw();
    ASSERT_EQ(rowSelect->calls().size(), 1u);
    EXPECT_EQ(rowSelect->calls()[0].at.x, 79);
    EXPECT_EQ(rowSelect->calls()[0].at.y, 98);
    ASSERT_EQ(gpioIn->calls().size(), 0u); // GPIO disabled: the off list draws it
    ASSERT_EQ(snapshotOn->calls().size(), 1u);
    EXPECT_EQ(snapshotOn->calls()[0].index, 0);
    EXPECT_EQ(snapshotOn->calls()[0].at.y, 115);
}

// With current row 0 at y 98 and 50 px high, rows 1 to 4 start at 148, 173, 198 and 223. So y 150
// and 200 fall in the selected odd rows 1 and 3, which are dark, and y 175 and 225 fall in the
// unselected even rows 2 and 4, which are grey 61.
TEST_F(CueListScreenControlTest, SelectedRowsAreFilledAndCounted)
{
    SetRows(10);
    control->SetValue(Id::RowColumnWidths, std::vector<int>{110, 100, 60, 50, 75});
    control->SetValue(Id::SelectedRows, std::vector<int>{1, 3});
    control->SetValue(Id::CurrentRow, 0);
    const auto canvas = Draw();
    // rows 1 and 3 are odd: dark selection, right of the cells' texts
    EXPECT_EQ(canvas->pixel(470, 150), kDark);
    EXPECT_EQ(canvas->pixel(470, 200), kDark);
    EXPECT_EQ(canvas->pixel(470, 175), RGB(61, 61, 61));
    EXPECT_EQ(canvas->pixel(470, 225), RGB(61, 61, 61));
}

// The name zone is white only inside its part of the current row's 98 to 148 band, white at 102
// and 143 and not at 145. The number zone at x 100 stays unpainted.
TEST_F(CueListScreenControlTest, TouchedNameZoneIsWhiteOnTheCurrentRow)
{
    SetRows(3);
    control->SetValue(Id::RowColumnWidths, std::vector<int>{110, 100, 60, 50, 75});
    control->SetValue(Id::CurrentRow, 1);
    control->SetValue(Id::TouchedZoneName, std::wstring(L"CueNameTouch"));
    const auto canvas = Draw();
    EXPECT_EQ(canvas->pixel(340, 102), kWhite);
    EXPECT_EQ(canvas->pixel(340, 143), kWhite);
    EXPECT_NE(canvas->pixel(340, 145), kWhite);
    EXPECT_NE(canvas->pixel(100, 102), kWhite);
}

TEST_F(CueListScreenControlTest, SelectAllButtonLightsWhenEveryRowIsSelected)
{
    SetRows(3);
    control->SetValue(Id::SelectedRows, std::vector<int>{0, 1, 2});
    Draw();
    EXPECT_EQ(smallGrey->calls().size(), 1u); // "Select\nNone"
    control->SetValue(Id::MultiSelect, 1);
    control->SetValue(Id::MoveMode, 1);
    Draw();
    EXPECT_EQ(smallGrey->calls().size(), 3u);
}

// Current row 3 puts odd row 7 last, with grey 49, and current row 4 puts even row 8 last, with
// grey 61. The fill starts at x 79, so x 78 keeps another colour.
TEST_F(CueListScreenControlTest, LastRowBelowTheCurrentOneIsFilledDownTo247)
{
    // The fourth row below the current one starts at y = 223 and is filled to y + 24 = 247,
    // two lines below the rows' rectangle, over the table's black area that ends at 247.
    struct Case {
        int current;
        COLORREF fill; // of row current + 4
    };
    for (const Case c : {Case{3, RGB(49, 49, 49)}, Case{4, RGB(61, 61, 61)}}) {
        SetRows(10);
        control->SetValue(Id::RowColumnWidths, std::vector<int>{110, 100, 60, 50, 75});
        control->SetValue(Id::CurrentRow, c.current);
        const auto canvas = Draw();
        for (int y : {240, 245, 246}) {
            EXPECT_EQ(canvas->pixel(300, y), c.fill) << "current " << c.current << ", y " << y;
            EXPECT_EQ(canvas->pixel(79, y), c.fill) << "current " << c.current << ", y " << y;
        }
        EXPECT_NE(canvas->pixel(78, 246), c.fill) << "current " << c.current;
    }
}

// The 2000 px number zone is white up to x 470, but the table clip keeps it from reaching x 472
// and beyond.
TEST_F(CueListScreenControlTest, RowsStayInsideTheTable)
{
    // A touched number zone as wide as the first column would run over the scroll bar.
    SetRows(10);
    control->SetValue(Id::RowColumnWidths, std::vector<int>{2000, 100, 60, 50, 75});
    control->SetValue(Id::TouchedZoneName, std::wstring(L"CueNumberTouch"));
    control->SetValue(Id::CurrentRow, 5);
    const auto canvas = Draw();
    EXPECT_EQ(canvas->pixel(470, 120), kWhite);
    EXPECT_EQ(canvas->count(kWhite, RECT{472, 101, 521, 144}), 0);
}

// Both lists have current row 3, so only rows 0 to 7 are shown and their table areas must match
// pixel for pixel.
TEST_F(CueListScreenControlTest, LongListDrawsTheRowsOfAListThatJustFits)
{
    // Current row 3 shows rows 0 to 7: a list of eight fills the table. The long list holds the
    // same eight first rows among 100,000, and its selection of 100,000 entries names the same
    // shown rows (2 and 5) and others that are not shown.
    const auto fill = [](QiroCueListScreenControl& screen, int rows, const std::vector<int>& selection) {
        std::vector<double> numbers;
        std::vector<std::wstring> names;
        for (int r = 0; r < rows; ++r) {
            numbers.push_back(r + 1.5);
            names.push_back(r < 8 ? L"Cue " + std::to_wstring(r) : L"Later");
        }
        screen.SetValue(Id::CueNumbers, numbers);
        screen.SetValue(Id::CueNames, names);
        screen.SetValue(Id::RowColumnWidths, std::vector<int>{110, 100, 60, 50, 75});
        screen.SetValue(Id::SelectedRows, selection);
        screen.SetValue(Id::CurrentRow, 3);
    };
    constexpr int kLong = 100000;
    std::vector<int> longSelection;
    // Every fourth entry from i = 0 names row 2 and every fourth from i = 1 names row 5. The rest
    // name 8 + i, for example 10 for i = 2, which is never shown.
    for (int i = 0; i < kLong; ++i) longSelection.push_back(i % 4 == 0 ? 2 : i % 4 == 1 ? 5 : 8 + i);
    QiroCueListScreenControl fits(&library);
    QiroCueListScreenControl longList(&library);
    fill(fits, 8, {2, 5});
    fill(longList, kLong, longSelection);
    Canvas fitsCanvas(kWidth, kHeight, RGB(255, 0, 255));
    Canvas longCanvas(kWidth, kHeight, RGB(255, 0, 255));
    fits.Draw(fitsCanvas.dc(), kWidth, kHeight, false);
    longList.Draw(longCanvas.dc(), kWidth, kHeight, false);
    const RECT table{77, 22, 473, 247};
    const auto difference = qiro_testkit::FirstDifference(fitsCanvas, longCanvas, table);
    EXPECT_FALSE(difference.has_value()) << "first at " << difference->x << "," << difference->y;
    EXPECT_GT(fitsCanvas.count(kBright, table), 0) << "selected row 2 is shown";
    EXPECT_GT(fitsCanvas.count(kDark, table), 0) << "selected row 5 is shown";
    // What depends on the count stays the long list's: the scroll bar of 100,000 rows at row 3
    // and the count of the selection's entries.
    // On the black of a fresh off-screen picture, where the control paints nothing else.
    Canvas reference(kWidth, kHeight, kBlack);
    const RECT bar{473, 3, 515, 284};
    // The reference scroll bar is drawn for 100,000 rows at row 3, the values the long list's
    // Paint passes.
    qiro::drawing::DrawScrollBar(reference.dc(), bar, kLong, 7, 3, 3, 3, 3, -1, track, nullptr, nullptr);
    SetBkMode(reference.dc(), TRANSPARENT);
    SetTextColor(reference.dc(), kYellow);
    SelectObject(reference.dc(), library.GetFont(L"Textcontrol Text smaller"));
    const RECT count{205, 251, 320, 297};
    // The count text uses the selection's entry count, repeats included: 100,000 entries give
    // "100000  Cues Selected".
    qiro::drawing::DrawTextInBox(reference.dc(), std::to_wstring(kLong) + L"  Cues Selected",
                                 qiro::drawing::ToBox(count), DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    for (const RECT& area : {bar, count}) {
        const auto changed = qiro_testkit::FirstDifference(reference, longCanvas, area);
        EXPECT_FALSE(changed.has_value()) << "first at " << changed->x << "," << changed->y;
    }
}

} // namespace
