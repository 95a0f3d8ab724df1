/*
 * Checks the effect frequency cell: which ids its table accepts and which member each reaches, and
 * how text, integer or double become the value in its box. It also checks that a "kHz" text paints
 * the same twice, the status image, description mark and switch, and that the loaded library makes
 * a cell that paints.
 */
#include "QiroFXFrequencyControl.h"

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
using qiro_testkit::ExpectIdsReachTheirMembers;
using qiro_testkit::Joined;
using qiro_testkit::ExpectParameterTable;
using qiro_testkit::IdRange;
using qiro::cells::CellValueText;
using qiro::cells::FxFrequencyCellId;
using qiro::cells::FxFrequencyCellParameters;

// The box in which the value ink is expected for this cell.
constexpr RECT kValueBox{36, 2, 98, 18};

TEST(FxFrequencyCellParameters, TableTakesIdsOneToTwentyFour)
{
    FxFrequencyCellParameters p;
    // Id 14 takes text here, being the description, where the effect parameter cell uses it for
    // the unit.
    ExpectParameterTable(
        [&](std::int16_t id, const qiro::ValueCell& cell) { return SetFxFrequencyParameter(p, id, cell); },
        {IdRange(1, 24), {3, 4, 10, 12, 13, 14, 15, 17, 18, 22, 23}, {9}});
}

TEST(FxFrequencyCellParameters, EachIdReachesItsOwnMember)
{
    using P = FxFrequencyCellParameters;
    // Rows mirror the switch in SetFxFrequencyParameter; 22 is the inactive and 23 the active
    // background list.
    const auto rows = Joined(KnobHeadIdRows<P>(), {
        {5, 205, &P::spare5},
        {7, 207, &P::valueType},
        {8, 208, &P::integerHz},
        {9, 440.5, &P::doubleHz},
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
        {20, 220, &P::descriptionCopyMark},
        {21, 221, &P::switchAsImage},
        {22, L"background list inactive", &P::backgroundListInactive},
        {23, L"background list active", &P::backgroundListActive},
        {24, 224, &P::backgroundImages},
    });
    ExpectIdsReachTheirMembers(rows, qiro::cells::SetFxFrequencyParameter);
}

class FxFrequencyControlTest : public testing::Test {
protected:
    FxFrequencyControlTest() { AddCellResources(library); }

    QiroFXFrequencyControl& MakeCell(int enabled = 1)
    {
        cell = std::make_unique<QiroFXFrequencyControl>(&library);
        EXPECT_TRUE(cell->SetValue(FxFrequencyCellId::BaseColourName, L"EQ"));
        EXPECT_TRUE(cell->SetValue(FxFrequencyCellId::BackgroundSuffix, L"Mid"));
        // Enabled is always set here, unlike the effect parameter fixture, which can leave it
        // unset.
        EXPECT_TRUE(cell->SetValue(FxFrequencyCellId::Enabled, enabled));
        return *cell;
    }

    // A new cell for the shared checks, as MakeCell makes it.
    CellMaker Maker()
    {
        return [this](int enabled) -> std::unique_ptr<ControlImpl> {
            MakeCell(enabled);
            // Moves the cell out to the caller, leaving the fixture's pointer null.
            return std::move(cell);
        };
    }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<QiroFXFrequencyControl> cell;
};

