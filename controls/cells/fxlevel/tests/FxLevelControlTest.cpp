/*
 * Tests the effect level cell in two layers. First, the pure functions of FxLevelCell are checked
 * against tables of inputs and expected outputs. Then the whole control is drawn onto a canvas
 * from a fake resource library. The fixture creates a fresh control on each MakeCell call and
 * keeps it in cell, so each drawing test sets its values after MakeCell and then calls Draw, which
 * initialises before drawing.
 */
#include "FxLevelCell.h"
#include "QiroFXLevelControl.h"

#include "qiro/ColourMath.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_knob_testing/KnobRunIdTables.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace qiro_knob_testing;
using qiro_testkit::ExpectIdsReachTheirMembers;
using qiro_testkit::Joined;
using qiro_testkit::ExpectParameterTable;
using qiro_testkit::IdRange;
using qiro::cells::Box;
using qiro::cells::CellValueText;
using qiro::cells::FxLevelCellId;
using qiro::cells::FxLevelCellParameters;
using qiro::cells::FxLevelDescriptionBox;
using qiro::cells::FxLevelText;
using qiro::cells::FxLevelValueBox;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(FxLevelCellParameters, TableTakesIdsOneToTwenty)
{
    FxLevelCellParameters p;
    // Checks ids 1 to 20. The second list holds the ids whose members in the next test are
    // strings, among them 11 to 16, 18 and 19. Id 9, the only double, stands alone in the third
    // list.
    ExpectParameterTable([&](std::int16_t id, const qiro::ValueCell& cell) { return SetFxLevelParameter(p, id, cell); },
                         {IdRange(1, 20), {3, 4, 11, 12, 13, 14, 15, 16, 18, 19}, {9}});
}

TEST(FxLevelCellParameters, EachIdReachesItsOwnMember)
{
    using P = FxLevelCellParameters;
    // Each row gives a value unique to its id, so an id routed to the wrong member is caught. Rows
    // 18 and 19 pin the inactive-before-active order of the background lists.
    const auto rows = Joined(KnobHeadIdRows<P>(), {
        {5, 205, &P::spare5},
        {7, 207, &P::valueType},
        {8, 208, &P::integerValue},
        {9, -6.5, &P::doubleValue},
        {10, 210, &P::statusImage},
        {11, L"status list active", &P::statusListActive},
        {12, L"status list inactive", &P::statusListInactive},
        {13, L"description", &P::description},
        {14, L"sub-description", &P::subDescription},
        {15, L"unit", &P::unit},
        {16, L"group name", &P::groupName},
        {17, 217, &P::descriptionCopyMark},
        {18, L"background list inactive", &P::backgroundListInactive},
        {19, L"background list active", &P::backgroundListActive},
        {20, 220, &P::backgroundImages},
    });
    ExpectIdsReachTheirMembers(rows, qiro::cells::SetFxLevelParameter);
}

