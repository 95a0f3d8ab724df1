// The eight-meter bridge and the mix meter drawn into a DIB: the frame, lit, unlit and peak
// segments, overload cells, gain reduction, the stereo matrix, bus boxes, the selection and the
// "6" of the mix meter.

#include "BridgeControls.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/RectEquality.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using qiro::meters::bridge::BridgeRunId;
using qiro::meters::bridge::EightMeterId;
using qiro::meters::bridge::MixMeterId;

// Each colour the fake library hands out has its own value, so a pixel read back tells which named
// colour painted it.
constexpr COLORREF kBlack = RGB(1, 2, 3);
constexpr COLORREF kWhite = RGB(250, 251, 252);
constexpr COLORREF kFieldDark = RGB(40, 41, 42);
constexpr COLORREF kGrey70 = RGB(70, 70, 70);
constexpr COLORREF kEQIndication = RGB(240, 160, 30);
constexpr COLORREF kSelection = RGB(30, 60, 200);
constexpr COLORREF kAuxBright = RGB(60, 140, 220);
constexpr COLORREF kAuxIndication = RGB(110, 200, 255);
constexpr COLORREF kGrpBright = RGB(220, 160, 30);
constexpr COLORREF kMtxBright = RGB(160, 80, 210);
constexpr COLORREF kPaletteGreen = RGB(10, 200, 20);
constexpr COLORREF kPaletteYellow = RGB(230, 230, 10);
// These three are not registered with the library. The eight-meter bridge lights its segments in
// the two fixed values (see Green and Yellow below), and both controls draw their border in
// kBorder.
constexpr COLORREF kFixedGreen = 0x01E38C;
constexpr COLORREF kFixedYellow = 0x00DCFA;
constexpr COLORREF kBorder = 0x3B3B3B;

// The control under test; every TEST_P below runs once for each kind.
enum class Kind { EightMeter, MixMeter };

class BridgeTest : public testing::TestWithParam<Kind> {
protected:
    // The colours are registered before Fresh builds the first control, because the mix meter
    // looks its palette colours up in its constructor (AsksForItsColoursAndFonts checks that).
    BridgeTest()
    {
        library.setColour(L"Black", kBlack);
        library.setColour(L"White", kWhite);
        library.setColour(L"Field Dark", kFieldDark);
        library.setColour(L"Grey 70", kGrey70);
        library.setColour(L"EQ Indication", kEQIndication);
        library.setColour(L"Meter Selection", kSelection);
        library.setColour(L"AUX Bright", kAuxBright);
        library.setColour(L"AUX Indication", kAuxIndication);
        library.setColour(L"GRP Bright", kGrpBright);
        library.setColour(L"MTX Bright", kMtxBright);
        library.setColour(L"Meter Segment Colour Green", kPaletteGreen);
        library.setColour(L"Meter Segment Colour Yellow", kPaletteYellow);
        Fresh();
    }

    // Replaces the control with a new one of the parameter's kind. Every value set before is gone,
    // and so is the layout fixed by Initialise; StereoMatrix calls it once per case for that
    // reason.
    void Fresh()
    {
        if (Mix()) {
            control = std::make_unique<QiroMixMeterControlKyx000>(&library);
        } else {
            control = std::make_unique<Qiro8MeterControl>(&library);
        }
    }

    bool Mix() const { return GetParam() == Kind::MixMeter; }
    // The mix meter lights segments in the library palette, the eight-meter bridge in the fixed
    // values, so segment checks go through these two.
    COLORREF Green() const { return Mix() ? kPaletteGreen : kFixedGreen; }
    COLORREF Yellow() const { return Mix() ? kPaletteYellow : kFixedYellow; }
    // The stereo-display parameter has a different id in each control.
    std::int16_t StereoId() const
    {
        if (Mix()) return MixMeterId::StereoDisplay;
        return EightMeterId::StereoDisplay;
    }

    // The full layout: the mix meter takes it from id 3 at Initialise.
    void InitialiseFull()
    {
        // The layout value has to be set before Initialise: TheSixOfTheScale shows that a layout
        // set afterwards no longer moves the segments.
        if (Mix()) control->SetValue(MixMeterId::Layout, 1);
        control->Initialise(150, 150);
    }
    // Renders into a new canvas each call; the default 150 x 150 matches the size InitialiseFull
    // passes to Initialise.
    std::unique_ptr<Canvas> Draw(int width = 150, int height = 150)
    {
        return qiro_testkit::DrawOnCanvas(*control, width, height);
    }
    // Fails the test and names the id when the control refuses the value. The eight-meter bridge
    // must therefore also accept the mix meter's peak-hold ids used in HeldPeaksOnlyInTheMixMeter.
    void Set(int id, int value) { EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(id), value)) << id; }

    // Declared before control so the control, which is given a pointer to the library, is
    // destroyed first.
    FakeResourceLibrary library;
    std::unique_ptr<EightMeterBridge> control;
};

