/*
 * Checks the band level cell at three levels: the pure parameter table and value text, the control
 * drawn onto a test canvas through a fake resource library, and the built library loaded as a DLL.
 * The fixture registers the relative meter list before any cell exists, because the control looks
 * it up only at construction. Each drawing test builds a cell with MakeCell, sets ids, calls
 * Initialise and draws. It then reads back canvas pixels or the draw calls the image lists
 * recorded.
 */
#include "QiroQuellLevelControl.h"

#include "qiro/ColourMath.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_knob_testing/KnobRunIdTables.h"
#include "qiro_testkit/ParameterTable.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using namespace qiro_knob_testing;
using qiro_testkit::ElementOf;
using qiro_testkit::ExpectIdsReachTheirMembers;
using qiro_testkit::Joined;
using qiro_testkit::ExpectParameterTable;
using qiro_testkit::IdRange;
using qiro::cells::CellValueText;
using qiro::cells::QuellLevelCellId;
using qiro::cells::QuellLevelCellParameters;
using qiro_testkit::DrawKind;

// Accepted ids are 1 to 39 and 50 to 65, so 40 to 49 and anything past 65 must be refused.
TEST(QuellLevelCellParameters, TableIsTheLevelCellsShiftedWithBandTextAndMeters)
{
    QuellLevelCellParameters p;
    auto accepted = IdRange(1, 39);
    const auto meters = IdRange(50, 65);
    accepted.insert(accepted.end(), meters.begin(), meters.end());
    ExpectParameterTable(
        [&](std::int16_t id, const qiro::ValueCell& cell) { return SetQuellLevelParameter(p, id, cell); },
        {accepted, {3, 4, 11, 12, 13, 14, 15, 18, 19, 20, 28, 29, 34, 35, 39}, {9}});
}

TEST(QuellLevelCellParameters, EachIdReachesItsOwnMember)
{
    using P = QuellLevelCellParameters;
    // Each row pairs an id with a sample value unique to it, so a value landing in the wrong
    // member shows up. The cell's own ids 29 to 39 follow the shared level run rows.
    auto rows = Joined(LevelRunIdRows<P>(), {
        {29, L"spare string", &P::spare29},
        {30, 230, &P::blackArea},
        {31, 231, &P::forcedInactive},
        {32, 232, &P::withSign},
        {33, 233, &P::switchAsImage},
        {34, L"background list inactive", &P::backgroundListInactive},
        {35, L"background list active", &P::backgroundListActive},
        {36, 236, &P::backgroundImages},
        {37, 237, &P::overlayX},
        {38, 238, &P::overlayY},
        {39, L"band text", &P::bandText},
    });
    // Id 50 + n sets meter n.
    for (int n = 0; n < 16; ++n) {
        // Meter n gets 250 + n, so id 52 must leave 252 in meters[2].
        rows.push_back({50 + n, 250 + n, ElementOf(&P::meters, static_cast<size_t>(n))});
    }
    ExpectIdsReachTheirMembers(rows, qiro::cells::SetQuellLevelParameter);
}

TEST(QuellLevelValueText, Table)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Each case sets value type, integer, double and sign flag, with the unit fixed to "dB". The
    // "integer without sign" case shows -6 as "6", so a flag of 0 drops the minus sign too.
    const struct {
        const char* what;
        int type;
        int integer;
        double value;
        int withSign;
        const wchar_t* text; // null: nothing shown
    } cases[] = {
        {"no value type", -1, 5, 3.0, 1, nullptr},
        {"type 0 shows the integer only", 0, 5, 3.0, 1, L"+5"},
        {"type 0 never shows the double", 0, 0, 3.0, 1, nullptr},
        {"integer -90 is a number", 0, -90, inf, 1, L"-90"},
        {"integer without sign", 0, -6, inf, 0, L"6"},
        {"type 1 shows the double", 1, 5, 3.0, 1, L"+3.0"},
        {"type 2 shows the double", 2, 5, -12.5, 1, L"-12.5"},
        {"below -90 still a number", 1, 0, -120.0, 1, L"-120"},
        {"sign only when the flag is 1", 7, 0, 3.0, 2, L"3.0"},
        {"+infinity is no value", 1, 0, inf, 1, nullptr},
        {"-infinity is no value", 1, 0, -inf, 1, nullptr},
        {"NaN is no value", 1, 0, std::numeric_limits<double>::quiet_NaN(), 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh parameter block per case, so no setting carries over from the case before.
        QuellLevelCellParameters p;
        p.valueType = c.type;
        p.integerValue = c.integer;
        p.doubleValue = c.value;
        p.withSign = c.withSign;
        p.unit = L"dB";
        const auto shown = QuellLevelValueText(p);
        if (c.text == nullptr) {
            EXPECT_FALSE(shown.has_value());
        } else {
            EXPECT_EQ(shown, (CellValueText{c.text, L"dB", 0}));
        }
    }
}

