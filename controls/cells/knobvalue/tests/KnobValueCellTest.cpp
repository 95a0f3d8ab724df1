/*
 * Tests the knob value cell in two layers: the pure parameter table and box text first, then the
 * control drawn on a canvas backed by a fake resource library. MakeCell builds a fresh control
 * with base colour "EQ", background suffix "Mid" and an Enabled value, unless it is given -1. Draw
 * initialises the cell at kWidth by kHeight and then draws it, so each draw picks up the
 * parameters set before it. Most checks count pixels of one colour inside a rectangle, or read the
 * calls recorded on image lists.
 */
#include "KnobValueCell.h"
#include "QiroKnobValueOnOffControl.h"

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
using qiro::cells::KnobValueBoxText;
using qiro::cells::KnobValueCellId;
using qiro::cells::KnobValueCellParameters;

// The value box on the canvas. It is 87 by 29 pixels (94 - 7 and 50 - 21), the same size as the
// box image lists the images test registers.
constexpr RECT kBox{7, 21, 94, 50};
// Registered under the name Paint asks for when greyValueText is not 0. "White" is used otherwise.
constexpr COLORREF kGreyDark = RGB(0x50, 0x50, 0x50); // "GREY Dark"
// The default doubleValue. With value type 1, KnobValueBoxText turns it into an empty box.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The lists are the accepted ids 1 to 26, then the ids that take strings (the string members in
// the row table below), then 9, the only double. Every other accepted id takes an integer.
TEST(KnobValueCellParameters, TableTakesIdsOneToTwentySix)
{
    KnobValueCellParameters p;
    ExpectParameterTable(
        [&](std::int16_t id, const qiro::ValueCell& cell) { return SetKnobValueParameter(p, id, cell); },
        {IdRange(1, 26), {3, 4, 10, 11, 12, 14, 15, 17, 19, 20, 21, 23, 24}, {9}});
}

// Each row gives a different value, such as 205 for id 5 or 207 for id 7. A case that stores into
// the wrong member therefore shows up as a wrong value. The head rows for the ids not listed here
// come from KnobHeadIdRows.
TEST(KnobValueCellParameters, EachIdReachesItsOwnMember)
{
    using P = KnobValueCellParameters;
    const auto rows = Joined(KnobHeadIdRows<P>(), {
        {5, 205, &P::spare5},
        {7, 207, &P::valueType},
        {8, 208, &P::integerValue},
        {9, 0.5, &P::doubleValue},
        {10, L"description", &P::description},
        {11, L"sub-description", &P::subDescription},
        {12, L"spare string", &P::spare12},
        {13, 213, &P::switchState},
        {14, L"switch off", &P::switchOffLabel},
        {15, L"switch on", &P::switchOnLabel},
        {16, 216, &P::keyActive},
        {17, L"value text", &P::valueText},
        {18, 218, &P::greyValueText},
        {19, L"value font", &P::fontName},
        {20, L"box list inactive", &P::boxListInactive},
        {21, L"box list active", &P::boxListActive},
        {22, 222, &P::spare22},
        {23, L"background list inactive", &P::backgroundListInactive},
        {24, L"background list active", &P::backgroundListActive},
        {25, 225, &P::backgroundImages},
        {26, 226, &P::images},
    });
    ExpectIdsReachTheirMembers(rows, qiro::cells::SetKnobValueParameter);
}

// These defaults make a fresh cell greyed (enabled -1) and boxless (valueType -1), with its key
// lit (keyActive 1).
TEST(KnobValueCellParameters, Defaults)
{
    const KnobValueCellParameters p;
    EXPECT_EQ(p.enabled, -1);
    EXPECT_EQ(p.valueType, -1);
    EXPECT_EQ(p.doubleValue, kInfinity);
    EXPECT_EQ(p.keyActive, 1);
    EXPECT_EQ(p.fontName, L"Textcontrol Text");
}

// Type -1 shows nothing and type 0 shows the integer. Type 1 shows the double: nothing for either
// infinity or NaN, and the exponent form for large values (1e6 gives "1e+06"). Any other type
// shows the host's text unchanged, 7 and -2 included.
TEST(KnobValueBoxText, ByValueType)
{
    const struct {
        int type;
        int integer;
        double number;
        const wchar_t* text;
        const wchar_t* shown;
    } cases[] = {
        {-1, 5, 1.0, L"x", L""},
        {0, 0, 1.0, L"x", L"0"},
        {0, -3, 1.0, L"x", L"-3"},
        {1, 5, kInfinity, L"x", L""},
        {1, 5, -kInfinity, L"x", L""},
        {1, 5, std::numeric_limits<double>::quiet_NaN(), L"x", L""},
        {1, 5, 0.5, L"x", L"0.5"},
        {1, 5, 1e6, L"x", L"1e+06"},
        {1, 5, 2500000.0, L"x", L"2.5e+06"},
        {2, 5, 0.5, L"Tap & Hold", L"Tap & Hold"},
        {7, 5, 0.5, L"seven", L"seven"},
        {-2, 5, 0.5, L"minus two", L"minus two"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KnobValueBoxText(c.type, c.integer, c.number, c.text), c.shown) << c.type << " " << c.number;
    }
}