// Names the two instances EightMeter and MixMeter in the test output.
INSTANTIATE_TEST_SUITE_P(Bridges, BridgeTest, testing::Values(Kind::EightMeter, Kind::MixMeter),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return std::string(info.param == Kind::MixMeter ? "MixMeter" : "EightMeter");
                         });

// Nothing is drawn here: the fixture constructor has already built the control, so every name
// checked must have been asked during construction.
TEST_P(BridgeTest, AsksForItsColoursAndFonts)
{
    for (const wchar_t* name : {L"Black", L"White", L"Field Dark", L"Grey 70", L"AUX Bright", L"AUX Indication",
                                L"GRP Bright", L"GRP Indication", L"MTX Bright", L"MTX Indication", L"EQ Indication"}) {
        EXPECT_TRUE(library.asked(name)) << std::string(name, name + wcslen(name));
    }
    // Both kinds ask for these three resources.
    for (const wchar_t* name : {L"8MeterControlLabel", L"8MeterControlZero", L"8MeterControlOVL"}) {
        EXPECT_TRUE(library.asked(name));
    }
    for (const wchar_t* name : {L"Meter Segment Colour Green", L"Meter Segment Colour Yellow", L"Meter Selection"}) {
        EXPECT_EQ(library.asked(name), Mix()) << "asked by the mix meter only, in its constructor";
    }
}

TEST_P(BridgeTest, NoParameterDrawsTheFrameAndTheGreySlots)
{
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(Mix() ? L"mixmeter-nothing-set" : L"eightmeter-nothing-set"));
    if (Mix()) {
        // Compact layout before Initialise read id 3: border (1, 1)-(150, 145).
        EXPECT_EQ(canvas->pixel(0, 0), kBlack);
        EXPECT_EQ(canvas->pixel(1, 1), kBorder);
        EXPECT_EQ(canvas->pixel(149, 60), kBorder);
        EXPECT_EQ(canvas->pixel(60, 144), kBorder);
        // Below the compact layout's border, whose right column is 149 and bottom row 144, the
        // canvas stays black.
        EXPECT_EQ(canvas->pixel(60, 147), kBlack);
        EXPECT_EQ(canvas->pixel(2, 2), kBlack);
        EXPECT_EQ(canvas->pixel(11, 24), kFieldDark);
        EXPECT_EQ(canvas->pixel(15, 49), kGrey70) << "first segment on base row 50";
        EXPECT_EQ(canvas->pixel(15, 54), kGrey70) << "first gain-reduction segment";
        EXPECT_EQ(canvas->pixel(15, 8), kGrey70) << "overload cell (7-11)";
    } else {
        // The eight-meter border lies on the outermost pixels, with black just inside it.
        EXPECT_EQ(canvas->pixel(0, 0), kBorder);
        EXPECT_EQ(canvas->pixel(149, 149), kBorder);
        EXPECT_EQ(canvas->pixel(1, 1), kBlack);
        EXPECT_EQ(canvas->pixel(148, 148), kBlack);
        EXPECT_EQ(canvas->pixel(11, 36), kFieldDark);
        EXPECT_EQ(canvas->pixel(11, 85), kFieldDark);
        EXPECT_EQ(canvas->pixel(15, 73), kGrey70);
        EXPECT_EQ(canvas->pixel(15, 12), kGrey70);
        EXPECT_EQ(canvas->pixel(15, 84), kGrey70);
    }
    // At least one grey slot is drawn somewhere on the canvas.
    EXPECT_EQ(canvas->count(kGrey70, RECT{0, 0, 150, 150}) > 0, true);
    EXPECT_EQ(canvas->count(kAuxBright), 0) << "channel type 0: no bus box";
    EXPECT_GT(canvas->count(kWhite), 0) << "the scale texts";
}