class QuellLevelControlTest : public testing::Test {
protected:
    // The meter list must exist before MakeCell, since the constructor looks it up only once.
    QuellLevelControlTest() : meter(library.addImageList(L"Quell Rel Meter", 10, 40, 7)) { AddCellResources(library); }

    // EXPECT_TRUE makes any refusal of the base colour, the suffix or Enabled fail the test.
    QiroQuellLevelControl& MakeCell(int enabled = 1)
    {
        cell = std::make_unique<QiroQuellLevelControl>(&library);
        EXPECT_TRUE(cell->SetValue(QuellLevelCellId::BaseColourName, L"EQ"));
        EXPECT_TRUE(cell->SetValue(QuellLevelCellId::BackgroundSuffix, L"Mid"));
        EXPECT_TRUE(cell->SetValue(QuellLevelCellId::Enabled, enabled));
        return *cell;
    }

    qiro_testkit::FakeResourceLibrary library;
    qiro_testkit::RecordingImageList& meter;
    std::unique_ptr<QiroQuellLevelControl> cell;
};

TEST_F(QuellLevelControlTest, RelativeMeterShowsTheNamedBandsValue)
{
    // Meter 2 belongs to band 3 and meter 0 to the band with no number. "17 DynamicEQ" and "3 EQ"
    // name no meter, so nothing draws for them.
    const struct {
        const wchar_t* band;
        int value;
        int image; // -1: none
    } cases[] = {
        {L"3 DynamicEQ", 0, 0},  {L"3 DynamicEQ", 4, 4},  {L"3 DynamicEQ", 6, 6}, {L"3 DynamicEQ", 7, -1},
        {L"3 DynamicEQ", -1, -1}, {L"DynamicEQ", 5, -1}, {L"17 DynamicEQ", 5, -1}, {L"3 EQ", 5, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " image " << c.image);
        MakeCell();
        cell->SetValue(QuellLevelCellId::BandText, std::wstring(c.band));
        // Meter 2 (band 3) carries the value; meter 0 (the band without a blank) carries 5 + 1.
        cell->SetValue(QuellLevelCellId::MeterValues + 2, c.value);
        cell->SetValue(QuellLevelCellId::MeterValues, c.value + 1);
        cell->Initialise(kWidth, kHeight);
        // Drops the draw calls recorded before DrawCell, so the counts below are the paint's own.
        meter.clear();
        DrawCell(*cell);
        // The only band-zero case has value 5, so meter 0 holds 6 and image 6 must be drawn.
        const bool bandZero = std::wstring(c.band) == L"DynamicEQ";
        if (bandZero) {
            ASSERT_EQ(meter.calls().size(), 1u);
            EXPECT_EQ(meter.calls()[0].index, 6);
            continue;
        }
        // Values 0 to 6 pick the image of the same index; 7 and -1 draw nothing.
        ASSERT_EQ(meter.calls().size(), c.image == -1 ? 0u : 1u);
        if (c.image == -1) continue;
        EXPECT_EQ(meter.calls()[0].kind, DrawKind::Plain);
        EXPECT_EQ(meter.calls()[0].index, c.image);
        // The meter sits at (87, 2), drawn plain with style 0.
        EXPECT_EQ(meter.calls()[0].at.x, 87);
        EXPECT_EQ(meter.calls()[0].at.y, 2);
        EXPECT_EQ(meter.calls()[0].style, 0u);
    }
}

// One construction followed by two paints must still show a single lookup of the meter list by
// name.
TEST_F(QuellLevelControlTest, MeterListIsFetchedOnceAtCreation)
{
    // Clears the library's records first, so the count starts with this cell's construction.
    library.clearRecords();
    MakeCell();
    cell->SetValue(QuellLevelCellId::BandText, L"DynamicEQ");
    cell->Initialise(kWidth, kHeight);
    DrawCell(*cell);
    DrawCell(*cell);
    int asked = 0;
    for (const auto& name : library.imageListNames()) asked += name == L"Quell Rel Meter" ? 1 : 0;
    EXPECT_EQ(asked, 1);
}

// Value type 2 shows the double. -120.0 loses its decimal and lands left aligned, with its unit,
// in the value box at (4, 16, 54, 32).
TEST_F(QuellLevelControlTest, ValueInTheLevelCellsPlace)
{
    MakeCell();
    cell->SetValue(QuellLevelCellId::ValueType, 2);
    cell->SetValue(QuellLevelCellId::DoubleValue, -120.0);
    cell->SetValue(QuellLevelCellId::Unit, L"dB");
    cell->Initialise(kWidth, kHeight);
    ExpectValueInk(*DrawCell(*cell), library, kBackground, RECT{4, 16, 54, 32}, CellValueText{L"-120", L"dB", 0});
}

