/*
 * Checks the effect parameter cell at two levels: the pure id table and value rules from
 * FxBarCell, and the drawn control through a fake resource library and pixel counts on a canvas. A
 * table of cases runs FxBarValueOf through units, signs, widths, decimals, infinities and the show
 * flag. The fixture makes a cell with base colour "EQ", background suffix "Mid" and an enabled
 * state, then initialises and draws it for ink, band and colour checks.
 */
#include "FxBarCell.h"
#include "QiroFXBarControl.h"

#include "qiro/ColourMath.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_knob_testing/KnobRunIdTables.h"
#include "qiro_testkit/ParameterTable.h"
#include "qiro_testkit/RectEquality.h"

#include <gtest/gtest.h>

#include <functional>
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
using qiro::cells::FxBarCellId;
using qiro::cells::FxBarCellParameters;
using qiro::cells::FxBarValue;
using qiro::cells::FxBarValueOf;

// Used for the -infinity case; +infinity is already the default double.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(FxBarCellParameters, TableTakesIdsOneToThirtyOne)
{
    FxBarCellParameters p;
    // Ids 1 to 31 are taken; the second list names the ids holding text and the third the one
    // holding a double, as the member rows below show.
    ExpectParameterTable([&](std::int16_t id, const qiro::ValueCell& cell) { return SetFxBarParameter(p, id, cell); },
                         {IdRange(1, 31), {3, 4, 10, 12, 13, 14, 15, 16, 18, 19, 21, 29, 30}, {9}});
}

// Shorthand for an expected value with alignment 2, the right-aligned value FxBarCell.cpp builds.
CellValueText Right(const std::wstring& text, const std::wstring& unit) { return {text, unit, 2}; }

TEST(FxBarCellParameters, EachIdReachesItsOwnMember)
{
    using P = FxBarCellParameters;
    // Each row pairs an id with a distinct value of its member's kind; 29 is the inactive and 30
    // the active background list, against the order of their names in the enum.
    const auto rows = Joined(KnobHeadIdRows<P>(), {
        {5, 205, &P::spare5},
        {7, 207, &P::valueType},
        {8, 208, &P::integerValue},
        {9, 1.25, &P::doubleValue},
        {10, L"value text", &P::valueText},
        {11, 211, &P::statusImage},
        {12, L"status list active", &P::statusListActive},
        {13, L"status list inactive", &P::statusListInactive},
        {14, L"unit", &P::unit},
        {15, L"description", &P::description},
        {16, L"sub-description", &P::subDescription},
        {17, 217, &P::switchState},
        {18, L"switch off", &P::switchOffLabel},
        {19, L"switch on", &P::switchOnLabel},
        {20, 220, &P::keyActive},
        {21, L"second label", &P::secondLabel},
        {22, 222, &P::showValue},
        {23, 223, &P::withSign},
        {24, 224, &P::decimalsBelow1000Hz},
        {25, 225, &P::decimals},
        {26, 226, &P::fieldWidth},
        {27, 227, &P::descriptionCopyMark},
        {28, 228, &P::switchAsImage},
        {29, L"background list inactive", &P::backgroundListInactive},
        {30, L"background list active", &P::backgroundListActive},
        {31, 231, &P::backgroundImages},
    });
    ExpectIdsReachTheirMembers(rows, qiro::cells::SetFxBarParameter);
}