// Slot n starts at x 13 + 15n (slot 1 at 28, slot 7 at 118). In the full layout, segment k covers
// rows 75 − 3k and 76 − 3k with a black row above it: segment 1 is rows 72–73 and segment 14 is
// rows 33–34.
TEST_P(BridgeTest, LitUnlitAndOverloadSegments)
{
    InitialiseFull();
    Set(BridgeRunId::LeftLevels + 2, 14);   // slot 2 at x 43
    Set(BridgeRunId::LeftLevels + 1, 25);   // slot 1 at x 28
    Set(BridgeRunId::LeftOverloads, 1);     // slot 0 overload
    // Slot 7 starts at x 118, so the check at x 120 reads its overload cell.
    Set(BridgeRunId::LeftOverloads + 7, 2); // slot 7: not lit, overload is value == 1
    const auto canvas = Draw();
    // Slot 2: thirteen green, one yellow, then grey; the rows between segments stay black.
    EXPECT_EQ(canvas->pixel(45, 73), Green()) << "segment 1";
    EXPECT_EQ(canvas->pixel(45, 37), Green()) << "segment 13";
    // Segment 13 is green and segment 14 yellow here; the peak checks of
    // HeldPeaksOnlyInTheMixMeter show the same split.
    EXPECT_EQ(canvas->pixel(45, 34), Yellow()) << "segment 14";
    EXPECT_EQ(canvas->pixel(45, 31), kGrey70) << "segment 15";
    EXPECT_EQ(canvas->pixel(45, 35), kBlack) << "the row between segments 13 and 14";
    // The slot's segments span x 43 to 51 inclusive.
    EXPECT_EQ(canvas->pixel(51, 73), Green()) << "9 px wide";
    EXPECT_EQ(canvas->pixel(52, 73), kBlack);
    // Slot 1: level 25 lights all nineteen, the top one yellow, nothing above.
    EXPECT_EQ(canvas->pixel(30, 19), Yellow()) << "segment 19 (18-20)";
    // Level 25 is above the nineteen segments, so nothing is drawn above segment 19's top row 18.
    EXPECT_EQ(canvas->pixel(30, 17), kBlack);
    // Overload cells: eight meters (11-15), mix meter (12-16).
    const int top = Mix() ? 12 : 11;
    EXPECT_EQ(canvas->pixel(15, top), kEQIndication);
    EXPECT_EQ(canvas->pixel(15, top + 3), kEQIndication);
    EXPECT_EQ(canvas->pixel(15, top + 4), kBlack);
    EXPECT_EQ(canvas->pixel(15, top - 1), kBlack);
    EXPECT_EQ(canvas->pixel(15, 73), kGrey70) << "level 0 with overload: grey segments";
    EXPECT_EQ(canvas->pixel(120, top + 1), kGrey70) << "overload 2 is not lit";
}

// Both controls accept the peak-hold ids, but only the mix meter draws them, as one lit segment
// above the level.
TEST_P(BridgeTest, HeldPeaksOnlyInTheMixMeter)
{
    InitialiseFull();
    Set(BridgeRunId::LeftLevels + 3, 3); // slot 3 at x 58: level 3, peak 15
    Set(MixMeterId::LeftPeakHolds + 3, 15);
    // A peak at or below the level adds nothing, so segment 13 stays grey.
    Set(BridgeRunId::LeftLevels + 4, 12); // slot 4 at x 73: level 12, peak 10 (not above the level)
    Set(MixMeterId::LeftPeakHolds + 4, 10);
    Set(BridgeRunId::LeftLevels + 5, 0); // slot 5 at x 88: peak 13 (green)
    Set(MixMeterId::LeftPeakHolds + 5, 13);
    const auto canvas = Draw();
    // Segment 15 of slot 3: (58, 30, 67, 32).
    EXPECT_EQ(canvas->pixel(60, 31), Mix() ? kPaletteYellow : kGrey70);
    EXPECT_EQ(canvas->pixel(60, 34), kGrey70) << "segment 14 stays grey";
    EXPECT_EQ(canvas->pixel(60, 67), Green()) << "segment 3";
    EXPECT_EQ(canvas->pixel(60, 64), kGrey70) << "segment 4";
    // Slot 4: segments 1-12 green, 13 grey whatever the peak of 10 says.
    EXPECT_EQ(canvas->pixel(75, 40), Green()) << "segment 12 (rows 39-40)";
    EXPECT_EQ(canvas->pixel(75, 37), kGrey70) << "segment 13 (rows 36-37)";
    // Slot 5: peak 13 lights segment 13 (36-38) green.
    EXPECT_EQ(canvas->pixel(90, 37), Mix() ? kPaletteGreen : kGrey70);
}

