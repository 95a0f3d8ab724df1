// The multi-row meter drawn into a DIB: frame, segments, peaks and overloads of both layouts,
// selections, titles and the field flag.

#include "Qiro2x8MeterControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/IdTable.h"
#include "qiro_testkit/LoadedControl.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using qiro::meters::multirow::MultiRowId;

// The canvas size every fixture drawing uses; the selection box is checked against w - 5 = 225 and
// h / 2 - 1 = 75.
constexpr int kWidth = 230;
constexpr int kHeight = 152;
// Distinct fake colours let each pixel tell which named colour painted it.
constexpr COLORREF kBlack = RGB(1, 2, 3);
constexpr COLORREF kWhite = RGB(250, 251, 252);
constexpr COLORREF kFieldDark = RGB(40, 41, 42);
constexpr COLORREF kGrey70 = RGB(70, 70, 70);
constexpr COLORREF kSelection = RGB(30, 60, 200);
// These must equal the control's green and yellow, and kRed the red it paints for a lit overload.
constexpr COLORREF kGreen = 0x01E38C;
constexpr COLORREF kYellow = 0x00DCFA;
constexpr COLORREF kRed = 0x0000FA;

// Written from the control's parameter table: every id of the groups of eight meters per row
// has its row; an int id is set to 1000 + id, a label to "L" + id.
TEST(MultiRowParameters, IdsReachTheirMembers)
{
    using qiro::meters::multirow::MeterRow;
    using qiro::meters::multirow::MultiRowParameters;
    using P = MultiRowParameters;
    using Value = qiro_testkit::IdValue;
    // Builds a getter for one MeterRow member of row `index`, generic over the member's type.
    const auto row = [](std::size_t index, auto MeterRow::*member) {
        return [index, member](const P& p) -> Value { return p.rows[index].*member; };
    };
    std::vector<qiro_testkit::IdRow<P>> rows = {
        {1, 1001, row(0, &MeterRow::selected)},
        {2, 1002, row(1, &MeterRow::selected)},
        {3, 1003, row(2, &MeterRow::selected)},
        {4, 1004, &P::layout},
        {5, L"Row 1", row(0, &MeterRow::title)},
        {6, L"Row 2", row(1, &MeterRow::title)},
        {7, L"Row 3", row(2, &MeterRow::title)},
        {158, 1158, &P::whiteField},
    };
    // Like `row`, but reads element m of an array member.
    const auto meter = [](std::size_t index, std::size_t m, auto MeterRow::*member) {
        return [index, m, member](const P& p) -> Value { return (p.rows[index].*member)[m]; };
    };
    for (std::size_t r = 0; r < 3; ++r) {
        // Row groups are 10 ids apart: r 2, m 7 gives at 27, so level id 37, label id 67 and
        // overload id 157.
        const int offset = 10 * static_cast<int>(r); // row 1 + r
        for (std::size_t m = 0; m < 8; ++m) {
            const int at = offset + static_cast<int>(m);
            rows.push_back({10 + at, 1010 + at, meter(r, m, &MeterRow::levels)});
            rows.push_back({40 + at, L"L" + std::to_wstring(40 + at), meter(r, m, &MeterRow::labels)});
            rows.push_back({70 + at, 1070 + at, meter(r, m, &MeterRow::peaks)});
            rows.push_back({100 + at, 1100 + at, meter(r, m, &MeterRow::frameMarks)});
            rows.push_back({130 + at, 1130 + at, meter(r, m, &MeterRow::overloads)});
        }
    }
    // Hands the whole table and the setter to the testkit check.
    qiro_testkit::ExpectIdsReachTheirMembers(rows, qiro::meters::multirow::SetMultiRowParameter);
}