TEST(FxBarValue, NumberRulesUnitsAndTheShowFlag)
{
    using Set = std::function<void(FxBarCellParameters&)>;
    // Each case starts from the defaults (type 0, integer 0, show 1, width 3, decimals 2, no unit,
    // double +infinity) and changes only what its lambda sets. For example, "width huge" expects
    // 31 blanks and "4", 32 characters for a width of 1000, and "decimals huge" stops at 15
    // decimals. "decimals negative" prints 2.5 with no decimals as "  3" in width 3.
    const struct {
        const char* name;
        Set set;
        bool drawn;
        // Compared whole, text, unit and alignment; nullopt means no number is drawn even when the
        // step is.
        std::optional<CellValueText> value;
    } cases[] = {
        {"defaults: integer 0", [](auto&) {}, true, Right(L"  0", L"")},
        {"Hz 44 behind a blank", [](auto& p) { p.unit = L"Hz", p.integerValue = 44; }, true, Right(L" 44", L"Hz")},
        {"Hz 999", [](auto& p) { p.unit = L"Hz", p.integerValue = 999; }, true, Right(L"999", L"Hz")},
        {"Hz 1000 is kHz", [](auto& p) { p.unit = L"Hz", p.integerValue = 1000; }, true, Right(L"1.00", L"kHz")},
        {"Hz 2500", [](auto& p) { p.unit = L"Hz", p.integerValue = 2500; }, true, Right(L"2.50", L"kHz")},
        {"ms 2500", [](auto& p) { p.unit = L"ms", p.integerValue = 2500; }, true, Right(L"2500", L"ms")},
        {"hz is not Hz", [](auto& p) { p.unit = L"hz", p.integerValue = 2500; }, true, Right(L"2500", L"hz")},
        {"sign on", [](auto& p) { p.withSign = 1, p.integerValue = 44; }, true, Right(L"+44", L"")},
        {"sign 2 is off", [](auto& p) { p.withSign = 2, p.integerValue = 44; }, true, Right(L" 44", L"")},
        {"negative without sign", [](auto& p) { p.integerValue = -7; }, true, Right(L" -7", L"")},
        {"width 6", [](auto& p) { p.fieldWidth = 6, p.integerValue = 44; }, true, Right(L"    44", L"")},
        {"width negative", [](auto& p) { p.fieldWidth = -5, p.integerValue = 44; }, true, Right(L"44", L"")},
        {"width huge", [](auto& p) { p.fieldWidth = 1000, p.integerValue = 4; },
         true, Right(std::wstring(31, L' ') + L"4", L"")},
        {"decimals huge", [](auto& p) { p.valueType = 1, p.doubleValue = 0.5, p.decimals = 99; },
         true, Right(L"0.500000000000000", L"")},
        {"decimals negative", [](auto& p) { p.valueType = 1, p.doubleValue = 2.5, p.decimals = -3; },
         true, Right(L"  3", L"")},
        {"double Hz below 1000", [](auto& p) { p.valueType = 1, p.unit = L"Hz", p.doubleValue = 440.4; },
         true, Right(L"440", L"Hz")},
        {"double Hz decimals below 1000",
         [](auto& p) { p.valueType = 1, p.unit = L"Hz", p.doubleValue = 440.4, p.decimalsBelow1000Hz = 1; },
         true, Right(L"440.4", L"Hz")},
        {"double Hz from 1000", [](auto& p) { p.valueType = 1, p.unit = L"Hz", p.doubleValue = 1500.0; },
         true, Right(L"1.50", L"kHz")},
        {"double dB signed", [](auto& p) { p.valueType = 1, p.unit = L"dB", p.doubleValue = 3.5, p.withSign = 1; },
         true, Right(L"+3.50", L"dB")},
        {"double negative", [](auto& p) { p.valueType = 1, p.unit = L"dB", p.doubleValue = -3.25; },
         true, Right(L"-3.25", L"dB")},
        {"double +infinity", [](auto& p) { p.valueType = 1, p.unit = L"dB"; }, true, std::nullopt},
        {"double -infinity", [](auto& p) { p.valueType = 1, p.doubleValue = -kInfinity; }, true, std::nullopt},
        {"double NaN", [](auto& p) { p.valueType = 1, p.doubleValue = std::numeric_limits<double>::quiet_NaN(); },
         true, std::nullopt},
        {"show 0 hides an integer", [](auto& p) { p.showValue = 0, p.integerValue = 5; }, true, std::nullopt},
        {"show 2 hides a double", [](auto& p) { p.showValue = 2, p.valueType = 1, p.doubleValue = 5.0; },
         true, std::nullopt},
        {"show 0 keeps a text", [](auto& p) { p.showValue = 0, p.valueText = L"Hall", p.unit = L"x"; },
         true, Right(L"Hall", L"x")},
        {"text wins over the type", [](auto& p) { p.valueType = 7, p.valueText = L"A&B"; }, true, Right(L"A&B", L"")},
        {"type 2 without text", [](auto& p) { p.valueType = 2, p.unit = L"dB"; }, true, std::nullopt},
        {"unknown type", [](auto& p) { p.valueType = 5, p.integerValue = 5; }, false, std::nullopt},
        {"type -1", [](auto& p) { p.valueType = -1; }, false, std::nullopt},
    };
    for (const auto& c : cases) {
        // A fresh default object for every case, so no case sees another's settings.
        FxBarCellParameters p;
        c.set(p);
        const FxBarValue got = FxBarValueOf(p);
        EXPECT_EQ(got.drawn, c.drawn) << c.name;
        EXPECT_EQ(got.value, c.value) << c.name;
    }
}

