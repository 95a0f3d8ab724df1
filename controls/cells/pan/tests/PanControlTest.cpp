/*
 * Tests the pan cell in two layers. The first is the pure parameter table: which ids 1 to 22 it
 * takes, and that each id writes its own member. The second is the drawn control, which the
 * fixture builds through MakeCell: background colour by strip parity, host text placement,
 * description-only drawing, status image, switch and marks. The last test loads the built DLL and
 * checks CreateControl end to end. Each check rebuilds the cell, then sets values, then calls
 * Initialise before drawing, because Initialise is where colour names are asked for.
 */
#include "QiroPanControl.h"

#include "qiro/ColourMath.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_knob_testing/KnobRunIdTables.h"
#include "qiro_testkit/ParameterTable.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace qiro_knob_testing;
using qiro_testkit::ExpectIdsReachTheirMembers;
using qiro_testkit::ExpectParameterTable;
using qiro_testkit::IdRange;
using qiro::cells::CellValueText;
using qiro::cells::PanCellId;
using qiro::cells::PanCellParameters;

TEST(PanCellParameters, TableTakesIdsOneToTwentyTwo)
{
    PanCellParameters p;
    // Ids outside 1 to 22 must be refused by the table.
    ExpectParameterTable([&](std::int16_t id, const qiro::ValueCell& cell) { return SetPanParameter(p, id, cell); },
                         {IdRange(1, 22), {3, 5, 7, 8, 9, 10, 12, 13, 20, 21}, {}});
}

TEST(PanCellParameters, EachIdReachesItsOwnMember)
{
    using P = PanCellParameters;
    auto rows = PanCompExpRunIdRows<P>();
    // Id 15 is the only row that belongs to the pan cell itself. The value 215 is written through
    // the setter and then looked for in spare15.
    rows.push_back({15, 215, &P::spare15});
    ExpectIdsReachTheirMembers(rows, qiro::cells::SetPanParameter);
}

class PanControlTest : public testing::Test {
protected:
    PanControlTest()
    {
        AddCellResources(library);
        // The colour is set in the fixture constructor, before any cell exists, so every cell
        // finds it already in place.
        library.setColour(L"EQ Bright", kBackground);
    }

    QiroPanControl& MakeCell(int enabled = 1)
    {
        // Each call replaces the previous cell, so a test may call MakeCell again in a loop.
        cell = std::make_unique<QiroPanControl>(&library);
        EXPECT_TRUE(cell->SetValue(PanCellId::BaseColourName, L"EQ"));
        EXPECT_TRUE(cell->SetValue(PanCellId::Enabled, enabled));
        return *cell;
    }

    // A new cell for the shared checks, as MakeCell makes it.
    CellMaker Maker()
    {
        // The lambda moves the new cell out to the shared check, which then owns it. The fixture's
        // pointer is left null until the next MakeCell.
        return [this](int enabled) -> std::unique_ptr<ControlImpl> {
            MakeCell(enabled);
            return std::move(cell);
        };
    }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<QiroPanControl> cell;
};

TEST_F(PanControlTest, BackgroundIsBrightWithoutTheStripParity)
{
    const struct {
        int useParity, strip;
        const wchar_t* name;
    } cases[] = {
        {0, 1, L"EQ Bright"}, {0, 0, L"EQ Bright"}, {1, 1, L"EQ Dark"}, {1, -1, L"EQ Bright"}, {2, 3, L"EQ Dark"}};
    for (const auto& c : cases) {
        MakeCell();
        cell->SetValue(PanCellId::UseStripParity, c.useParity);
        cell->SetValue(PanCellId::StripIndex, c.strip);
        // Records are cleared first, so the front colour name is the first one asked for by this
        // Initialise.
        library.clearRecords();
        cell->Initialise(kWidth, kHeight);
        ASSERT_FALSE(library.colourNames().empty());
        EXPECT_EQ(library.colourNames().front(), c.name) << c.useParity << " " << c.strip;
        // Pixel (50, 45) has to show the colour of the chosen name.
        EXPECT_EQ(DrawCell(*cell)->pixel(50, 45), library.GetColor(c.name));
    }
}

