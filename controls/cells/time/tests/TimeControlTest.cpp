/*
 * Tests the time cell and the effect time cell end to end: their parameter tables, which id
 * reaches which member, and what a drawn cell shows. The fixture builds one cell of either kind
 * over a fake resource library, sets the shared base colour and background ids, and draws it at
 * kWidth by kHeight. Tests then compare the canvas with the expected value lines, status image,
 * switch and description. MakeCell must run before Draw, and once Maker hands a cell away the
 * fixture holds none until MakeCell runs again.
 */
#include "QiroFXTimeControl.h"
#include "QiroTimeControl.h"

#include "qiro/ColourMath.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_knob_testing/KnobRunIdTables.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

using namespace qiro_knob_testing;
using qiro_testkit::ExpectIdsReachTheirMembers;
using qiro_testkit::FlagMember;
using qiro_testkit::Joined;
using qiro::cells::FxTimeCellId;
using qiro_testkit::ExpectParameterTable;
using qiro_testkit::IdRange;
using qiro::cells::FxTimeCellParameters;
using qiro::cells::TimeCellId;
using qiro::cells::TimeCellParameters;

// The time cell accepts every id from 1 to 30. The second list matches the ids whose rows below
// carry text (11 to 29, plus 3 and 4), and 9 is the one id whose row carries a double.
TEST(TimeCellParameters, TableTakesIdsOneToThirty)
{
    TimeCellParameters p;
    ExpectParameterTable([&](std::int16_t id, const qiro::ValueCell& cell) { return SetTimeParameter(p, id, cell); },
                         {IdRange(1, 30), {3, 4, 11, 12, 13, 14, 16, 17, 23, 24, 25, 28, 29}, {9}});
}

// The same check for the effect cell's ids 1 to 24. Here text sits at 10, at 12 to 18 except 16,
// and at 22 and 23, while 9 again takes the double.
TEST(FxTimeCellParameters, TableTakesIdsOneToTwentyFour)
{
    FxTimeCellParameters p;
    ExpectParameterTable([&](std::int16_t id, const qiro::ValueCell& cell) { return SetFxTimeParameter(p, id, cell); },
                         {IdRange(1, 24), {3, 4, 10, 12, 13, 14, 15, 17, 18, 22, 23}, {9}});
}

// Joins the knob head's rows with the cell's own rows. Each row sets an id to a distinct value and
// names the member that must hold it, so two ids landing on one member, or 28 and 29 swapped,
// fail.
TEST(TimeCellParameters, EachIdReachesItsOwnMember)
{
    using P = TimeCellParameters;
    const auto rows = Joined(KnobHeadIdRows<P>(), {
        {5, 205, &P::spare5},
        {7, 207, &P::valueType},
        {8, 208, &P::integerMs},
        {9, 12.5, &P::doubleMs},
        {10, 210, &P::statusImage},
        {11, L"status list active", &P::statusListActive},
        {12, L"status list inactive", &P::statusListInactive},
        {13, L"description", &P::description},
        {14, L"sub-description", &P::subDescription},
        {15, 215, &P::switchState},
        {16, L"switch off", &P::switchOffLabel},
        {17, L"switch on", &P::switchOnLabel},
        {18, 218, &P::keyActive},
        {19, 219, &P::descriptionCopyMark},
        {20, 220, &P::keyCopyMark},
        {21, 221, &P::descriptionIsolationMark},
        // The fine display is stored as whether the value equals 1.
        {22, 1, FlagMember(&P::fine)},
        {23, L"value text", &P::valueText},
        {24, L"value text unit", &P::valueTextUnit},
        {25, L"function group", &P::functionGroup},
        {26, 226, &P::displayUnit},
        {27, 227, &P::switchAsImage},
        {28, L"background list inactive", &P::backgroundListInactive},
        {29, L"background list active", &P::backgroundListActive},
        {30, 230, &P::backgroundImages},
    });
    ExpectIdsReachTheirMembers(rows, qiro::cells::SetTimeParameter);
}