class MultiRowMeterTest : public testing::Test {
protected:
    // Colours are set before the control is made because its constructor fetches four of them.
    MultiRowMeterTest()
    {
        library.setColour(L"Black", kBlack);
        library.setColour(L"White", kWhite);
        library.setColour(L"Field Dark", kFieldDark);
        library.setColour(L"Grey 70", kGrey70);
        library.setColour(L"Meter Selection", kSelection);
        control = std::make_unique<Qiro2x8MeterControl>(&library);
        control->Initialise(kWidth, kHeight);
    }
    std::unique_ptr<Canvas> Draw()
    {
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }
    // Fails the test if the control rejects the id.
    void Set(int id, int value) { EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(id), value)) << id; }
    // The colour in the middle of segment j of meter i of a row, in the two-row layout
    // (pitch 3, rows y - 3j - 2 and y - 3j - 1) or the three-row layout (one row, y - 2j - 1).
    static COLORREF TwoRowSegment(const Canvas& canvas, int meter, int baseRow, int j)
    {
        // x is the meter's x0 (12 + 22 * meter) plus 4; meter 7, base 66, segment 19 gives (170,
        // 8).
        return canvas.pixel(12 + 22 * meter + 4, baseRow - 3 * j - 1);
    }
    static COLORREF ThreeRowSegment(const Canvas& canvas, int meter, int baseRow, int j)
    {
        // Meter 0, base 43, segment 11 gives (16, 20).
        return canvas.pixel(12 + 22 * meter + 4, baseRow - 2 * j - 1);
    }

    FakeResourceLibrary library;
    std::unique_ptr<Qiro2x8MeterControl> control;
};

TEST_F(MultiRowMeterTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    // Every id of the groups is accepted, up to and including 158, the field flag; the gaps 8-9,
    // 18-19 and so on are not.
    table.accepted = qiro_testkit::IdRanges({{1, 7}, {10, 17}, {20, 27}, {30, 37}, {40, 47}, {50, 57}, {60, 67},
                                             {70, 77}, {80, 87}, {90, 97}, {100, 107}, {110, 117}, {120, 127},
                                             {130, 137}, {140, 147}, {150, 158}});
    // The three titles and the 24 labels take strings, every other accepted id an int.
    table.stringIds = qiro_testkit::IdRanges({{5, 7}, {40, 47}, {50, 57}, {60, 67}});
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

TEST_F(MultiRowMeterTest, AsksForItsColoursAndFonts)
{
    // These four colours and both fonts are fetched in the constructor.
    for (const wchar_t* name : {L"Black", L"Field Dark", L"Grey 70", L"White"}) EXPECT_TRUE(library.asked(name));
    EXPECT_TRUE(library.asked(L"2x8MeterControlBusses"));
    EXPECT_TRUE(library.asked(L"2x8MeterControlLabel"));
    // This passes because no paint has happened and the constructor never asks for the selection
    // colour.
    EXPECT_FALSE(library.asked(L"Meter Selection")) << "asked only when a row is drawn selected";
}

TEST_F(MultiRowMeterTest, NothingSetDrawsTheFrameGreyMetersAndQuestionMarks)
{
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"multirow-nothing-set"));
    EXPECT_EQ(canvas->pixel(0, 50), RGB(0xAB, 0xAB, 0xAB)) << "raised bevel";
    EXPECT_EQ(canvas->pixel(2, 50), kFieldDark);
    EXPECT_EQ(canvas->pixel(4, 50), RGB(0x28, 0x28, 0x28)) << "sunken bevel";
    EXPECT_EQ(canvas->pixel(6, 50), kBlack);
    // The default level 0 lights no segment.
    EXPECT_EQ(TwoRowSegment(*canvas, 0, 66, 0), kGrey70);
    EXPECT_EQ(TwoRowSegment(*canvas, 7, 137, 19), kGrey70);
    // x 27 lies between meter 0's background (11-21) and meter 1's (33-43), so the header line
    // shows.
    EXPECT_EQ(canvas->pixel(27, 29), kFieldDark) << "row 1's line (5, 28)-(180, 30) between meters";
    // The titles "?" at (184, 46) and (184, 117) in white.
    EXPECT_GT(canvas->count(kWhite, RECT{184, 46, 200, 62}), 0);
    EXPECT_GT(canvas->count(kWhite, RECT{184, 117, 200, 133}), 0);
}

