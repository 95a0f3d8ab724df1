/*
 * Tests the compressor/expander cell in three parts. The pure table must take ids 1 to 40, with
 * each id reaching its own member, including one meter per id. The drawn control, built through
 * the fixture, is checked for the bipolar meter of the named band, the background by strip parity,
 * the status image over the black area, host text, switch and marks. The last test loads the DLL
 * and checks CreateControl. The meter image list must be registered before any cell is
 * constructed, because the constructor fetches it once. Each drawing test calls Initialise after
 * setting values and before drawing.
 */
#include "QiroQuellCompExpControl.h"

#include "qiro/ColourMath.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_knob_testing/KnobRunIdTables.h"
#include "qiro_testkit/ParameterTable.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace qiro_knob_testing;
using qiro_testkit::ElementOf;
using qiro_testkit::ExpectIdsReachTheirMembers;
using qiro_testkit::Joined;
using qiro_testkit::ExpectParameterTable;
using qiro_testkit::IdRange;
using qiro::cells::CellValueText;
using qiro::cells::QuellCompExpCellId;
using qiro::cells::QuellCompExpCellParameters;
using qiro_testkit::DrawKind;

TEST(QuellCompExpCellParameters, TableTakesIdsOneToForty)
{
    QuellCompExpCellParameters p;
    ExpectParameterTable(
        [&](std::int16_t id, const qiro::ValueCell& cell) { return SetQuellCompExpParameter(p, id, cell); },
        {IdRange(1, 40), {3, 5, 7, 8, 9, 10, 12, 13, 20, 21, 40}, {}});
    // spare15 defaults to 2 here, unlike the pan cell's 0.
    EXPECT_EQ(QuellCompExpCellParameters().spare15, 2);
}

TEST(QuellCompExpCellParameters, EachIdReachesItsOwnMember)
{
    using P = QuellCompExpCellParameters;
    // The rows of the shared run are joined with this cell's own ids 15, 23 and 40.
    auto rows = Joined(PanCompExpRunIdRows<P>(), {
        {15, 215, &P::spare15},
        {23, 223, &P::spare23},
        {40, L"band text", &P::bandText},
    });
    // Id 24 + n sets meter n.
    for (int n = 0; n < 16; ++n) {
        // For example, n = 3 writes 227 through id 27 and expects it in meters[3].
        rows.push_back({24 + n, 224 + n, ElementOf(&P::meters, static_cast<size_t>(n))});
    }
    ExpectIdsReachTheirMembers(rows, qiro::cells::SetQuellCompExpParameter);
}

class QuellCompExpControlTest : public testing::Test {
protected:
    // `library` is declared before `meter`, so it already exists when the list is added here. The
    // list then exists before any cell asks for it.
    QuellCompExpControlTest() : meter(library.addImageList(L"Quell CompExp Meter", 5, 8, 4))
    {
        AddCellResources(library);
    }

    QiroQuellCompExpControl& MakeCell(int enabled = 1)
    {
        cell = std::make_unique<QiroQuellCompExpControl>(&library);
        EXPECT_TRUE(cell->SetValue(QuellCompExpCellId::BaseColourName, L"EQ"));
        // Parity is sent explicitly as off, so each test starts from "Bright" whatever the strip
        // index is.
        EXPECT_TRUE(cell->SetValue(QuellCompExpCellId::UseStripParity, 0));
        EXPECT_TRUE(cell->SetValue(QuellCompExpCellId::Enabled, enabled));
        return *cell;
    }

    // A new cell for the shared checks, as MakeCell makes it.
    CellMaker Maker()
    {
        return [this](int enabled) -> std::unique_ptr<ControlImpl> {
            MakeCell(enabled);
            return std::move(cell);
        };
    }

    qiro_testkit::FakeResourceLibrary library;
    qiro_testkit::RecordingImageList& meter;
    std::unique_ptr<QiroQuellCompExpControl> cell;
};