TEST_F(FxFrequencyControlTest, ValueByTextOrType)
{
    const double inf = std::numeric_limits<double>::infinity();
    // A non-empty text wins over type and numbers, and a text with "kHz" is split into number and
    // unit, so "12kHz" gives "12" with "kHz". Integer 0, a NaN double and type -1 draw nothing,
    // even with numbers set.
    const struct {
        const char* what;
        const wchar_t* text;
        int type;
        int integer;
        double value;
        const wchar_t* shown; // null: nothing drawn
        const wchar_t* unit;
    } cases[] = {
        {"text with kHz", L"12kHz", 1, 0, 440, L"12", L"kHz"},
        {"text without kHz", L"OFF", 0, 2500, inf, L"OFF", L""},
        {"integer 2500 in whole kHz", L"", 0, 2500, 440, L"2", L"kHz"},
        {"integer Hz", L"", 0, 440, inf, L"440", L"Hz"},
        {"integer 0", L"", 0, 0, 440, nullptr, nullptr},
        {"double 2500", L"", 1, 2500, 2500, L"2.5", L"kHz"},
        {"double 440 within three characters", L"", 1, 0, 440, L"440", L"Hz"},
        {"double NaN", L"", 1, 0, std::numeric_limits<double>::quiet_NaN(), nullptr, nullptr},
        {"no value type", L"", -1, 2500, 2500, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case sets all four values on a new cell, so no earlier case carries over.
        MakeCell();
        cell->SetValue(FxFrequencyCellId::ValueType, c.type);
        cell->SetValue(FxFrequencyCellId::IntegerFrequencyInHz, c.integer);
        cell->SetValue(FxFrequencyCellId::DoubleFrequencyInHz, c.value);
        cell->SetValue(FxFrequencyCellId::ValueText, std::wstring(c.text));
        cell->Initialise(kWidth, kHeight);
        std::optional<CellValueText> value;
        // Alignment 2, right-aligned like the effect parameter cell's value.
        if (c.shown != nullptr) value = CellValueText{c.shown, c.unit, 2};
        ExpectValueInk(*DrawCell(*cell), library, kBackground, kValueBox, value);
    }
}

TEST_F(FxFrequencyControlTest, TextWithKilohertzLooksTheSameOnEveryPaint)
{
    MakeCell();
    cell->SetValue(FxFrequencyCellId::ValueText, L"2.5kHz");
    cell->Initialise(kWidth, kHeight);
    const auto first = DrawCell(*cell);
    // A second paint of unchanged parameters must give the same pixels as the first.
    const auto second = DrawCell(*cell);
    EXPECT_EQ(first->pixels(), second->pixels());
    ExpectValueInk(*second, library, kBackground, kValueBox, CellValueText{L"2.5", L"kHz", 2});
}

TEST_F(FxFrequencyControlTest, StatusImageAtItsOwnPointByActivity)
{
    // Expects the image at (6,20), the same point the effect parameter cell checks.
    ExpectStatusImageByActivity(library, Maker(),
                                {FxFrequencyCellId::StatusImageIndex, FxFrequencyCellId::StatusImageListActive,
                                 FxFrequencyCellId::StatusImageListInactive},
                                POINT{6, 20});
}

TEST_F(FxFrequencyControlTest, KeyNeverMarkedDescriptionMarkedByTwenty)
{
    MakeCell();
    cell->SetValue(FxFrequencyCellId::Description, L"FREQ");
    cell->SetValue(FxFrequencyCellId::SwitchState, 1);
    cell->SetValue(FxFrequencyCellId::SwitchOnLabel, L"ON");
    // Id 20 is the description copy mark; 25 is past the table and refused.
    cell->SetValue(FxFrequencyCellId::DescriptionCopyMark, 1);
    EXPECT_FALSE(cell->SetValue(25, 1));
    cell->Initialise(kWidth, kHeight);
    const auto canvas = DrawCell(*cell);
    // The key at (6,66) keeps the indication colour, and more than five yellow pixels are expected
    // in (0,0)-(60,20) with the mark on.
    EXPECT_EQ(canvas->pixel(6, 66), kIndication);
    EXPECT_GT(canvas->count(kYellow, RECT{0, 0, 60, 20}), 5);
}

TEST_F(FxFrequencyControlTest, SwitchForStateZeroAndOne)
{
    // Built through Maker, so each cell has "EQ", "Mid" and the given enabled state.
    ExpectSwitchWheneverThereIsAState(library, Maker(),
                                      {FxFrequencyCellId::SwitchState, FxFrequencyCellId::SwitchAsImage,
                                       FxFrequencyCellId::SwitchOnLabel, FxFrequencyCellId::SwitchOffLabel});
}

// Loaded from the DLL with base colour "FX" and "FX Dark" set; column 100, one past the 100 px
// drawn, must show that colour.
TEST(FxFrequencyControlLibrary, CreateControlMakesTheCell)
{
    qiro_testkit::FakeResourceLibrary library;
    library.setColour(L"FX Dark", RGB(0, 80, 160));
    qiro_testkit::LoadedControl control(L"QiroFXFrequencyControl.dll", &library);
    ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
    EXPECT_TRUE(control->SetValue(FxFrequencyCellId::BaseColourName, L"FX"));
    EXPECT_TRUE(control->SetValues({FxFrequencyCellId::StripIndex, FxFrequencyCellId::UseStripParity,
                                    FxFrequencyCellId::Enabled}, std::vector<int>{3, 1, 1}));
    EXPECT_FALSE(control->SetValue(25, 1));
    control->Initialise(100, 82);
    qiro_testkit::Canvas canvas(101, 82, RGB(255, 0, 255));
    control->Draw(canvas.dc(), 100, 82, false);
    EXPECT_EQ(canvas.pixel(100, 40), RGB(0, 80, 160));
}

} // namespace