class KnobValueControlTest : public testing::Test {
protected:
    // AddCellResources registers the colours and fonts shared by the knob cells. The font named
    // here is the default fontName, so the value text draws in a known face.
    KnobValueControlTest()
    {
        AddCellResources(library);
        library.setColour(L"GREY Dark", kGreyDark);
        library.setFont(L"Textcontrol Text", L"Liberation Sans", 14, true);
    }

    // Replaces any earlier cell. Passing -1 leaves Enabled unset, so its default of -1 holds.
    QiroKnobValueOnOffControl& MakeCell(int enabled = 1)
    {
        cell = std::make_unique<QiroKnobValueOnOffControl>(&library);
        EXPECT_TRUE(cell->SetValue(KnobValueCellId::BaseColourName, L"EQ"));
        EXPECT_TRUE(cell->SetValue(KnobValueCellId::BackgroundSuffix, L"Mid"));
        if (enabled != -1) {
            EXPECT_TRUE(cell->SetValue(KnobValueCellId::Enabled, enabled));
        }
        return *cell;
    }

    // The returned maker moves the cell out. After each call `cell` is empty, so Draw and
    // ExpectBox cannot be used on cells the maker makes.
    CellMaker Maker()
    {
        return [this](int enabled) -> std::unique_ptr<ControlImpl> {
            MakeCell(enabled);
            return std::move(cell);
        };
    }

    // Initialise runs on every draw, so parameters set since the last one take effect.
    std::unique_ptr<qiro_testkit::Canvas> Draw()
    {
        cell->Initialise(kWidth, kHeight);
        return DrawCell(*cell);
    }

    // The picture of a cell with a value box: nothing but the active background, the black area
    // and the black box with the text shown centred in it.
    void ExpectBox(const qiro_testkit::Canvas& canvas, const std::wstring& shown, COLORREF colour)
    {
        // The box fill RGB(0, 0, 0) matches boxFill in Paint.
        ExpectBoxText(canvas, library, kBackground, kBox, RGB(0, 0, 0), shown, colour);
    }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<QiroKnobValueOnOffControl> cell;
};

TEST_F(KnobValueControlTest, DefaultsDrawOnlyTheGreyBackground)
{
    // Passing -1 leaves Enabled at its default.
    MakeCell(-1);
    const auto canvas = Draw();
    // The count is the whole canvas, kWidth + 1 columns by kHeight rows, so no ink of any other
    // colour was drawn.
    EXPECT_EQ(canvas->count(GreyOf(kBackground)), (kWidth + 1) * kHeight);
}

TEST_F(KnobValueControlTest, NoValueTypeDrawsNoBoxButTheDescriptionAndSwitch)
{
    // DoubleValue is set but ValueType is not, so the box must stay away while the description and
    // the switch still draw.
    MakeCell();
    cell->SetValue(KnobValueCellId::Description, L"DELAY");
    cell->SetValue(KnobValueCellId::SwitchState, 1);
    cell->SetValue(KnobValueCellId::SwitchOnLabel, L"ON");
    cell->SetValue(KnobValueCellId::DoubleValue, 0.5);
    const auto canvas = Draw();
    EXPECT_EQ(canvas->count(kBlack), 0);
    EXPECT_EQ(canvas->count(RGB(0, 0, 0), kBox), 0);
    EXPECT_EQ(canvas->count(kWhite, kBox), 0);
    EXPECT_GT(canvas->count(kIndication, RECT{0, 0, 101, 20}), 0) << "description";
    // (5, 65) lies on the key face, which is lit because the state is 1 and keyActive keeps its
    // default of 1.
    EXPECT_EQ(canvas->pixel(5, 65), kIndication) << "key on";
}

TEST_F(KnobValueControlTest, BoxTextCentredInWhiteOrGreyDark)
{
    const struct {
        int type;
        int grey;
        const wchar_t* shown;
    } cases[] = {{0, 0, L"-3"}, {1, 0, L"0.5"}, {2, 0, L"Tap & Hold"}, {5, 1, L"Tap & Hold"}, {0, 1, L"-3"}};
    for (const auto& c : cases) {
        MakeCell();
        cell->SetValue(KnobValueCellId::ValueType, c.type);
        cell->SetValue(KnobValueCellId::IntegerValue, -3);
        cell->SetValue(KnobValueCellId::DoubleValue, 0.5);
        cell->SetValue(KnobValueCellId::ValueText, L"Tap & Hold");
        cell->SetValue(KnobValueCellId::GreyValueText, c.grey);
        SCOPED_TRACE(testing::Message() << c.type << " grey " << c.grey);
        const COLORREF colour = c.grey != 0 ? kGreyDark : kWhite;
        const auto canvas = Draw();
        EXPECT_GT(canvas->count(colour), 0);
        ExpectBox(*canvas, c.shown, colour);
    }
}