TEST_F(QuellCompExpControlTest, BipolarMeterOfTheNamedBand)
{
    const struct {
        const wchar_t* band;
        int value;
        const char* images; // empty: no meter
    } cases[] = {
        {L"2 DynamicEQ", 1, "33333333011111111"},  {L"2 DynamicEQ", 17, "22222222033333333"},
        {L"2 DynamicEQ", 9, "33333333033333333"},  {L"2 DynamicEQ", 0, "33333333033333333"},
        {L"DynamicEQ", 1, "33333333033333333"},    {L"0 DynamicEQ", 1, ""},
        {L"2 Other", 1, ""},
    };
    // Tracing the cases: value 1 gives eight 3s, a centre 0 and eight 1s. Value 17 mirrors this
    // with eight 2s on the left. Values 9 and 0 give 3s around the centre. A band text without a
    // number still shows that neutral pattern. Band 0 or a name other than DynamicEQ gives no
    // meter.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.images);
        MakeCell();
        cell->SetValue(QuellCompExpCellId::BandText, std::wstring(c.band));
        // Band 2 reads meters[1], so band numbers count from 1.
        cell->SetValue(QuellCompExpCellId::MeterValues + 1, c.value); // band 2
        cell->Initialise(kWidth, kHeight);
        // The recorded calls are cleared after Initialise, so only Paint's draws are counted.
        meter.clear();
        DrawCell(*cell);
        std::string images;
        for (size_t i = 0; i < meter.calls().size(); ++i) {
            const auto& call = meter.calls()[i];
            // Each index becomes one character, which holds as long as indexes stay below 10.
            images += static_cast<char>('0' + call.index);
            EXPECT_EQ(call.kind, DrawKind::Plain);
            EXPECT_EQ(call.style, 0u);
            // Segment i is expected at x = 8 + 5 * i and y = 28.
            EXPECT_EQ(call.at.x, 8 + 5 * static_cast<int>(i));
            EXPECT_EQ(call.at.y, 28);
        }
        EXPECT_EQ(images, c.images);
    }
}

TEST_F(QuellCompExpControlTest, BackgroundIsBrightWithoutTheStripParity)
{
    MakeCell();
    cell->SetValue(QuellCompExpCellId::StripIndex, 1);
    // Records are cleared so that the front name belongs to this Initialise alone.
    library.clearRecords();
    cell->Initialise(kWidth, kHeight);
    ASSERT_FALSE(library.colourNames().empty());
    EXPECT_EQ(library.colourNames().front(), L"EQ Bright");
    EXPECT_EQ(DrawCell(*cell)->pixel(95, 45), kBright);
    // Turning parity on with strip 1 switches the name to "EQ Dark".
    cell->SetValue(QuellCompExpCellId::UseStripParity, 1);
    library.clearRecords();
    cell->Initialise(kWidth, kHeight);
    EXPECT_EQ(library.colourNames().front(), L"EQ Dark");
}

TEST_F(QuellCompExpControlTest, BlackAreaAlwaysBeforeTheStatusImage)
{
    auto& status = library.addImageList(L"Status", 60, 20, 4);
    auto& statusGrey = library.addImageList(L"Status Grey", 60, 20, 4);
    for (int enabled : {1, 0}) {
        SCOPED_TRACE(enabled);
        MakeCell(enabled);
        cell->SetValue(QuellCompExpCellId::StatusImageIndex, 2);
        cell->SetValue(QuellCompExpCellId::StatusImageListActive, L"Status");
        cell->SetValue(QuellCompExpCellId::StatusImageListInactive, L"Status Grey");
        cell->Initialise(kWidth, kHeight);
        status.clear();
        statusGrey.clear();
        const auto canvas = DrawCell(*cell);
        // An enabled cell draws from the active list and a disabled one from the grey list, and
        // the other list must receive no call.
        auto& used = enabled == 1 ? status : statusGrey;
        ASSERT_EQ(used.calls().size(), 1u);
        EXPECT_EQ(used.calls()[0].at.x, 8);
        EXPECT_EQ(used.calls()[0].at.y, 40);
        EXPECT_TRUE((enabled == 1 ? statusGrey : status).calls().empty());
        // The image (8, 40)-(68, 60) lies over the black area's corner (62, 49)-(68, 60).
        EXPECT_EQ(canvas->pixel(65, 50), used.FrameColour(2));
        // These pixels lie outside the image, so the black area must still show there.
        EXPECT_EQ(canvas->pixel(75, 70), kBlack);
        EXPECT_EQ(canvas->pixel(63, 75), kBlack);
    }
}