// Gain-reduction segment k starts at row 84 + 3(k − 1): the third at 90, the fourth at 93 and the
// ninth at 108.
TEST_P(BridgeTest, GainReductionStrip)
{
    InitialiseFull();
    Set(BridgeRunId::LeftGainReductions + 1, 9); // slot 1 at x 28
    Set(BridgeRunId::LeftGainReductions + 2, 3); // slot 2 at x 43
    // Any value above nine lights the nine segments and no more.
    Set(BridgeRunId::LeftGainReductions + 3, 40);
    const auto canvas = Draw();
    EXPECT_EQ(canvas->pixel(30, 84), kEQIndication);
    EXPECT_EQ(canvas->pixel(30, 108), kEQIndication) << "ninth segment";
    EXPECT_EQ(canvas->pixel(30, 110), kBlack) << "below the strip";
    EXPECT_EQ(canvas->pixel(45, 90), kEQIndication) << "third";
    EXPECT_EQ(canvas->pixel(45, 93), kGrey70) << "fourth";
    EXPECT_EQ(canvas->pixel(60, 108), kEQIndication) << "40 lights all nine";
    EXPECT_EQ(canvas->pixel(15, 84), kGrey70) << "0 lights none";
}

// Only channel type 2 with the stereo display on splits the slot into two 4-px bars (x 73–76 and
// 78–81) with a black column at 77. Type 1 keeps one 9-px bar even with stereo on, and type 0
// draws no box.
TEST_P(BridgeTest, StereoMatrix)
{
    struct Case {
        int channelType;
        int stereoDisplay;
        bool narrow;
        int boxWidth; // 0: no box
    } const cases[] = {
        {0, 0, false, 0}, {0, 1, false, 0}, {1, 0, false, 9}, {1, 1, false, 9}, {2, 0, false, 24}, {2, 1, true, 9},
    };
    // The bus boxes sit 6 rows higher in the mix meter.
    const int boxTop = Mix() ? 111 : 117;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.channelType << ", stereo " << c.stereoDisplay);
        // A new control per case, so no case inherits the previous case's channel type or stereo
        // setting.
        Fresh();
        InitialiseFull();
        Set(BridgeRunId::ChannelTypes + 4, c.channelType); // slot 4 at x 73
        Set(StereoId(), c.stereoDisplay);
        Set(BridgeRunId::LeftLevels + 4, 5);
        Set(BridgeRunId::RightLevels + 4, 5);
        Set(BridgeRunId::LeftGainReductions + 4, 9);
        Set(BridgeRunId::RightGainReductions + 4, 9);
        const auto canvas = Draw();
        // The left (or mono) bar from x 73, 4 or 9 px wide; a second 4-px bar at x 78 when stereo.
        EXPECT_EQ(canvas->pixel(76, 73), Green());
        EXPECT_EQ(canvas->pixel(77, 73), c.narrow ? kBlack : Green());
        EXPECT_EQ(canvas->pixel(78, 73), Green());
        EXPECT_EQ(canvas->pixel(81, 73), Green());
        EXPECT_EQ(canvas->pixel(82, 73), kBlack);
        EXPECT_EQ(canvas->pixel(77, 108), c.narrow ? kBlack : kEQIndication) << "gain-reduction strips likewise";
        EXPECT_EQ(canvas->pixel(78, 108), kEQIndication);
        // Bus kind 0 (AUX): the box from x 73, 9 or 24 px wide, framed in "AUX Indication".
        const int right = 73 + c.boxWidth;
        if (c.boxWidth == 0) {
            EXPECT_EQ(canvas->count(kAuxBright) + canvas->count(kAuxIndication), 0);
            continue;
        }
        // value_or(RECT{}) turns a colour that was never drawn into a failing comparison instead
        // of an exception.
        EXPECT_EQ(canvas->boundingBox(kAuxIndication).value_or(RECT{}), (RECT{73, boxTop, right, boxTop + 8}));
        // The bright fill is the frame inset by 1 px on every side.
        EXPECT_EQ(canvas->boundingBox(kAuxBright).value_or(RECT{}), (RECT{74, boxTop + 1, right - 1, boxTop + 7}));
    }
}

TEST_P(BridgeTest, BusKindsAndTheBoxFrame)
{
    InitialiseFull();
    // Selected, so the inside of a bus-kind-5 box, which is not painted, shows the selection
    // background.
    Set(BridgeRunId::Selected, 1);
    const int boxTop = Mix() ? 111 : 117;
    // Channel type 1 gives slots 0 to 3 a 9-px box each; slot 0 keeps bus kind 0.
    for (int slot : {0, 1, 2, 3}) Set(BridgeRunId::ChannelTypes + slot, 1);
    Set(BridgeRunId::BusKinds + 1, 1);
    Set(BridgeRunId::BusKinds + 2, 2);
    Set(BridgeRunId::BusKinds + 3, 5);
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(Mix() ? L"mixmeter-bus-kinds" : L"eightmeter-bus-kinds"));
    // Bus kinds 0, 1 and 2 fill their boxes with AUX, GRP and MTX Bright.
    EXPECT_EQ(canvas->pixel(15, boxTop + 3), kAuxBright);
    EXPECT_EQ(canvas->pixel(30, boxTop + 3), kGrpBright);
    EXPECT_EQ(canvas->pixel(45, boxTop + 3), kMtxBright);
    // Bus kind 5: only the outer frame around the box grown by 1 px (black, or the selection
    // colour in the mix meter, which there is the background's colour).
    EXPECT_EQ(canvas->pixel(60, boxTop + 3), kSelection);
    EXPECT_EQ(canvas->pixel(57, boxTop + 3), Mix() ? kSelection : kBlack);
    EXPECT_EQ(canvas->pixel(60, boxTop - 1), Mix() ? kSelection : kBlack);
    EXPECT_EQ(canvas->pixel(67, boxTop + 8), Mix() ? kSelection : kBlack);
}

