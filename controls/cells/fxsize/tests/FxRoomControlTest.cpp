/*
 * Tests the shared room table and text against tables, then draws both concrete controls from a
 * fake resource library. A free MakeCell template builds either kind with the same base colour,
 * background suffix and optional Enabled. Each drawing test therefore runs identical steps on both
 * cells, and only the kind differs.
 */
#include "FxRoomCell.h"
#include "QiroFxDiffControl.h"
#include "QiroFxSizeControl.h"

#include "qiro/ColourMath.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_knob_testing/KnobRunIdTables.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace qiro_knob_testing;
using qiro_testkit::ExpectIdsReachTheirMembers;
using qiro_testkit::Joined;
using qiro_testkit::ExpectParameterTable;
using qiro_testkit::IdRange;
using qiro::cells::CellValueText;
using qiro::cells::FxRoomCellKind;
using qiro::cells::FxRoomCellId;
using qiro::cells::FxRoomCellParameters;
using qiro::cells::FxRoomText;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(FxRoomCellParameters, TableTakesIdsOneToEighteen)
{
    FxRoomCellParameters p;
    // Checks ids 1 to 18. Among ids 5 to 18, the string ids are 11 to 14, 16 and 17, as in the
    // rows below, and 9 is the only double.
    ExpectParameterTable([&](std::int16_t id, const qiro::ValueCell& cell) { return SetFxRoomParameter(p, id, cell); },
                         {IdRange(1, 18), {3, 4, 11, 12, 13, 14, 16, 17}, {9}});
}

// The size and diffusion cells share one parameter table.
TEST(FxRoomCellParameters, EachIdReachesItsOwnMember)
{
    using P = FxRoomCellParameters;
    // Ids 8 and 9 are listed in numeric order, although the enum declares 9 first. Rows 16 and 17
    // pin inactive before active.
    const auto rows = Joined(KnobHeadIdRows<P>(), {
        {5, 205, &P::spare5},
        {7, 207, &P::valueType},
        {8, 208, &P::integerValue},
        {9, 2.5, &P::doubleValue},
        {10, 210, &P::statusImage},
        {11, L"status list active", &P::statusListActive},
        {12, L"status list inactive", &P::statusListInactive},
        {13, L"description", &P::description},
        {14, L"sub-description", &P::subDescription},
        {15, 215, &P::descriptionCopyMark},
        {16, L"background list inactive", &P::backgroundListInactive},
        {17, L"background list active", &P::backgroundListActive},
        {18, 218, &P::backgroundImages},
    });
    ExpectIdsReachTheirMembers(rows, qiro::cells::SetFxRoomParameter);
}