TEST(FxTimeCellParameters, EachIdReachesItsOwnMember)
{
    using P = FxTimeCellParameters;
    // The effect cell's value text at 10 pushes the status image and every later id up by one, and
    // a single copy mark at 20 stands where the time cell has three marks.
    const auto rows = Joined(KnobHeadIdRows<P>(), {
        {5, 205, &P::spare5},
        {7, 207, &P::valueType},
        {8, 208, &P::integerMs},
        {9, 12.5, &P::doubleMs},
        {10, L"value text", &P::valueText},
        {11, 211, &P::statusImage},
        {12, L"status list active", &P::statusListActive},
        {13, L"status list inactive", &P::statusListInactive},
        {14, L"description", &P::description},
        {15, L"sub-description", &P::subDescription},
        {16, 216, &P::switchState},
        {17, L"switch off", &P::switchOffLabel},
        {18, L"switch on", &P::switchOnLabel},
        {19, 219, &P::keyActive},
        // One copy mark for the description and the key.
        {20, 220, &P::descriptionCopyMark},
        {21, 221, &P::switchAsImage},
        {22, L"background list inactive", &P::backgroundListInactive},
        {23, L"background list active", &P::backgroundListActive},
        {24, 224, &P::backgroundImages},
    });
    ExpectIdsReachTheirMembers(rows, qiro::cells::SetFxTimeParameter);
}

// A value line, left aligned in its box.
struct Line {
    const wchar_t* text;
    const wchar_t* unit;
    RECT box;
    bool unitAtBottom;
};
// The whole picture is the active background with the lines where the layout puts them, and
// nothing else.
void ExpectLines(const qiro_testkit::Canvas& canvas, qiro_testkit::FakeResourceLibrary& library,
                 const std::vector<Line>& lines)
{
    // Each line becomes the texts ValueTexts gives for its value and unit, with 0 as the third
    // field, the same 0 that PaintValueLines passes to DrawValueWithUnit.
    std::vector<qiro_testkit::DrawnText> texts;
    for (const Line& line : lines) {
        for (auto& text : ValueTexts(library, line.box, {line.text, line.unit, 0}, line.unitAtBottom))
            texts.push_back(std::move(text));
    }
    // The reference is plain background at the drawn canvas's size, kWidth + 1 by kHeight, so any
    // ink over the whole cell beyond the expected texts fails.
    const qiro_testkit::Canvas ground(kWidth + 1, kHeight, kBackground);
    qiro_testkit::ExpectTextInk(canvas, ground, kWholeCell, texts);
}

// Shared fixture for both cells: Id picks TimeCellId or FxTimeCellId, so the knob head ids read
// the same in both.
template <class Cell>
class TimeCellTest : public testing::Test {
protected:
    using Id = std::conditional_t<std::is_same_v<Cell, QiroTimeControl>, TimeCellId, FxTimeCellId>;

    // Both the cell and the expected-text helpers read their fonts from this one library, so each
    // test sees the same fonts on both sides.
    TimeCellTest()
    {
        AddCellResources(library);
        library.setFont(L"Value Unit", L"Liberation Sans", 10);
        library.setFont(L"Function Group", L"Liberation Sans", 10);
    }

    // An enabled value of -1 leaves Enabled unset, so the cell keeps its default; any other value
    // is sent. Each call replaces the previous cell.
    Cell& MakeCell(int enabled = 1)
    {
        cell = std::make_unique<Cell>(&library);
        EXPECT_TRUE(cell->SetValue(Id::BaseColourName, L"EQ"));
        EXPECT_TRUE(cell->SetValue(Id::BackgroundSuffix, L"Mid"));
        if (enabled != -1) {
            EXPECT_TRUE(cell->SetValue(Id::Enabled, enabled));
        }
        return *cell;
    }

    // Builds a maker for the shared status image and switch helpers. Because it moves the cell
    // out, the fixture's cell is null afterwards and the helper owns what was made.
    CellMaker Maker()
    {
        return [this](int enabled) -> std::unique_ptr<ControlImpl> {
            MakeCell(enabled);
            return std::move(cell);
        };
    }

    // Initialise runs before each draw with the fixed size, so Draw can be called again on the
    // same cell, as the loop in SwitchDrawnBeforeTheStatusImageArea does.
    std::unique_ptr<qiro_testkit::Canvas> Draw()
    {
        cell->Initialise(kWidth, kHeight);
        return DrawCell(*cell);
    }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<Cell> cell;
};