TEST_P(BridgeTest, SelectionBackgroundAndBlackTexts)
{
    InitialiseFull();
    // The text goes through its own SetValue overload, whose result is not checked.
    control->SetValue(BridgeRunId::Label, std::wstring(L"AUX 1-8"));
    const auto unselected = Draw();
    EXPECT_GT(unselected->count(kWhite, RECT{12, 130, 130, 144}), 0) << "white label";
    EXPECT_GT(unselected->count(kWhite, RECT{134, 60, 150, 120}), 0) << "white scale";
    Set(BridgeRunId::Selected, 1);
    const auto selected = Draw();
    selected->writePng(qiro_testkit::PicturePath(Mix() ? L"mixmeter-selected" : L"eightmeter-selected"));
    // Selection paints the whole background, corner to corner.
    EXPECT_EQ(selected->pixel(5, 5), kSelection);
    EXPECT_EQ(selected->pixel(140, 140), kSelection);
    EXPECT_EQ(selected->count(kWhite), 0) << "texts and scale drawn black";
    EXPECT_GT(selected->count(kBlack, RECT{12, 130, 130, 144}), 0);
    Set(BridgeRunId::Selected, 2);
    EXPECT_EQ(Draw()->pixel(5, 5), kBlack) << "selected is value == 1";
}

// Level 19 is set so that any drawing would paint lit segments over the magenta. Each bad size
// must leave all 400 pixels magenta.
TEST_P(BridgeTest, SizesBeyondAnyScreenDrawNothing)
{
    InitialiseFull();
    Set(BridgeRunId::LeftLevels, 19);
    Canvas canvas(20, 20, RGB(255, 0, 255));
    for (const SIZE size : {SIZE{0, 150}, SIZE{-5, -5}, SIZE{INT_MIN, INT_MIN}, SIZE{INT_MAX, 150}}) {
        // The canvas is reused, so a size that painted anything would also fail the checks for
        // every later size.
        control->Draw(canvas.dc(), size.cx, size.cy, false);
        EXPECT_EQ(canvas.count(RGB(255, 0, 255)), 400) << size.cx << " x " << size.cy;
    }
}

TEST_P(BridgeTest, TheSixOfTheScale)
{
    // The scale's "6" lies inside this box at the right edge.
    const RECT six{134, 92, 150, 104};
    if (!Mix()) {
        control->Initialise(150, 150);
        EXPECT_GT(Draw()->count(kWhite, six), 0) << "the eight-meter bridge always draws the \"6\"";
        return;
    }
    // Full layout fixed at Initialise; the "6" follows id 3 afterwards.
    InitialiseFull();
    EXPECT_GT(Draw()->count(kWhite, six), 0);
    // Layout 0 after Initialise removes the "6" but keeps the full-layout segments.
    Set(MixMeterId::Layout, 0);
    auto canvas = Draw();
    EXPECT_EQ(canvas->count(kWhite, six), 0);
    EXPECT_EQ(canvas->pixel(15, 73), kGrey70) << "still the full layout (base row 74)";
    // Compact layout fixed at Initialise; id 3 set afterwards brings the "6" only.
    Fresh();
    // With no layout value set, Initialise fixes the compact layout.
    control->Initialise(150, 100);
    EXPECT_EQ(Draw(150, 100)->count(kWhite, six), 0);
    Set(MixMeterId::Layout, 1);
    canvas = Draw(150, 100);
    EXPECT_GT(canvas->count(kWhite, six), 0);
    EXPECT_EQ(canvas->pixel(15, 49), kGrey70) << "still the compact layout (base row 50)";
    // Row 73, the full layout's first segment, stays black in the compact layout.
    EXPECT_EQ(canvas->pixel(15, 73), kBlack);
}

} // namespace
