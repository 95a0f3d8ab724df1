/*
 * Checks the ratio cell's parameter table, its drawing through a fake resource library, and the
 * built DLL. Shared checks from the knob testing library take a CellMaker, so the fixture hands
 * them freshly made cells. The other tests draw one cell and read back pixels.
 */
#include "QiroRatioControl.h"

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
using qiro::cells::RatioCellId;
using qiro::cells::RatioCellParameters;

TEST(RatioCellParameters, TableTakesIdsOneToTwentyThree)
{
    RatioCellParameters p;
    // Ids 1 to 23 are accepted; 24 is refused in the DLL test.
    ExpectParameterTable([&](std::int16_t id, const qiro::ValueCell& cell) { return SetRatioParameter(p, id, cell); },
                         {IdRange(1, 23), {3, 4, 7, 9, 10, 11, 12, 14, 15, 21, 22}, {}});
}

TEST(RatioCellParameters, EachIdReachesItsOwnMember)
{
    using P = RatioCellParameters;
    // The shared run's rows plus id 7, whose sample text must land in valueText.
    auto rows = FrequencyRatioRunIdRows<P>();
    rows.push_back({7, L"value text", &P::valueText});
    ExpectIdsReachTheirMembers(rows, qiro::cells::SetRatioParameter);
}

class RatioControlTest : public testing::Test {
protected:
    RatioControlTest() { AddCellResources(library); }

    QiroRatioControl& MakeCell(int enabled = 1)
    {
        // Each call replaces any earlier cell held by the fixture.
        cell = std::make_unique<QiroRatioControl>(&library);
        EXPECT_TRUE(cell->SetValue(RatioCellId::BaseColourName, L"EQ"));
        EXPECT_TRUE(cell->SetValue(RatioCellId::BackgroundSuffix, L"Mid"));
        EXPECT_TRUE(cell->SetValue(RatioCellId::Enabled, enabled));
        return *cell;
    }

    // A new cell for the shared checks, as MakeCell makes it.
    CellMaker Maker()
    {
        // Moves the cell out so the shared check owns it, which leaves the fixture's pointer
        // empty.
        return [this](int enabled) -> std::unique_ptr<ControlImpl> {
            MakeCell(enabled);
            return std::move(cell);
        };
    }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<QiroRatioControl> cell;
};

TEST_F(RatioControlTest, HostTextLeftAlignedInTheValuePlace)
{
    MakeCell();
    // The text is drawn exactly as given, "&" included, with an empty unit.
    cell->SetValue(RatioCellId::ValueText, L"4:1&");
    cell->Initialise(kWidth, kHeight);
    ExpectValueInk(*DrawCell(*cell), library, kBackground, RECT{4, 16, 54, 32}, CellValueText{L"4:1&", L"", 0});
}

TEST_F(RatioControlTest, EmptyTextDrawsOnlyTheDescription)
{
    MakeCell();
    cell->SetValue(RatioCellId::Description, L"RATIO");
    cell->Initialise(kWidth, kHeight);
    const auto canvas = DrawCell(*cell);
    ExpectDescriptionInk(*canvas, library, kBackground, L"RATIO");
    // With no white anywhere, an empty value text draws nothing in the value place.
    EXPECT_EQ(canvas->count(kWhite), 0);
}

TEST_F(RatioControlTest, StatusImageBesideTheValueByActivity)
{
    // The status image must sit at (48, 5), beside the value.
    ExpectStatusImageByActivity(library, Maker(),
                                {RatioCellId::StatusImageIndex, RatioCellId::StatusImageListActive,
                                 RatioCellId::StatusImageListInactive},
                                POINT{48, 5});
}

TEST_F(RatioControlTest, SwitchForStateZeroAndOneAndKeyMark)
{
    // The shared check covers states 0 and 1, both of which show the switch.
    ExpectSwitchWheneverThereIsAState(library, Maker(),
                                      {RatioCellId::SwitchState, RatioCellId::SwitchAsImage, RatioCellId::SwitchOnLabel,
                                       RatioCellId::SwitchOffLabel});
    // With state 0 and the key copy mark set, the key at (6, 66) turns yellow.
    MakeCell();
    cell->SetValue(RatioCellId::SwitchState, 0);
    cell->SetValue(RatioCellId::KeyCopyMark, 1);
    cell->SetValue(RatioCellId::SwitchOffLabel, L"OFF");
    cell->Initialise(kWidth, kHeight);
    EXPECT_EQ(DrawCell(*cell)->pixel(6, 66), kYellow);
}

TEST(RatioControlLibrary, CreateControlMakesTheCell)
{
    qiro_testkit::FakeResourceLibrary library;
    library.setColour(L"DYN Dark", RGB(0, 80, 160));
    qiro_testkit::LoadedControl control(L"QiroRatioControl.dll", &library);
    ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
    EXPECT_TRUE(control->SetValue(RatioCellId::BaseColourName, L"DYN"));
    EXPECT_TRUE(control->SetValues({RatioCellId::StripIndex, RatioCellId::UseStripParity, RatioCellId::Enabled},
                                   std::vector<int>{3, 1, 1}));
    // 24 lies past the table and is refused.
    EXPECT_FALSE(control->SetValue(24, 1));
    control->Initialise(100, 82);
    qiro_testkit::Canvas canvas(101, 82, RGB(255, 0, 255));
    control->Draw(canvas.dc(), 100, 82, false);
    EXPECT_EQ(canvas.pixel(100, 40), RGB(0, 80, 160));
}

} // namespace