TEST_F(QuellCompExpControlTest, HostTextRightAlignedOrOnlyTheDescription)
{
    // The library's answers stay the same while a cell lives: the colour is set before.
    library.setColour(L"EQ Bright", kBackground);
    MakeCell();
    cell->SetValue(QuellCompExpCellId::ValueText, L"1:2&");
    cell->Initialise(kWidth, kHeight);
    ExpectValueInk(*DrawCell(*cell), library, kBackground, RECT{52, 5, 97, 19}, CellValueText{L"1:2&", L"", 2});
    // Neither of these changes is followed by Initialise, so the next draw must pick them up on
    // its own.
    cell->SetValue(QuellCompExpCellId::ValueText, L"");
    cell->SetValue(QuellCompExpCellId::Description, L"COMP");
    const auto canvas = DrawCell(*cell);
    ExpectDescriptionInk(*canvas, library, kBackground, L"COMP");
    EXPECT_EQ(canvas->count(kWhite), 0);
}

TEST_F(QuellCompExpControlTest, SwitchForStateZeroAndOneAndMarks)
{
    ExpectSwitchWheneverThereIsAState(library, Maker(),
                                      {QuellCompExpCellId::SwitchState, QuellCompExpCellId::SwitchAsImage,
                                       QuellCompExpCellId::SwitchOnLabel, QuellCompExpCellId::SwitchOffLabel});
    MakeCell();
    cell->SetValue(QuellCompExpCellId::SwitchState, 1);
    cell->SetValue(QuellCompExpCellId::KeyCopyMark, 1);
    cell->SetValue(QuellCompExpCellId::SwitchOnLabel, L"ON");
    cell->Initialise(kWidth, kHeight);
    // The key copy mark must turn pixel (6, 66) yellow, the same spot as on the pan cell.
    EXPECT_EQ(DrawCell(*cell)->pixel(6, 66), kYellow);
    for (int mark : {QuellCompExpCellId::DescriptionCopyMark, QuellCompExpCellId::DescriptionIsolationMark}) {
        // The marks are checked on a disabled cell, where they must still show.
        MakeCell(0);
        cell->SetValue(QuellCompExpCellId::Description, L"COMP");
        cell->SetValue(mark, 1);
        cell->Initialise(kWidth, kHeight);
        const COLORREF markColour = mark == QuellCompExpCellId::DescriptionCopyMark ? kYellow : kIsolation;
        EXPECT_GT(DrawCell(*cell)->count(markColour), 5) << mark;
    }
}

TEST(QuellCompExpControlLibrary, CreateControlMakesTheCell)
{
    qiro_testkit::FakeResourceLibrary library;
    // Parity on with strip 3 resolves to the Dark name.
    library.setColour(L"DYN Dark", RGB(0, 80, 160));
    qiro_testkit::LoadedControl control(L"QiroQuellCompExpControl.dll", &library);
    ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
    // Creating the control must already have asked for the meter list.
    EXPECT_TRUE(library.asked(L"Quell CompExp Meter"));
    EXPECT_TRUE(control->SetValue(QuellCompExpCellId::BaseColourName, L"DYN"));
    EXPECT_TRUE(control->SetValues({QuellCompExpCellId::StripIndex, QuellCompExpCellId::UseStripParity,
                                    QuellCompExpCellId::Enabled, QuellCompExpCellId::MeterValues + 15},
                                   std::vector<int>{3, 1, 1, 5}));
    // Id 41 is one past BandText and must be refused.
    EXPECT_FALSE(control->SetValue(41, 1));
    control->Initialise(100, 82);
    qiro_testkit::Canvas canvas(101, 82, RGB(255, 0, 255));
    control->Draw(canvas.dc(), 100, 82, false);
    EXPECT_EQ(canvas.pixel(100, 40), RGB(0, 80, 160));
}

} // namespace