TEST_F(PanControlTest, HostTextRightAlignedAtTheTopRight)
{
    MakeCell();
    cell->SetValue(PanCellId::ValueText, L"L&30");
    cell->Initialise(kWidth, kHeight);
    // The value text must fall inside (52, 5)-(97, 19), at the top right of the cell.
    ExpectValueInk(*DrawCell(*cell), library, kBackground, RECT{52, 5, 97, 19}, CellValueText{L"L&30", L"", 2});
}

TEST_F(PanControlTest, EmptyTextDrawsOnlyTheDescription)
{
    MakeCell();
    cell->SetValue(PanCellId::Description, L"PAN");
    cell->Initialise(kWidth, kHeight);
    const auto canvas = DrawCell(*cell);
    ExpectDescriptionInk(*canvas, library, kBackground, L"PAN");
    // The check relies on no white pixel being drawn when ValueText is left empty.
    EXPECT_EQ(canvas->count(kWhite), 0);
}

TEST_F(PanControlTest, StatusImageOverTheKnobByActivity)
{
    ExpectStatusImageByActivity(library, Maker(),
                                {PanCellId::StatusImageIndex, PanCellId::StatusImageListActive,
                                 PanCellId::StatusImageListInactive},
                                POINT{7, 20});
}

TEST_F(PanControlTest, SwitchDescriptionMarksAndKeyMark)
{
    ExpectSwitchWheneverThereIsAState(library, Maker(),
                                      {PanCellId::SwitchState, PanCellId::SwitchAsImage, PanCellId::SwitchOnLabel,
                                       PanCellId::SwitchOffLabel});
    // Each description mark must show on a disabled cell too. The copy mark shows as more than
    // five yellow pixels, and the isolation mark as more than five pixels in the isolation colour.
    for (int mark : {PanCellId::DescriptionCopyMark, PanCellId::DescriptionIsolationMark}) {
        MakeCell(0);
        cell->SetValue(PanCellId::Description, L"PAN");
        cell->SetValue(mark, 1);
        cell->Initialise(kWidth, kHeight);
        EXPECT_GT(DrawCell(*cell)->count(mark == PanCellId::DescriptionCopyMark ? kYellow : kIsolation), 5) << mark;
    }
    MakeCell();
    cell->SetValue(PanCellId::SwitchState, 1);
    cell->SetValue(PanCellId::KeyCopyMark, 1);
    cell->SetValue(PanCellId::SwitchOnLabel, L"ON");
    cell->Initialise(kWidth, kHeight);
    // With the switch on and a key copy mark, pixel (6, 66) turns yellow.
    EXPECT_EQ(DrawCell(*cell)->pixel(6, 66), kYellow);
}

TEST(PanControlLibrary, CreateControlMakesTheCell)
{
    qiro_testkit::FakeResourceLibrary library;
    // No UseStripParity is sent below, so strip 3 still resolves to "PAN Bright".
    library.setColour(L"PAN Bright", RGB(0, 80, 160));
    qiro_testkit::LoadedControl control(L"QiroPanControl.dll", &library);
    ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
    EXPECT_TRUE(control->SetValue(PanCellId::BaseColourName, L"PAN"));
    EXPECT_TRUE(control->SetValues({PanCellId::StripIndex, PanCellId::Enabled}, std::vector<int>{3, 1}));
    // Id 23 is one past the table and must be refused.
    EXPECT_FALSE(control->SetValue(23, 1));
    control->Initialise(100, 82);
    qiro_testkit::Canvas canvas(101, 82, RGB(255, 0, 255));
    control->Draw(canvas.dc(), 100, 82, false);
    // Column 100 lies just past the drawn width of 100. It must still hold the cell colour rather
    // than the canvas's magenta fill.
    EXPECT_EQ(canvas.pixel(100, 40), RGB(0, 80, 160));
}

} // namespace