TEST_F(MultiRowMeterTest, TwoRowSegmentsPeaksAndOverload)
{
    // Level 13 lights segments 0-12 green; 19 goes on in yellow from segment 13 to 18.
    Set(MultiRowId::Row1Levels, 13);
    Set(MultiRowId::Row1Levels + 1, 19);
    // Level 30 is held to 19 lit segments, so segment 19, the overload segment, stays grey.
    Set(MultiRowId::Row1Levels + 2, 30);
    Set(MultiRowId::Row1Levels + 3, 2); // peak 19 above level 2: the twentieth segment yellow
    Set(MultiRowId::Row1PeakHolds + 3, 19);
    Set(MultiRowId::Row1Levels + 4, 5); // peak 5 at level 5: no peak
    Set(MultiRowId::Row1PeakHolds + 4, 5);
    Set(MultiRowId::Row1Levels + 5, 0); // peak 12: green
    Set(MultiRowId::Row1PeakHolds + 5, 12);
    Set(MultiRowId::Row1Levels + 6, -5); // a negative peak above a lower level draws nothing
    Set(MultiRowId::Row1PeakHolds + 6, -1);
    Set(MultiRowId::Row1Overloads + 7, 1); // row 1 meter 7 overload
    Set(MultiRowId::Row2Overloads + 7, 1); // row 2 meter 7 overload
    // Only an overload of exactly 1 lights red.
    Set(MultiRowId::Row2Overloads, 2); // overload 2 is not lit
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"multirow-two-rows"));
    EXPECT_EQ(TwoRowSegment(*canvas, 0, 66, 12), kGreen);
    EXPECT_EQ(TwoRowSegment(*canvas, 0, 66, 13), kGrey70);
    EXPECT_EQ(TwoRowSegment(*canvas, 1, 66, 13), kYellow);
    EXPECT_EQ(TwoRowSegment(*canvas, 1, 66, 18), kYellow);
    EXPECT_EQ(TwoRowSegment(*canvas, 1, 66, 19), kGrey70);
    EXPECT_EQ(TwoRowSegment(*canvas, 2, 66, 18), kYellow) << "30 is drawn as 19";
    EXPECT_EQ(TwoRowSegment(*canvas, 2, 66, 19), kGrey70);
    EXPECT_EQ(TwoRowSegment(*canvas, 3, 66, 19), kYellow) << "peak 19";
    EXPECT_EQ(TwoRowSegment(*canvas, 3, 66, 2), kGrey70);
    EXPECT_EQ(TwoRowSegment(*canvas, 4, 66, 5), kGrey70) << "peak not above the level";
    EXPECT_EQ(TwoRowSegment(*canvas, 5, 66, 12), kGreen) << "peak 12";
    EXPECT_EQ(TwoRowSegment(*canvas, 5, 66, 11), kGrey70);
    // Segment -1 would be rows 67-68, over the label.
    EXPECT_EQ(canvas->count(kGreen, RECT{122, 67, 133, 70}), 0);
    EXPECT_EQ(TwoRowSegment(*canvas, 7, 66, 19), kRed);
    // Y - 57 is just below the overload box, so the pixel at y 9 is black.
    EXPECT_EQ(canvas->pixel(170, 66 - 59), kRed) << "(x0, Y - 59, x0 + 9, Y - 57)";
    EXPECT_EQ(canvas->pixel(170, 66 - 57), kBlack);
    EXPECT_EQ(TwoRowSegment(*canvas, 7, 137, 19), kRed);
    EXPECT_EQ(TwoRowSegment(*canvas, 0, 137, 19), kGrey70);
    // The black background of a meter: (x0 - 1, Y - 60, x0 + 10, Y + 1) over the field dark line.
    EXPECT_EQ(canvas->pixel(11, 29), kBlack);
    EXPECT_EQ(canvas->pixel(21, 29), kBlack);
    EXPECT_EQ(canvas->pixel(22, 29), kFieldDark);
    EXPECT_EQ(canvas->pixel(10, 29), kFieldDark);
}

TEST_F(MultiRowMeterTest, ThreeRowSegmentsOverloadAndNoPeaks)
{
    // Layout 1 selects three rows, with base rows 43, 91 and 139.
    Set(MultiRowId::Layout, 1);
    Set(MultiRowId::Row1Levels, 12);
    Set(MultiRowId::Row1Levels + 1, 18);
    // Level 40 is held to 18 lit segments, leaving segment 18 to the overload.
    Set(MultiRowId::Row1Levels + 2, 40);
    Set(MultiRowId::Row2Levels + 3, 2); // row 2: peak 15 over level 2 has no effect
    Set(MultiRowId::Row2PeakHolds + 3, 15);
    Set(MultiRowId::Row3Overloads + 7, 1);
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"multirow-three-rows"));
    EXPECT_EQ(ThreeRowSegment(*canvas, 0, 43, 11), kGreen);
    EXPECT_EQ(ThreeRowSegment(*canvas, 0, 43, 12), kGrey70);
    EXPECT_EQ(ThreeRowSegment(*canvas, 1, 43, 12), kYellow);
    EXPECT_EQ(ThreeRowSegment(*canvas, 1, 43, 17), kYellow);
    EXPECT_EQ(ThreeRowSegment(*canvas, 2, 43, 17), kYellow);
    EXPECT_EQ(ThreeRowSegment(*canvas, 2, 43, 18), kGrey70);
    // y 41 lies between segment 0 at y 42 and segment 1 at y 40.
    EXPECT_EQ(canvas->pixel(16, 42 - 1), kBlack) << "1-px segments with 1-px gaps, no black background";
    EXPECT_EQ(ThreeRowSegment(*canvas, 3, 91, 14), kGrey70) << "no peaks in three rows";
    // Overload segment 18 of row 3: 139 - 2 * 18 - 1 = 102.
    EXPECT_EQ(canvas->pixel(170, 139 - 37), kRed);
    EXPECT_EQ(canvas->pixel(170, 139 - 36), kBlack);
    EXPECT_EQ(ThreeRowSegment(*canvas, 7, 139, 0), kGrey70);
    EXPECT_GT(canvas->count(kWhite, RECT{184, 131, 200, 147}), 0) << "row 3 title";
}