using TimeControlTest = TimeCellTest<QiroTimeControl>;
using FxTimeControlTest = TimeCellTest<QiroFXTimeControl>;

// With Enabled never set, the whole (kWidth + 1) × kHeight canvas is the grey of the background:
// no value, text or image draws by default.
TEST_F(TimeControlTest, DefaultsDrawOnlyTheGreyBackground)
{
    MakeCell(-1);
    EXPECT_EQ(Draw()->count(GreyOf(kBackground)), (kWidth + 1) * kHeight);
}

// Each row traces one rule. At 0.05 ms, above 0 and below 0.1, the cell shows 50 us beside, or
// 0.05 ms tall with fine. 10 ms is 3.4342 m, floored to 3. In feet it is 11.2671 ft, giving 11'
// with 3.2" below. NaN draws nothing at all.
TEST_F(TimeControlTest, ValueLinesWhereTheRulesPlaceThem)
{
    const struct {
        int displayUnit;
        int fine;
        int type;
        double ms;
        std::vector<Line> lines;
    } cases[] = {
        {0, 0, 1, 0.05, {{L"50", L"us", {4, 16, 54, 32}, false}}},
        {0, 1, 1, 0.05, {{L"  0.05", L"ms", {4, 16, 54, 48}, true}}},
        {1, 0, 1, 10.0, {{L"     3", L"m", {4, 16, 54, 48}, true}}},
        {2, 1, 1, 10.0, {{L"11'", L"", {4, 16, 54, 32}, false}, {L"3.2\"", L"", {4, 32, 54, 48}, false}}},
        {2, 1, 1, std::numeric_limits<double>::quiet_NaN(), {}},
    };
    for (const auto& c : cases) {
        // A fresh cell for every row, so no setting carries over from one row to the next.
        MakeCell();
        cell->SetValue(TimeCellId::DisplayUnit, c.displayUnit);
        cell->SetValue(TimeCellId::FineDisplay, c.fine);
        cell->SetValue(TimeCellId::ValueType, c.type);
        cell->SetValue(TimeCellId::TimeInMsDouble, c.ms);
        SCOPED_TRACE(testing::Message() << c.displayUnit << " fine " << c.fine << " " << c.ms);
        ExpectLines(*Draw(), library, c.lines);
    }
}

TEST_F(TimeControlTest, IntegerMetresInTheTallRectangleWithTheUnitBelowTheNumber)
{
    const RECT tall{4, 16, 54, 48};
    // The demo's value fonts, in which "/100m" is a pixel wider than "     3".
    library.setFont(L"Value", L"Liberation Sans", -15, true);
    library.setFont(L"Value Unit", L"Liberation Sans", -10);
    // 100 ms: 34 m; 291 ms: 99 m; 1000 ms: 3 /100m; 2911 ms: 9 /100m; 29118 ms: 99 /100m.
    for (const int ms : {100, 291, 1000, 2911, 29118}) {
        MakeCell();
        cell->SetValue(TimeCellId::DisplayUnit, 1);
        cell->SetValue(TimeCellId::ValueType, 0);
        cell->SetValue(TimeCellId::TimeInMsInteger, ms);
        const auto canvas = Draw();
        // Nothing else is drawn: every pixel off the background is the number's or the unit's.
        const auto text = canvas->boundingBoxOfOthers(kBackground);
        ASSERT_TRUE(text.has_value()) << ms;
        EXPECT_GE(text->left, tall.left) << ms;
        EXPECT_GE(text->top, tall.top) << ms;
        EXPECT_LE(text->right, tall.right) << ms;
        EXPECT_LE(text->bottom, tall.bottom) << ms;
        // The number and the unit never overlap: a row without text lies between them.
        bool emptyRow = false;
        // Scans only the rows strictly inside the ink's bounding box; a row counts as empty only
        // when all kWidth + 1 of its pixels are background.
        for (int y = text->top + 1; y < text->bottom - 1 && !emptyRow; ++y) {
            emptyRow = canvas->count(kBackground, RECT{0, y, kWidth + 1, y + 1}) == kWidth + 1;
        }
        EXPECT_TRUE(emptyRow) << ms;
    }
}

