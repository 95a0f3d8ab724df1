/*
 * Tests both frequency cells: first their parameter tables and member mapping, then, run for the
 * plain and the dynamic-EQ kind, the drawn value, status image, switch images, key face,
 * function-group label and description colours. MakeCell builds the kind given by the test
 * parameter, with base EQ, background suffix Mid and the given enabled value. Each drawing test
 * calls Initialise itself before Draw.
 */
#include "FrequencyCellControl.h"
#include "QiroFrequencyControl.h"
#include "QiroQuellFrequencyControl.h"

#include "qiro/ColourMath.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_knob_testing/KnobRunIdTables.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using namespace qiro_knob_testing;
using qiro_testkit::ExpectIdsReachTheirMembers;
using qiro_testkit::ExpectParameterTable;
using qiro_testkit::IdRange;
using qiro::cells::CellValueText;
using qiro::cells::FrequencyCellId;
using qiro::cells::FrequencyCellKind;
using qiro::cells::FrequencyCellParameters;
using qiro_testkit::DrawKind;

// The ids that take strings in both kinds; the dynamic-EQ table adds id 24.
const std::vector<int> kStringIds{3, 4, 9, 10, 11, 12, 14, 15, 21, 22};

TEST(FrequencyCellParameters, PlainTableTakesIdsOneToTwentyThree)
{
    FrequencyCellParameters p(FrequencyCellKind::Plain);
    ExpectParameterTable(
        [&](std::int16_t id, const qiro::ValueCell& cell) { return SetFrequencyParameter(p, id, cell); },
        {IdRange(1, 23), kStringIds, {7}});
}

TEST(FrequencyCellParameters, QuellTableAddsTheFunctionGroup)
{
    FrequencyCellParameters p(FrequencyCellKind::Quell);
    auto strings = kStringIds;
    strings.push_back(24);
    ExpectParameterTable(
        [&](std::int16_t id, const qiro::ValueCell& cell) { return SetFrequencyParameter(p, id, cell); },
        {IdRange(1, 24), strings, {7}});
    // Only the dynamic-EQ kind sets spare5 to 2 in its constructor; the plain kind leaves it at 0.
    EXPECT_EQ(FrequencyCellParameters(FrequencyCellKind::Quell).spare5, 2);
    EXPECT_EQ(FrequencyCellParameters(FrequencyCellKind::Plain).spare5, 0);
}

TEST(FrequencyCellParameters, EachIdReachesItsOwnMember)
{
    using P = FrequencyCellParameters;
    auto plain = FrequencyRatioRunIdRows<P>();
    plain.push_back({7, 440.5, &P::frequency});
    {
        SCOPED_TRACE("frequency cell");
        // Each kind is checked on a fresh parameter block of that kind, because the plain kind
        // refuses id 24.
        ExpectIdsReachTheirMembers(plain, qiro::cells::SetFrequencyParameter, P(FrequencyCellKind::Plain));
    }
    auto quell = plain;
    quell.push_back({24, L"function group", &P::functionGroup});
    SCOPED_TRACE("dynamic-EQ frequency cell");
    ExpectIdsReachTheirMembers(quell, qiro::cells::SetFrequencyParameter, P(FrequencyCellKind::Quell));
}

class FrequencyControlTest : public testing::TestWithParam<FrequencyCellKind> {
protected:
    FrequencyControlTest() { AddCellResources(library); }

    FrequencyCellControl& MakeCell(int enabled = 1)
    {
        if (GetParam() == FrequencyCellKind::Quell) {
            cell = std::make_unique<QiroQuellFrequencyControl>(&library);
        } else {
            cell = std::make_unique<QiroFrequencyControl>(&library);
        }
        EXPECT_TRUE(cell->SetValue(FrequencyCellId::BaseColourName, L"EQ"));
        EXPECT_TRUE(cell->SetValue(FrequencyCellId::BackgroundSuffix, L"Mid"));
        EXPECT_TRUE(cell->SetValue(FrequencyCellId::Enabled, enabled));
        return *cell;
    }

    // A new cell for the shared checks, as MakeCell makes it.
    CellMaker Maker()
    {
        // Moves the fixture's cell out to the caller, which leaves the fixture's pointer empty.
        return [this](int enabled) -> std::unique_ptr<ControlImpl> {
            MakeCell(enabled);
            return std::move(cell);
        };
    }

    std::unique_ptr<qiro_testkit::Canvas> Draw() { return DrawCell(*cell); }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<FrequencyCellControl> cell;
};

TEST_P(FrequencyControlTest, FrequencyRightAlignedAtTheTopRight)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double hz;
        const wchar_t* text; // null: nothing drawn
        const wchar_t* unit;
    } cases[] = {
        {999.9, L"999", L"Hz"},
        {1000, L"1.0", L"kHz"},
        {12345, L"12.3", L"kHz"},
        {1e300, nullptr, nullptr}, // drawn, see below
        {inf, nullptr, nullptr},
        {-inf, nullptr, nullptr},
        {std::numeric_limits<double>::quiet_NaN(), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hz);
        MakeCell();
        cell->SetValue(FrequencyCellId::FrequencyInHz, c.hz);
        cell->Initialise(kWidth, kHeight);
        const auto canvas = Draw();
        // A huge finite value still draws white ink in the value area, unlike the infinities and
        // NaN, which draw nothing.
        if (c.hz == 1e300) {
            EXPECT_GT(canvas->count(kWhite, RECT{52, 5, 98, 19}), 5);
            continue;
        }
        std::optional<CellValueText> value;
        if (c.text != nullptr) value = CellValueText{c.text, c.unit, 2};
        ExpectValueInk(*canvas, library, kBackground, RECT{52, 5, 97, 19}, value);
        // White appears nowhere else on the canvas, so any white pixel means the value was drawn.
        EXPECT_EQ(canvas->count(kWhite) > 0, c.text != nullptr);
    }
}