// Drives the level cell's steps through this cell's own ids, then changes BlackArea,
// ForcedInactive and SwitchShown and redraws.
TEST_F(QuellLevelControlTest, LevelCellStepsWithTheShiftedIds)
{
    auto& status = library.addImageList(L"Status", 4, 4, 8);
    auto& statusGrey = library.addImageList(L"Status Grey", 4, 4, 8);
    auto& overlay = library.addImageList(L"Overlay", 6, 6, 1);
    auto& eye = library.addImageList(L"EQ EYE", 12, 8, 1);
    MakeCell();
    cell->SetValue(QuellLevelCellId::StatusImageIndex, 3);
    cell->SetValue(QuellLevelCellId::StatusImageListActive, L"Status");
    cell->SetValue(QuellLevelCellId::StatusImageListInactive, L"Status Grey");
    cell->SetValue(QuellLevelCellId::OverlayImageList, L"Overlay");
    cell->SetValue(QuellLevelCellId::OverlayX, 70);
    cell->SetValue(QuellLevelCellId::OverlayY, 10);
    cell->SetValue(QuellLevelCellId::SelectedBand, 2);
    cell->SetValue(QuellLevelCellId::OwnBand, 2);
    cell->SetValue(QuellLevelCellId::SwitchState, 1);
    cell->SetValue(QuellLevelCellId::SwitchOnLabel, L"ON");
    cell->Initialise(kWidth, kHeight);
    auto canvas = DrawCell(*cell);
    // Before BlackArea is set to 0, the black area is drawn, with its ink bounded by (62, 49, 82,
    // 79).
    EXPECT_EQ(canvas->boundingBox(kBlack), (RECT{62, 49, 82, 79}));
    ASSERT_EQ(status.calls().size(), 1u);
    EXPECT_EQ(status.calls()[0].index, 3);
    // The status image, index 3 from the active list, sits at (57, 2).
    EXPECT_EQ(status.calls()[0].at.x, 57);
    EXPECT_EQ(status.calls()[0].at.y, 2);
    ASSERT_EQ(overlay.calls().size(), 1u);
    EXPECT_EQ(overlay.calls()[0].at.x, 70);
    EXPECT_EQ(overlay.calls()[0].at.y, 10);
    // SelectedBand equal to OwnBand draws the band marker from the "EQ EYE" list once.
    ASSERT_EQ(eye.calls().size(), 1u);
    // The switch shows only with SwitchShown = 1.
    EXPECT_EQ(canvas->pixel(6, 66), kBackground);

    // BlackArea 0 removes the black ink, and ForcedInactive 1 switches the status image to the
    // inactive list and greys the background. SwitchShown 1 brings in the switch in the indication
    // colour.
    cell->SetValue(QuellLevelCellId::BlackArea, 0);
    cell->SetValue(QuellLevelCellId::ForcedInactive, 1);
    cell->SetValue(QuellLevelCellId::SwitchShown, 1);
    // Clears the first paint's status calls, so an empty list shows the redraw did not use the
    // active list.
    status.clear();
    canvas = DrawCell(*cell);
    EXPECT_EQ(canvas->count(kBlack), 0);
    EXPECT_EQ(status.calls().size(), 0u);
    ASSERT_EQ(statusGrey.calls().size(), 1u);
    EXPECT_EQ(canvas->pixel(95, 45), GreyOf(kBackground));
    EXPECT_EQ(canvas->pixel(6, 66), kIndication);
}

// Loads the built DLL; creating the control must already have asked for the meter list.
TEST(QuellLevelControlLibrary, CreateControlMakesTheCell)
{
    qiro_testkit::FakeResourceLibrary library;
    library.setColour(L"DYN Dark", RGB(0, 80, 160));
    qiro_testkit::LoadedControl control(L"QiroQuellLevelControl.dll", &library);
    ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
    EXPECT_TRUE(library.asked(L"Quell Rel Meter"));
    EXPECT_TRUE(control->SetValue(QuellLevelCellId::BaseColourName, L"DYN"));
    // MeterValues + 15 is id 65, the last meter. 40 lies in the gap and 66 is past the end, so
    // both are refused.
    EXPECT_TRUE(control->SetValues({QuellLevelCellId::StripIndex, QuellLevelCellId::UseStripParity,
                                    QuellLevelCellId::Enabled, QuellLevelCellId::MeterValues + 15},
                                   std::vector<int>{3, 1, 1, 4}));
    EXPECT_FALSE(control->SetValue(40, 1));
    EXPECT_FALSE(control->SetValue(66, 1));
    control->Initialise(100, 82);
    // The canvas is one column wider than the drawn width, and the pixel at x 100 must carry "DYN
    // Dark", the colour the base colour and strip settings select.
    qiro_testkit::Canvas canvas(101, 82, RGB(255, 0, 255));
    control->Draw(canvas.dc(), 100, 82, false);
    EXPECT_EQ(canvas.pixel(100, 40), RGB(0, 80, 160));
}

} // namespace