// The time cell's status image is checked at (48, 5), the effect cell's at (49, 4).
TEST_F(TimeControlTest, StatusImageBesideTheValueByActivity)
{
    ExpectStatusImageByActivity(library, Maker(),
                                {TimeCellId::StatusImageIndex, TimeCellId::StatusImageListActive,
                                 TimeCellId::StatusImageListInactive},
                                POINT{48, 5});
}

TEST_F(TimeControlTest, SwitchWheneverThereIsAStateAndKeyMark)
{
    ExpectSwitchWheneverThereIsAState(library, Maker(),
                                      {TimeCellId::SwitchState, TimeCellId::SwitchAsImage, TimeCellId::SwitchOnLabel,
                                       TimeCellId::SwitchOffLabel});
    // Beyond the shared checks, switch state 0 with the key copy mark set must still paint yellow
    // at (6, 66).
    MakeCell();
    cell->SetValue(TimeCellId::SwitchState, 0);
    cell->SetValue(TimeCellId::KeyCopyMark, 1);
    EXPECT_EQ(Draw()->pixel(6, 66), kYellow);
}

// Enabled -1 (unset) and 1 draw the function group in the indication colour inside (4, 49)-(54,
// 67); only 0 turns it grey.
TEST_F(TimeControlTest, FunctionGroupGreyOnlyForEnabledZero)
{
    for (int enabled : {-1, 0, 1}) {
        MakeCell(enabled);
        cell->SetValue(TimeCellId::FunctionGroupText, L"DELAY");
        const auto canvas = Draw();
        const RECT group{4, 49, 54, 67};
        EXPECT_EQ(canvas->count(kIndication, group) > 0, enabled != 0) << enabled;
        EXPECT_EQ(canvas->count(GreyOf(kIndication), group) > 0, enabled == 0) << enabled;
    }
}

// The effect cell, too, draws nothing but grey background when left at its defaults.
TEST_F(FxTimeControlTest, DefaultsDrawOnlyTheGreyBackground)
{
    MakeCell(-1);
    EXPECT_EQ(Draw()->count(GreyOf(kBackground)), (kWidth + 1) * kHeight);
}

// The integer defaults to 0, so only the type is set. Unlike FormatTime, which gives nothing for
// integer 0, the effect cell shows 0 ms in the normal value box.
TEST_F(FxTimeControlTest, IntegerZeroShowsZeroMilliseconds)
{
    MakeCell();
    cell->SetValue(FxTimeCellId::ValueType, 0);
    ExpectLines(*Draw(), library, {{L"0", L"ms", {4, 16, 54, 32}, false}});
}

// The literal holds the two characters backslash and n, the break mark. The second line lands 16
// px lower, at (4, 32)-(54, 48).
TEST_F(FxTimeControlTest, TwoLineTextSixteenPixelsApart)
{
    MakeCell();
    cell->SetValue(FxTimeCellId::ValueType, 0);
    cell->SetValue(FxTimeCellId::ValueText, L"Hall\\nLarge");
    ExpectLines(*Draw(), library,
                {{L"Hall", L"", {4, 16, 54, 32}, false}, {L"Large", L"", {4, 32, 54, 48}, false}});
}

// The white ink of 250 ms must lie within rows 16 to 32; a description holding the break mark
// moves it 24 px down, to rows 40 to 56.
TEST_F(FxTimeControlTest, LineBreakInTheDescriptionLowersTheValue)
{
    for (bool lowered : {false, true}) {
        MakeCell();
        cell->SetValue(FxTimeCellId::ValueType, 0);
        cell->SetValue(FxTimeCellId::TimeInMsInteger, 250);
        cell->SetValue(FxTimeCellId::Description, lowered ? L"PRE\\nDELAY" : L"PRE DELAY");
        const auto white = Draw()->boundingBox(kWhite);
        ASSERT_TRUE(white.has_value()) << lowered;
        EXPECT_GE(white->top, lowered ? 40 : 16) << lowered;
        EXPECT_LE(white->bottom, lowered ? 56 : 32) << lowered;
    }
}