// Owns the fake library the cells draw from; each MakeCell replaces the previous cell.
class FxBarControlTest : public testing::Test {
protected:
    FxBarControlTest() { AddCellResources(library); }

    QiroFXBarControl& MakeCell(int enabled = 1)
    {
        cell = std::make_unique<QiroFXBarControl>(&library);
        EXPECT_TRUE(cell->SetValue(FxBarCellId::BaseColourName, L"EQ"));
        EXPECT_TRUE(cell->SetValue(FxBarCellId::BackgroundSuffix, L"Mid"));
        // -1 leaves Enabled at the cell's own default instead of setting it.
        if (enabled != -1) {
            EXPECT_TRUE(cell->SetValue(FxBarCellId::Enabled, enabled));
        }
        return *cell;
    }

    CellMaker Maker()
    {
        // Moving the cell out leaves the fixture's pointer null, so Draw cannot follow a Maker
        // call until MakeCell runs again.
        return [this](int enabled) -> std::unique_ptr<ControlImpl> {
            MakeCell(enabled);
            return std::move(cell);
        };
    }

    std::unique_ptr<qiro_testkit::Canvas> Draw()
    {
        // Initialised again before every draw, so parameters set since the last draw take part in
        // the setup.
        cell->Initialise(kWidth, kHeight);
        return DrawCell(*cell);
    }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<QiroFXBarControl> cell;
};

TEST_F(FxBarControlTest, ValueRightAlignedAtTheTopRight)
{
    MakeCell();
    cell->SetValue(FxBarCellId::Unit, L"Hz");
    cell->SetValue(FxBarCellId::IntegerValue, 2500);
    cell->SetValue(FxBarCellId::SecondLabel, L"MOD");
    // The value, and the second label with its highlighted look: yellow on a black band from 1 px
    // into its place to 2 px past the text's box, which starts 4 px in and 2 px down.
    const RECT secondLabel{5, 55, 50, 79};
    const qiro_testkit::DrawnText label = DescriptionText(library, L"MOD", kYellow, secondLabel);
    // The ground is the plain background plus the black band, so only text ink is compared against
    // it.
    qiro_testkit::Canvas ground(kWidth + 1, kHeight, kBackground);
    ground.fill(RECT{secondLabel.left + 1, label.box.top, label.box.right + 2, label.box.bottom}, RGB(0, 0, 0));
    // 2500 Hz becomes "2.50" kHz by FxBarValueOf, expected right-aligned in (52,5)-(97,19).
    auto texts = ValueTexts(library, RECT{52, 5, 97, 19}, Right(L"2.50", L"kHz"));
    texts.push_back(label);
    qiro_testkit::ExpectTextInk(*Draw(), ground, kWholeCell, texts);
}