TEST_P(FrequencyControlTest, StatusImageByActivityOverTheBlackArea)
{
    ExpectStatusImageByActivity(library, Maker(),
                                {FrequencyCellId::StatusImageIndex, FrequencyCellId::StatusImageListActive,
                                 FrequencyCellId::StatusImageListInactive},
                                POINT{7, 20});
    MakeCell(0);
    cell->Initialise(kWidth, kHeight);
    // Disabled, the point (95, 45) shows the greyed background.
    EXPECT_EQ(Draw()->pixel(95, 45), GreyOf(kBackground));
}

TEST_P(FrequencyControlTest, SwitchWheneverThereIsAState)
{
    auto& on = library.addImageList(L"Switch On", 30, 12, 1);
    auto& off = library.addImageList(L"Switch Off", 30, 12, 1);
    // The dynamic-EQ cell draws the switch image twice.
    const size_t points = GetParam() == FrequencyCellKind::Quell ? 2u : 1u;
    const struct {
        int state;
        int expected; // 1 on, 0 off, -1 none
    } cases[] = {{1, 1}, {0, 0}, {5, 0}, {-1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        MakeCell();
        cell->SetValue(FrequencyCellId::SwitchState, c.state);
        cell->SetValue(FrequencyCellId::SwitchAsImage, 1);
        cell->SetValue(FrequencyCellId::SwitchOnLabel, L"Switch On");
        cell->SetValue(FrequencyCellId::SwitchOffLabel, L"Switch Off");
        cell->Initialise(kWidth, kHeight);
        on.clear();
        off.clear();
        Draw();
        const auto& used = c.expected == 1 ? on : off;
        EXPECT_EQ((c.expected == 1 ? off : on).calls().size(), 0u);
        // With no state, the on list was already checked above, and the off list must be untouched
        // too.
        if (c.expected == -1) {
            EXPECT_TRUE(off.calls().empty());
            continue;
        }
        ASSERT_EQ(used.calls().size(), points);
        EXPECT_EQ(used.calls()[0].at.x, 3);
        EXPECT_EQ(used.calls()[0].at.y, 67);
        if (points == 2) {
            EXPECT_EQ(used.calls()[1].at.x, 103);
            EXPECT_EQ(used.calls()[1].at.y, 67);
        }
    }
}

TEST_P(FrequencyControlTest, FunctionKeyFaceAndMark)
{
    const struct {
        int state, keyActive, keyMark;
        COLORREF face;
    } cases[] = {{1, 1, 0, kIndication}, {0, 1, 0, kBright}, {0, 0, 0, GreyOf(kBright)}, {1, 0, 1, kYellow}};
    for (const auto& c : cases) {
        MakeCell();
        cell->SetValue(FrequencyCellId::SwitchState, c.state);
        cell->SetValue(FrequencyCellId::KeyActive, c.keyActive);
        cell->SetValue(FrequencyCellId::KeyCopyMark, c.keyMark);
        cell->SetValue(FrequencyCellId::SwitchOnLabel, L"ON");
        cell->SetValue(FrequencyCellId::SwitchOffLabel, L"OFF");
        cell->Initialise(kWidth, kHeight);
        EXPECT_EQ(Draw()->pixel(6, 66), c.face) << c.state << c.keyActive << c.keyMark;
    }
}

TEST_P(FrequencyControlTest, FunctionGroupOnlyInTheDynamicEqCell)
{
    for (int enabled : {1, 0}) {
        SCOPED_TRACE(enabled);
        MakeCell(enabled);
        const bool takesFunctionGroup = GetParam() == FrequencyCellKind::Quell;
        // The plain cell refuses the function group, so it also draws no label ink in the label
        // area.
        EXPECT_EQ(cell->SetValue(FrequencyCellId::FunctionGroupText, L"BAND 2"), takesFunctionGroup);
        cell->Initialise(kWidth, kHeight);
        const auto canvas = Draw();
        const COLORREF colour = enabled == 1 ? kIndication : GreyOf(kIndication);
        const int inked = canvas->count(colour, RECT{4, 49, 54, 67});
        if (GetParam() == FrequencyCellKind::Quell) {
            EXPECT_GT(inked, 5);
        } else {
            EXPECT_EQ(inked, 0);
        }
    }
}

TEST_P(FrequencyControlTest, DescriptionGreyWhenDisabledAndMarked)
{
    for (int enabled : {1, 0}) {
        MakeCell(enabled);
        cell->SetValue(FrequencyCellId::Description, L"FREQ");
        cell->Initialise(kWidth, kHeight);
        const auto canvas = Draw();
        EXPECT_GT(canvas->count(enabled == 1 ? kIndication : GreyOf(kIndication), RECT{0, 0, 52, 16}), 5) << enabled;
    }
    // Each mark shows even on a disabled cell: the copy mark in yellow, the isolation mark in its
    // own colour.
    for (int mark : {FrequencyCellId::DescriptionCopyMark, FrequencyCellId::DescriptionIsolationMark}) {
        MakeCell(0);
        cell->SetValue(FrequencyCellId::Description, L"FREQ");
        cell->SetValue(mark, 1);
        cell->Initialise(kWidth, kHeight);
        EXPECT_GT(Draw()->count(mark == FrequencyCellId::DescriptionCopyMark ? kYellow : kIsolation), 5) << mark;
    }
}

// Each parameterised test runs once for each kind.
INSTANTIATE_TEST_SUITE_P(BothCells, FrequencyControlTest,
                         testing::Values(FrequencyCellKind::Plain, FrequencyCellKind::Quell));

} // namespace