TEST(FxLevelText, AlwaysSignedIntegerOrOneDecimal)
{
    // The cases cover type -1 with a finite double, integer 0 shown unsigned, INT_MIN shown in
    // full although it is longer than three characters, type 7 treated like type 1, 2.25 rounded
    // to +2.3, and infinities and NaN shown as nothing.
    const struct {
        int type;
        int integer;
        double number;
        std::optional<CellValueText> text;
    } cases[] = {
        {-1, 3, -6.5, std::nullopt},
        {0, 3, kInfinity, CellValueText{L"+3", L"dB", 0}},
        {0, 0, kInfinity, CellValueText{L"0", L"dB", 0}},
        {0, -95, kInfinity, CellValueText{L"-95", L"dB", 0}},
        {0, INT_MIN, kInfinity, CellValueText{L"-2147483648", L"dB", 0}},
        {1, 3, -6.5, CellValueText{L"-6.5", L"dB", 0}},
        {1, 3, -95.0, CellValueText{L"-95.0", L"dB", 0}},
        {7, 3, 2.25, CellValueText{L"+2.3", L"dB", 0}},
        {1, 3, kInfinity, std::nullopt},
        {1, 3, -kInfinity, std::nullopt},
        {1, 3, std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& c : cases) {
        // The streamed type and number identify which case failed.
        EXPECT_EQ(FxLevelText(c.type, c.integer, c.number, L"dB"), c.text) << c.type << " " << c.number;
    }
}

TEST(FxLevelCell, ValueLoweredByALineBreakInTheDescription)
{
    // A backslash followed by n in the description lowers the box by 24 px.
    EXPECT_EQ(FxLevelValueBox(L"REV LEVEL"), (Box{4, 16, 54, 32}));
    EXPECT_EQ(FxLevelValueBox(L"REV\\nLEVEL"), (Box{4, 40, 54, 56}));
    // The whole paint box is one pixel wider than the cell, like the kWidth + 1 canvases below.
    EXPECT_EQ(FxLevelDescriptionBox(-1, 100, 82), (Box{0, 0, 101, 82}));
    EXPECT_EQ(FxLevelDescriptionBox(3, 100, 82), (Box{0, 0, 58, 164}));
}

class FxLevelControlTest : public testing::Test {
protected:
    FxLevelControlTest()
    {
        // The group name is drawn in the Group Name font, so the fixture registers that font next
        // to the shared cell resources.
        AddCellResources(library);
        library.setFont(L"Group Name", L"Liberation Sans", 11, true);
    }

    // Replaces any earlier cell. An enabled of -1 leaves the Enabled parameter at its default
    // instead of setting it.
    QiroFXLevelControl& MakeCell(int enabled = 1)
    {
        cell = std::make_unique<QiroFXLevelControl>(&library);
        EXPECT_TRUE(cell->SetValue(FxLevelCellId::BaseColourName, L"EQ"));
        EXPECT_TRUE(cell->SetValue(FxLevelCellId::BackgroundSuffix, L"Mid"));
        if (enabled != -1) {
            EXPECT_TRUE(cell->SetValue(FxLevelCellId::Enabled, enabled));
        }
        return *cell;
    }

    CellMaker Maker()
    {
        // The helper takes ownership, because moving cell out leaves the fixture's pointer empty
        // after each call.
        return [this](int enabled) -> std::unique_ptr<ControlImpl> {
            MakeCell(enabled);
            return std::move(cell);
        };
    }

    std::unique_ptr<qiro_testkit::Canvas> Draw()
    {
        // Initialise comes before DrawCell, so the cell is prepared from the values set so far.
        cell->Initialise(kWidth, kHeight);
        return DrawCell(*cell);
    }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<QiroFXLevelControl> cell;
};

TEST_F(FxLevelControlTest, DefaultsDrawOnlyTheGreyBackground)
{
    MakeCell(-1);
    // With Enabled unset and no value, every pixel of the kWidth + 1 by kHeight canvas is the grey
    // background, so nothing else is drawn.
    EXPECT_EQ(Draw()->count(GreyOf(kBackground)), (kWidth + 1) * kHeight);
}

TEST_F(FxLevelControlTest, ValueSignedAtTheTopLeftOfTheValueBox)
{
    MakeCell();
    cell->SetValue(FxLevelCellId::ValueType, 0);
    cell->SetValue(FxLevelCellId::IntegerValue, 3);
    cell->SetValue(FxLevelCellId::Unit, L"dB");
    // Integer 3 of type 0 appears signed as +3, with dB beside it, in the unlowered value box.
    ExpectValueInk(*Draw(), library, kBackground, RECT{4, 16, 54, 32}, CellValueText{L"+3", L"dB", 0});
}

TEST_F(FxLevelControlTest, StatusImageNarrowsTheDescriptionToFiftyEightPixels)
{
    // Four 20 x 20 images, registered under the name the active status list is set to.
    library.addImageList(L"Status On", 20, 20, 4);
    MakeCell();
    cell->SetValue(FxLevelCellId::Description, L"REVERB RETURN LEVEL");
    cell->SetValue(FxLevelCellId::StatusImageIndex, 0);
    cell->SetValue(FxLevelCellId::StatusImageListActive, L"Status On");
    // Left of the status image and above the value: the description on one line from (4, 2).
    const qiro_testkit::Canvas ground(kWidth + 1, kHeight, kBackground);
    // All description ink must fall within the 58 px wide band to the left of the image.
    qiro_testkit::ExpectTextInk(*Draw(), ground, RECT{0, 0, 58, 40},
                                {DescriptionText(library, L"REVERB RETURN LEVEL", kIndication)});
}

TEST_F(FxLevelControlTest, StatusImageByActivity)
{
    // The helper builds cells through Maker for several enabled values and expects the image at
    // the same point as kFxLevelStatusImageAt.
    ExpectStatusImageByActivity(library, Maker(),
                                {FxLevelCellId::StatusImageIndex, FxLevelCellId::StatusImageListActive,
                                 FxLevelCellId::StatusImageListInactive},
                                POINT{58, 4});
}

TEST_F(FxLevelControlTest, GroupNameAtTheBottomLeftGreyOnlyForEnabledZero)
{
    // -1 leaves Enabled at its default, and only 0 greys the group name.
    for (int enabled : {-1, 0, 1}) {
        MakeCell(enabled);
        cell->SetValue(FxLevelCellId::GroupName, L"HALL");
        const auto canvas = Draw();
        const RECT group{5, 55, 50, 79};
        const COLORREF shown = enabled != 0 ? kIndication : GreyOf(kIndication);
        EXPECT_GT(canvas->count(shown, group), 0) << enabled;
        // Every pixel of the shown colour lies in the group name box, so no other part of the cell
        // uses that colour.
        EXPECT_EQ(canvas->count(shown), canvas->count(shown, group)) << enabled;
    }
}

TEST(FxLevelControlLibrary, CreateControlMakesTheCell)
{
    // 21 is the first id past the table.
    ExpectCreateControlMakesTheCell({L"QiroFXLevelControl.dll",
                                     FxLevelCellId::BaseColourName,
                                     {FxLevelCellId::StripIndex, FxLevelCellId::UseStripParity, FxLevelCellId::Enabled},
                                     {3, 1, 1},
                                     21});
}

} // namespace