TEST_F(MultiRowMeterTest, SelectionsFieldFlagAndTitles)
{
    Set(MultiRowId::Row2Selected, 1);
    // The two-row layout has no selection box for row 3, so this shows only after the layout
    // change below.
    Set(MultiRowId::Row3Selected, 1); // ignored in the two-row layout
    Set(MultiRowId::FieldFlag, 1);
    // A title goes in as a string.
    control->SetValue(MultiRowId::Row1Title, std::wstring(L"AUX"));
    auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"multirow-selected"));
    // x 2 lies in the field between the outer bevel and the black well.
    EXPECT_EQ(canvas->pixel(2, 50), kWhite) << "the field flag paints the field white";
    EXPECT_EQ(canvas->pixel(27, 40), kBlack) << "row 1 not selected";
    // Row 2 selected: (5, 75, 225, 147) with h / 2 - 1 = 75.
    EXPECT_EQ(canvas->pixel(5, 75), kSelection);
    EXPECT_EQ(canvas->pixel(224, 146), kSelection);
    EXPECT_EQ(canvas->pixel(5, 74), kBlack);
    EXPECT_EQ(canvas->count(kWhite, RECT{184, 117, 220, 133}), 0) << "row 2's title in black";
    EXPECT_GT(canvas->count(kWhite, RECT{184, 46, 220, 62}), 0) << "row 1's title in white";
    // Three rows: row 3 (5, 98, 225, 147) selected too.
    Set(MultiRowId::Layout, 1);
    canvas = Draw();
    EXPECT_EQ(canvas->pixel(27, 99), kSelection);
    EXPECT_EQ(canvas->pixel(27, 60), kSelection) << "row 2 (5, 51)-(225, 99)";
    EXPECT_EQ(canvas->pixel(27, 30), kBlack);
}

TEST_F(MultiRowMeterTest, SizesBeyondAnyScreenDrawNothing)
{
    Set(MultiRowId::Row1Levels, 19);
    // A 20 x 20 canvas, 400 pixels, all magenta; the count shows no pixel was touched.
    Canvas canvas(20, 20, RGB(255, 0, 255));
    for (const SIZE size : {SIZE{0, 152}, SIZE{-5, -5}, SIZE{INT_MIN, INT_MIN}, SIZE{230, INT_MAX}}) {
        control->Draw(canvas.dc(), size.cx, size.cy, false);
        EXPECT_EQ(canvas.count(RGB(255, 0, 255)), 400) << size.cx << " x " << size.cy;
    }
}

TEST(MultiRowMeterLibrary, CreateControlMakesTheMeter)
{
    FakeResourceLibrary library;
    library.setColour(L"Grey 70", RGB(70, 70, 70));
    qiro_testkit::LoadedControl control(L"Qiro2x8MeterControl.dll", &library);
    ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
    // Sets meter 0 of row 1 to level 1 and overload 1 through ids 10 and 130.
    EXPECT_TRUE(control->SetValues({10, 130}, std::vector<int>{1, 1}));
    // Id 8 lies in a gap of the table.
    EXPECT_FALSE(control->SetValue(8, 1));
    control->Initialise(kWidth, kHeight);
    Canvas canvas(kWidth, kHeight, RGB(255, 0, 255));
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    // Level 1 lights only segment 0 (y 65 at base 66); segment 1 at y 62 is grey and segment 19 at
    // y 8 is the overload red.
    EXPECT_EQ(canvas.pixel(16, 65), kGreen);
    EXPECT_EQ(canvas.pixel(16, 62), RGB(70, 70, 70));
    EXPECT_EQ(canvas.pixel(16, 8), kRed);
}

} // namespace