TEST(FxRoomText, SizeInMetresDiffusionWithoutUnit)
{
    // The cases check that integer 0 shows nothing for size but 0 for diffusion, and that signs
    // are dropped (-7, -4.5). They also check that 12.25 rounds to 12.3, that any type but -1 and
    // 0 uses the double, and that infinities and NaN give nothing.
    const struct {
        FxRoomCellKind kind;
        int type;
        int integer;
        double number;
        std::optional<CellValueText> text;
    } cases[] = {
        {FxRoomCellKind::Size, 0, 0, 2.0, std::nullopt},
        {FxRoomCellKind::Diffusion, 0, 0, 2.0, CellValueText{L"0", L"", 0}},
        {FxRoomCellKind::Size, 0, 25, 2.0, CellValueText{L"25", L"m", 0}},
        {FxRoomCellKind::Diffusion, 0, -7, 2.0, CellValueText{L"7", L"", 0}},
        {FxRoomCellKind::Size, 1, 25, 12.25, CellValueText{L"12.3", L"m", 0}},
        {FxRoomCellKind::Diffusion, 3, 25, 0.0, CellValueText{L"0.0", L"", 0}},
        {FxRoomCellKind::Size, 1, 25, -4.5, CellValueText{L"4.5", L"m", 0}},
        {FxRoomCellKind::Size, -1, 25, 2.0, std::nullopt},
        {FxRoomCellKind::Diffusion, -1, 0, 2.0, std::nullopt},
        {FxRoomCellKind::Size, 1, 25, kInfinity, std::nullopt},
        {FxRoomCellKind::Diffusion, 1, 25, -kInfinity, std::nullopt},
        {FxRoomCellKind::Diffusion, 1, 25, std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& c : cases) {
        // The kind, type, integer and number are streamed, so a failure names its case.
        EXPECT_EQ(FxRoomText(c.kind, c.type, c.integer, c.number), c.text)
            << (c.kind == FxRoomCellKind::Size ? "size " : "diffusion ") << c.type << " " << c.integer << " "
            << c.number;
    }
}

// An enabled of -1 leaves Enabled at its default.
template <class Cell>
std::unique_ptr<Cell> MakeCell(qiro_testkit::FakeResourceLibrary& library, int enabled)
{
    auto cell = std::make_unique<Cell>(&library);
    EXPECT_TRUE(cell->SetValue(FxRoomCellId::BaseColourName, L"EQ"));
    EXPECT_TRUE(cell->SetValue(FxRoomCellId::BackgroundSuffix, L"Mid"));
    if (enabled != -1) {
        EXPECT_TRUE(cell->SetValue(FxRoomCellId::Enabled, enabled));
    }
    return cell;
}

class FxRoomControlTest : public testing::Test {
protected:
    // Each test gets a fresh library with the shared cell resources.
    FxRoomControlTest() { AddCellResources(library); }

    qiro_testkit::FakeResourceLibrary library;
};

TEST_F(FxRoomControlTest, DefaultsDrawOnlyTheGreyBackground)
{
    // Held as ControlImpl, so the loop runs the same check on both kinds.
    std::vector<std::unique_ptr<ControlImpl>> cells;
    cells.push_back(MakeCell<QiroFxSizeControl>(library, -1));
    cells.push_back(MakeCell<QiroFxDiffControl>(library, -1));
    for (const auto& cell : cells) {
        cell->Initialise(kWidth, kHeight);
        // Only grey background covers the whole kWidth + 1 by kHeight canvas, because no value is
        // shown at type -1.
        EXPECT_EQ(DrawCell(*cell)->count(GreyOf(kBackground)), (kWidth + 1) * kHeight);
    }
}

TEST_F(FxRoomControlTest, IntegerZeroOnlyInTheDiffusionCell)
{
    auto size = MakeCell<QiroFxSizeControl>(library, 1);
    auto diffusion = MakeCell<QiroFxDiffControl>(library, 1);
    // Both cells get type 0 and integer 0 and are initialised before drawing.
    for (ControlImpl* cell : {static_cast<ControlImpl*>(size.get()), static_cast<ControlImpl*>(diffusion.get())}) {
        cell->SetValue(FxRoomCellId::ValueType, 0);
        cell->SetValue(FxRoomCellId::IntegerValue, 0);
        cell->Initialise(kWidth, kHeight);
    }
    // Both use the same value box, but only the diffusion cell draws 0.
    ExpectValueInk(*DrawCell(*size), library, kBackground, RECT{4, 16, 54, 32}, std::nullopt);
    ExpectValueInk(*DrawCell(*diffusion), library, kBackground, RECT{4, 16, 54, 32}, CellValueText{L"0", L"", 0});
}

TEST_F(FxRoomControlTest, SizeInMetres)
{
    auto size = MakeCell<QiroFxSizeControl>(library, 1);
    size->SetValue(FxRoomCellId::ValueType, 1);
    // Type 1 uses the double, so 12.5 is drawn as 12.5 with m beside it.
    size->SetValue(FxRoomCellId::DoubleValue, 12.5);
    size->Initialise(kWidth, kHeight);
    ExpectValueInk(*DrawCell(*size), library, kBackground, RECT{4, 16, 54, 32}, CellValueText{L"12.5", L"m", 0});
}

TEST_F(FxRoomControlTest, StatusImageByActivity)
{
    // Each kind is checked with the same ids and at the point of kFxRoomStatusImageAt.
    ExpectStatusImageByActivity(
        library, [this](int enabled) -> std::unique_ptr<ControlImpl> { return MakeCell<QiroFxSizeControl>(library, enabled); },
        {FxRoomCellId::StatusImageIndex, FxRoomCellId::StatusImageListActive, FxRoomCellId::StatusImageListInactive},
        POINT{49, 4});
    ExpectStatusImageByActivity(
        library, [this](int enabled) -> std::unique_ptr<ControlImpl> { return MakeCell<QiroFxDiffControl>(library, enabled); },
        {FxRoomCellId::StatusImageIndex, FxRoomCellId::StatusImageListActive, FxRoomCellId::StatusImageListInactive},
        POINT{49, 4});
}

TEST(FxRoomControlLibraries, CreateControlMakesEachCell)
{
    // 19 is the first id past the table.
    for (const wchar_t* dll : {L"QiroFxSizeControl.dll", L"QiroFxDiffControl.dll"}) {
        // Both libraries must create a cell with the same ids, values and table length.
        ExpectCreateControlMakesTheCell(
            {dll,
             FxRoomCellId::BaseColourName,
             {FxRoomCellId::StripIndex, FxRoomCellId::UseStripParity, FxRoomCellId::Enabled},
             {3, 1, 1},
             19});
    }
}

} // namespace