TEST_F(KnobValueControlTest, DoubleWithoutValueLeavesTheBoxEmpty)
{
    MakeCell();
    cell->SetValue(KnobValueCellId::ValueType, 1);
    // Type 1 with the default infinite double still draws the black box, but with empty text.
    ExpectBox(*Draw(), L"", kWhite);
}

TEST_F(KnobValueControlTest, DescriptionGreyUnlessEnabledIsOne)
{
    // Enabled 2 and -1 both count as inactive, because only exactly 1 is active.
    for (int enabled : {-1, 0, 1, 2}) {
        MakeCell(enabled);
        cell->SetValue(KnobValueCellId::Description, L"DELAY");
        const auto canvas = Draw();
        const bool active = enabled == 1;
        EXPECT_EQ(canvas->count(kIndication) > 0, active) << enabled;
        EXPECT_EQ(canvas->count(GreyOf(kIndication)) > 0, !active) << enabled;
    }
}

TEST_F(KnobValueControlTest, ImagesForBoxAndSwitchWithTheBoxListByEnabled)
{
    // The box lists are 87 by 29, the size of kBox. The lists are cleared before every draw, so
    // the call counts belong to that draw alone.
    auto& active = library.addImageList(L"Box On", 87, 29, 1);
    auto& inactive = library.addImageList(L"Box Off", 87, 29, 1);
    auto& on = library.addImageList(L"Switch On", 39, 15, 1);
    for (int enabled : {-1, 0, 1, 2}) {
        MakeCell(enabled);
        cell->SetValue(KnobValueCellId::ValueType, 0);
        cell->SetValue(KnobValueCellId::ImagesInsteadOfBoxes, 1);
        cell->SetValue(KnobValueCellId::ValueBoxImageListActive, L"Box On");
        cell->SetValue(KnobValueCellId::ValueBoxImageListInactive, L"Box Off");
        cell->SetValue(KnobValueCellId::SwitchState, 1);
        cell->SetValue(KnobValueCellId::SwitchOnLabel, L"Switch On");
        active.clear();
        inactive.clear();
        on.clear();
        const auto canvas = Draw();
        // The active box list is used only when enabled is 1; every other value uses the inactive
        // list.
        const auto& used = enabled == 1 ? active : inactive;
        ASSERT_EQ(used.calls().size(), 1u) << enabled;
        EXPECT_EQ(used.calls()[0].index, 0);
        EXPECT_EQ(used.calls()[0].at.x, 7);
        EXPECT_EQ(used.calls()[0].at.y, 21);
        EXPECT_TRUE((enabled == 1 ? inactive : active).calls().empty());
        ASSERT_EQ(on.calls().size(), 1u) << "the switch is an image too";
        EXPECT_EQ(on.calls()[0].at.y, 67);
        // (9, 23) lies inside the box, two pixels in from its corner, so it shows the image's own
        // colour and proves no black box was filled over it.
        EXPECT_EQ(canvas->pixel(9, 23), used.FrameColour(0)) << "the box image, no black box over it";
    }
}

TEST_F(KnobValueControlTest, SwitchWheneverThereIsAState)
{
    // The shared helper is given the ids for this cell's switch state, images flag and the two
    // labels.
    ExpectSwitchWheneverThereIsAState(library, Maker(),
                                      {KnobValueCellId::SwitchState, KnobValueCellId::ImagesInsteadOfBoxes,
                                       KnobValueCellId::SwitchOnLabel, KnobValueCellId::SwitchOffLabel});
}

TEST_F(KnobValueControlTest, KeyGreyUnlessKeyActiveIsOne)
{
    // Key activity is independent of enabled. Only keyActive 1 lights the face at (5, 65); 0, -1
    // and 2 grey it.
    for (int keyActive : {1, 0, -1, 2}) {
        MakeCell();
        cell->SetValue(KnobValueCellId::SwitchState, 1);
        cell->SetValue(KnobValueCellId::SwitchOnLabel, L"ON");
        cell->SetValue(KnobValueCellId::KeyActive, keyActive);
        EXPECT_EQ(Draw()->pixel(5, 65), keyActive == 1 ? kIndication : GreyOf(kIndication)) << keyActive;
    }
}

TEST(KnobValueControlLibrary, CreateControlMakesTheCell)
{
    // The cell is loaded from the DLL, given the base colour and then ids for strip index, strip
    // parity and enabled, set to 3, 1 and 1. 27 lies just past the ids 1 to 26 the parameter table
    // accepts.
    ExpectCreateControlMakesTheCell({L"QiroKnobValueOnOffControl.dll",
                                     KnobValueCellId::BaseColourName,
                                     {KnobValueCellId::StripIndex, KnobValueCellId::UseStripParity,
                                      KnobValueCellId::Enabled},
                                     {3, 1, 1},
                                     27});
}

} // namespace