TEST_F(FxBarControlTest, UnknownValueTypeDrawsNoDescriptionNorSecondLabel)
{
    // Show is 0 in both cases. Type 0 still draws the step, so the description in the indication
    // colour and the yellow second label appear with no number. Type 5 draws neither, and no white
    // is expected either way.
    for (int type : {0, 5}) {
        MakeCell();
        cell->SetValue(FxBarCellId::ValueType, type);
        cell->SetValue(FxBarCellId::ShowValue, 0);
        cell->SetValue(FxBarCellId::Description, L"DEPTH");
        cell->SetValue(FxBarCellId::SecondLabel, L"MOD");
        const auto canvas = Draw();
        EXPECT_EQ(canvas->count(kIndication) > 0, type == 0) << type;
        EXPECT_EQ(canvas->count(kYellow, RECT{5, 55, 50, 79}) > 0, type == 0) << "second label " << type;
        EXPECT_EQ(canvas->count(kWhite), 0) << "show 0: no number " << type;
    }
}

TEST_F(FxBarControlTest, EmptySecondLabelKeepsItsHighlightBand)
{
    MakeCell();
    cell->SetValue(FxBarCellId::IntegerValue, 5);
    // The band of an empty one-line description in (5,55)-(50,79): from 1 px in to 2 px past
    // the (empty) text's box, which starts 4 px in and 2 px down and is as high as the font.
    qiro_testkit::Canvas fonts(1, 1);
    // A 1 by 1 canvas only serves to measure the height of the "Field Description" font.
    SelectObject(fonts.dc(), library.GetFont(L"Field Description"));
    TEXTMETRICW metrics{};
    GetTextMetricsW(fonts.dc(), &metrics);
    const int fontHeight = metrics.tmHeight;
    ASSERT_GT(fontHeight, 0);
    // Left 5 + 1 = 6, top 55 + 2 = 57, bottom 57 plus the font height; the right edge is expected
    // at 15 for the empty text.
    const RECT band{6, 57, 15, 57 + fontHeight};
    const COLORREF bandBlack = RGB(0, 0, 0);
    const auto canvas = Draw();
    // Nothing else of the cell is black: the band is all the black there is.
    const auto black = canvas->boundingBox(bandBlack);
    ASSERT_TRUE(black.has_value()) << "no band";
    EXPECT_EQ(*black, band);
    // A black pixel count equal to the band's area means the band is solid and no other black is
    // drawn.
    EXPECT_EQ(canvas->count(bandBlack), (band.right - band.left) * (band.bottom - band.top));
    // No second label without a value step: the band goes with it.
    cell->SetValue(FxBarCellId::ValueType, 5);
    // Type 5 gives drawn false, so Paint skips the second label and its band with it.
    EXPECT_EQ(Draw()->count(bandBlack), 0);
}

TEST_F(FxBarControlTest, StatusImageOverTheKnobByActivity)
{
    // The shared check expects the status image at (6,20) for both activity states.
    ExpectStatusImageByActivity(library, Maker(),
                                {FxBarCellId::StatusImageIndex, FxBarCellId::StatusImageListActive,
                                 FxBarCellId::StatusImageListInactive},
                                POINT{6, 20});
}

TEST_F(FxBarControlTest, SwitchWheneverThereIsAState)
{
    // Run through the fixture's Maker, so each cell gets base colour, background suffix and the
    // given enabled state.
    ExpectSwitchWheneverThereIsAState(library, Maker(),
                                      {FxBarCellId::SwitchState, FxBarCellId::SwitchAsImage, FxBarCellId::SwitchOnLabel,
                                       FxBarCellId::SwitchOffLabel});
}

// ValueType is set to -1 after load, a type FxBarValueOf answers with drawn false.
TEST(FxBarControlLibrary, CreateControlMakesTheCell)
{
    // 32 is the first id past the table.
    ExpectCreateControlMakesTheCell(
        {L"QiroFXBarControl.dll",
         FxBarCellId::BaseColourName,
         {FxBarCellId::StripIndex, FxBarCellId::UseStripParity, FxBarCellId::Enabled, FxBarCellId::ValueType},
         {3, 1, 1, -1},
         32});
}

} // namespace