// A 20 × 20 status list makes the status image present, so the long description must fit on one
// line inside (0, 0)-(49, 40), left of the narrowed box's edge at 49.
TEST_F(FxTimeControlTest, StatusImageNarrowsTheDescription)
{
    library.addImageList(L"Status On", 20, 20, 4);
    MakeCell();
    cell->SetValue(FxTimeCellId::Description, L"FEEDBACK DELAY TIME");
    cell->SetValue(FxTimeCellId::StatusImageIndex, 0);
    cell->SetValue(FxTimeCellId::StatusImageListActive, L"Status On");
    // Left of the status image and above the value: the description on one line from (4, 2).
    const qiro_testkit::Canvas ground(kWidth + 1, kHeight, kBackground);
    qiro_testkit::ExpectTextInk(*Draw(), ground, RECT{0, 0, 49, 40},
                                {DescriptionText(library, L"FEEDBACK DELAY TIME", kIndication)});
}

TEST_F(FxTimeControlTest, StatusImageByActivity)
{
    ExpectStatusImageByActivity(library, Maker(),
                                {FxTimeCellId::StatusImageIndex, FxTimeCellId::StatusImageListActive,
                                 FxTimeCellId::StatusImageListInactive},
                                POINT{49, 4});
}

TEST_F(FxTimeControlTest, SwitchWheneverThereIsAStateAndMarkedWithTheDescription)
{
    ExpectSwitchWheneverThereIsAState(library, Maker(),
                                      {FxTimeCellId::SwitchState, FxTimeCellId::SwitchAsImage,
                                       FxTimeCellId::SwitchOnLabel, FxTimeCellId::SwitchOffLabel});
    // The effect cell has no key copy mark of its own: its CopyMark id, stored as the
    // description's mark, also paints the key yellow at (6, 66).
    MakeCell();
    cell->SetValue(FxTimeCellId::SwitchState, 0);
    cell->SetValue(FxTimeCellId::CopyMark, 1);
    EXPECT_EQ(Draw()->pixel(6, 66), kYellow);
}

// An 80 px switch image reaches x 64. With status index -1 its frame colour shows at (64, 68);
// with image 2 the status area's black covers it, so the switch must be drawn first. The same cell
// is redrawn for both indexes.
TEST_F(FxTimeControlTest, SwitchDrawnBeforeTheStatusImageArea)
{
    // A switch image wide enough to reach under the black area of the status image.
    auto& wide = library.addImageList(L"Wide Switch", 80, 15, 1);
    library.addImageList(L"Status On", 20, 20, 4);
    MakeCell();
    cell->SetValue(FxTimeCellId::SwitchState, 1);
    cell->SetValue(FxTimeCellId::SwitchAsImage, 1);
    cell->SetValue(FxTimeCellId::SwitchOnLabel, L"Wide Switch");
    for (int status : {-1, 2}) {
        cell->SetValue(FxTimeCellId::StatusImageIndex, status);
        cell->SetValue(FxTimeCellId::StatusImageListActive, L"Status On");
        const auto canvas = Draw();
        EXPECT_EQ(canvas->pixel(64, 68), status == -1 ? wide.FrameColour(0) : kBlack) << status;
    }
}

// StripIndex, UseStripParity and Enabled are given 3, 1 and 1; the refused ids 31 and 25 match the
// 30 and 24 ids the table tests accept.
TEST(TimeControlLibraries, CreateControlMakesEachCell)
{
    // The first refused id is the one past each table.
    ExpectCreateControlMakesTheCell({L"QiroTimeControl.dll",
                                     TimeCellId::BaseColourName,
                                     {TimeCellId::StripIndex, TimeCellId::UseStripParity, TimeCellId::Enabled},
                                     {3, 1, 1},
                                     31});
    ExpectCreateControlMakesTheCell({L"QiroFXTimeControl.dll",
                                     FxTimeCellId::BaseColourName,
                                     {FxTimeCellId::StripIndex, FxTimeCellId::UseStripParity, FxTimeCellId::Enabled},
                                     {3, 1, 1},
                                     25});
}

} // namespace
