// The EQ curve control drawn into a DIB: pixel probes at known curve points, the frame, grid
// and cut bars, and the decisions that keep odd parameter values harmless.

#include "QiroEQCurveControl.h"

#include "qiro/Gdi.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/IdTable.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using qiro::eqcurve::EQCurveId;

// 300 x 216: plot (10, 8)-(290, 208), 200 rows, 0 dB at row 108; with the default range of
// 15 dB, 6 dB is 40 rows.
constexpr int kWidth = 300;
constexpr int kHeight = 216;
constexpr int kMid = 108;

// Each fake colour differs from every other constant here, so a probed pixel shows which layer
// drew it.
constexpr COLORREF kBlack = RGB(1, 2, 3);
constexpr COLORREF kWhite = RGB(250, 250, 250);
constexpr COLORREF kIndication = RGB(240, 160, 30);
constexpr COLORREF kBorderActive = RGB(30, 200, 30);
constexpr COLORREF kCutOn = RGB(200, 200, 0);
constexpr COLORREF kCutTick = RGB(255, 255, 100);
constexpr COLORREF kGrey90 = RGB(90, 90, 90);
constexpr COLORREF kGrey85 = RGB(85, 85, 85);
constexpr COLORREF kIsolation = RGB(0, 120, 255);
// The default flaggedColour, used as a COLORREF.
constexpr COLORREF kFlagged = 0x3333FF;
// Not set in the fake library; x 4 is where DrawOutline draws, so this colour at x 4 shows the
// frame was painted.
constexpr COLORREF kOutline = 0x2E2E2E;

// Sets all nine colours before creating the control, because the constructor looks them up and
// builds its pens only once.
class EQCurveControlTest : public testing::Test {
protected:
    EQCurveControlTest()
    {
        library.setColour(L"Black", kBlack);
        library.setColour(L"White", kWhite);
        library.setColour(L"EQ Indication", kIndication);
        library.setColour(L"Border Active", kBorderActive);
        library.setColour(L"Hi Low Cut", kCutOn);
        library.setColour(L"Hi Low Cut Bright", kCutTick);
        library.setColour(L"Grey 90", kGrey90);
        library.setColour(L"Grey 85", kGrey85);
        library.setColour(L"Isolation", kIsolation);
        control = std::make_unique<QiroEQCurveControl>(&library);
    }

    std::unique_ptr<Canvas> Draw(int width = kWidth, int height = kHeight)
    {
        return qiro_testkit::DrawOnCanvas(*control, width, height);
    }

    // Band `band` as a bell; 100 Hz to 10 kHz puts 1 kHz at point 150 and so at column 150.
    void Bell(int band, double gain, double frequency, double q)
    {
        // Each set is expected to be accepted, so a band index past 3 fails here: the band runs
        // hold only four ids.
        EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(EQCurveId::BandGains + band), gain));
        EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(EQCurveId::BandFrequencies + band), frequency));
        EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(EQCurveId::BandQs + band), q));
    }
    void DecadeEachSide()
    {
        EXPECT_TRUE(control->SetValue(EQCurveId::LowestFrequency, 100.0));
        EXPECT_TRUE(control->SetValue(EQCurveId::HighestFrequency, 10000.0));
    }

    FakeResourceLibrary library;
    std::unique_ptr<QiroEQCurveControl> control;
};

// Accepted ids are 2-14, 16-20, 22, 40-53, 60-63, 70-73 and 80-87; gaps such as 15, 21, 23-39 and
// 54-59 must be refused. Strings are 3 and 87, doubles are the frequency, range, cut, Q and gain
// ids, and every other accepted id is an int or flag.
TEST_F(EQCurveControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    table.accepted = qiro_testkit::IdRanges({{2, 14}, {16, 20}, {22, 22}, {40, 53}, {60, 63}, {70, 73}, {80, 87}});
    table.stringIds = {3, 87};
    table.doubleIds = qiro_testkit::IdRanges({{11, 12}, {18, 19}, {42, 43}, {50, 53}, {60, 63}, {70, 73}});
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

// Written from the control's parameter table. A flag stores value == 1, so a flag's row sets the
// value that changes it from its default.
TEST(EQCurveParameters, IdsReachTheirMembers)
{
    using qiro::eqcurve::EQCurveParameters;
    using qiro_testkit::ElementOf;
    using qiro_testkit::FlagMember;
    using P = EQCurveParameters;
    // Numbers use the id plus 1000 or the id plus 0.5, which differ from every default. lowShelf,
    // strokes and separateSums default to true, so their rows set 0.
    std::vector<qiro_testkit::IdRow<P>> rows = {
        {2, 0, FlagMember(&P::lowShelf)},
        {3, L"Small EQ 1", &P::name},
        {4, 1004, &P::colour4},
        {5, 1, FlagMember(&P::flag5)},
        {6, 1006, &P::bellCount},
        {7, 1007, &P::colour7},
        {8, 1008, &P::flaggedColour},
        {9, 1009, &P::colour9},
        {10, 1, FlagMember(&P::flag10)},
        {11, 11.5, &P::range},
        {12, 12.5, &P::lowestFrequency},
        {13, 0, FlagMember(&P::strokes)},
        {14, 1014, &P::strokePitch},
        {16, 1, FlagMember(&P::highShelf)},
        {17, 0, FlagMember(&P::separateSums)},
        {18, 18.5, &P::highestFrequency},
        {19, 19.5, &P::scaleBase},
        {20, 1020, &P::scaleStep},
        {22, 1, FlagMember(&P::flag22)},
        {40, 1040, &P::borderActive},
        {41, 1, FlagMember(&P::highlight)},
        {42, 42.5, &P::lowCut},
        {43, 43.5, &P::highCut},
        {44, 1, FlagMember(&P::lowCutOn)},
        {45, 1, FlagMember(&P::highCutOn)},
        {46, 1046, &P::selectedBand},
        {47, 1, FlagMember(&P::whiteFrame)},
        {48, 1048, &P::copyState},
        {49, 1049, &P::iconState},
        {84, 1084, &P::isolationState},
        {85, 1085, &P::isolationIconState},
        {86, 1086, &P::isolationMarker},
        {87, L"Text", &P::text},
    };
    // Band b checks ids 50+b, 60+b, 70+b and 80+b, with values that differ per band, so a write
    // into the wrong element shows.
    for (std::size_t band = 0; band < 4; ++band) {
        const int b = static_cast<int>(band);
        rows.push_back({50 + b, 50.5 + b, ElementOf(&P::frequency, band)});
        rows.push_back({60 + b, 60.5 + b, ElementOf(&P::q, band)});
        rows.push_back({70 + b, 70.5 + b, ElementOf(&P::gain, band)});
        rows.push_back({80 + b, 1080 + b, ElementOf(&P::flag, band)});
    }
    // Exercises SetEQCurveParameter on its own, with no control or drawing.
    qiro_testkit::ExpectIdsReachTheirMembers(rows, qiro::eqcurve::SetEQCurveParameter);
}

TEST_F(EQCurveControlTest, AsksForItsColours)
{
    // The last two names and "Iso Trim Copy" are not among the constructor's own GetColor calls,
    // yet building the control must still ask for them.
    for (const wchar_t* name : {L"Black", L"White", L"EQ Indication", L"Border Active", L"Hi Low Cut",
                                L"Hi Low Cut Bright", L"Grey 90", L"Grey 85", L"Isolation", L"Copy Paste Dirty Yellow",
                                L"IsolationBorder"}) {
        EXPECT_TRUE(library.asked(name));
    }
    EXPECT_TRUE(library.asked(L"Iso Trim Copy"));
}

TEST_F(EQCurveControlTest, DefaultsDrawFrameGridZeroLineAndCutBars)
{
    // Defaults are 10 Hz to 22 kHz, range 15 and no band values, so every band reads 0 dB and only
    // flat lines appear.
    control->Initialise(kWidth, kHeight);
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"eqcurve-defaults"));
    // x 1 lies outside the outline at x 4, so it shows the isolation frame's fill.
    EXPECT_EQ(canvas->pixel(1, 100), kBlack) << "isolation frame fill, state 0";
    EXPECT_EQ(canvas->pixel(4, 100), kOutline);
    EXPECT_EQ(canvas->pixel(295, 100), kOutline);
    EXPECT_EQ(canvas->pixel(150, 30), kBlack);
    // Grid: rows 57, 108 (under the 0 dB line) and 161; the frame at x 9 and 290, rows 5 and 210.
    EXPECT_EQ(canvas->pixel(100, 57), kGrey90);
    EXPECT_EQ(canvas->pixel(100, 161), kGrey90);
    // Column 290 is the plot's right edge, which the 0 dB line leaves undrawn, so the grid colour
    // shows there.
    EXPECT_EQ(canvas->pixel(290, kMid), kGrey90);
    EXPECT_EQ(canvas->pixel(9, 100), kGrey90);
    EXPECT_EQ(canvas->pixel(290, 100), kGrey90);
    EXPECT_EQ(canvas->pixel(100, 5), kGrey90);
    EXPECT_EQ(canvas->pixel(100, 210), kGrey90);
    // The 0 dB line, last drawn in the flagged colour (separate sums by default); no strokes.
    EXPECT_EQ(canvas->pixel(10, kMid), kFlagged);
    EXPECT_EQ(canvas->pixel(289, kMid), kFlagged);
    // The grey 0 dB line is drawn over by the flagged one, and flat bands make no strokes, so no
    // Grey 85 pixel remains.
    EXPECT_EQ(canvas->count(kGrey85), 0);
    EXPECT_EQ(canvas->pixel(150, kMid - 1), kBlack);
    // Cut bars for 20 Hz and 20 kHz of 10 Hz to 22 kHz: offsets 25 and 276, both off.
    EXPECT_EQ(canvas->pixel(20, 7), kGrey90);
    EXPECT_EQ(canvas->pixel(33, 8), kGrey90);
    EXPECT_EQ(canvas->pixel(35, 7), kCutTick);
    EXPECT_EQ(canvas->pixel(34, 8), kCutTick);
    EXPECT_EQ(canvas->pixel(36, 7), kBlack) << "the low bar ends at its tick";
    EXPECT_EQ(canvas->pixel(286, 7), kCutTick);
    EXPECT_EQ(canvas->pixel(285, 8), kCutTick);
    // x 288 lies inside the high bar (x 286-289), and x 284 lies left of its tick.
    EXPECT_EQ(canvas->pixel(288, 8), kGrey90);
    EXPECT_EQ(canvas->pixel(284, 8), kBlack);
}

TEST_F(EQCurveControlTest, BellStrokesAtKnownPoints)
{
    // Each case draws band 1 alone as a 1 kHz bell of Q 1 on 100 Hz-10 kHz. 6 dB of 15 dB over 100
    // rows is 40 rows, so the tip is row 68 for a boost and row 148 for a cut.
    const struct {
        const char* what;
        double gain;
        int flag, separate;
        COLORREF stroke, zeroLine;
        int tip;       // the curve's row at 1 kHz
        int beyondTip; // the row past it, black
        int nearZero;  // the stroke's row next to the 0 dB line
    } cases[] = {
        {"boost", 6, 0, 1, kGrey85, kFlagged, kMid - 40, kMid - 41, kMid - 1},
        {"cut mirrors it", -6, 0, 1, kGrey85, kFlagged, kMid + 40, kMid + 41, kMid + 1},
        {"flagged band", 6, 1, 1, kFlagged, kFlagged, kMid - 40, kMid - 41, kMid - 1},
        {"flag without separate sums", 6, 1, 0, kGrey85, kGrey85, kMid - 40, kMid - 41, kMid - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh control per case, so no earlier case's sums or band values carry over.
        // SeparateSums set before Initialise is kept for the first paint.
        control = std::make_unique<QiroEQCurveControl>(&library);
        DecadeEachSide();
        EXPECT_TRUE(control->SetValue(EQCurveId::SeparateSums, c.separate));
        control->Initialise(kWidth, kHeight);
        Bell(1, c.gain, 1000, 1);
        EXPECT_TRUE(control->SetValue(EQCurveId::BandFlags + 1, c.flag));
        const auto canvas = Draw();
        EXPECT_EQ(canvas->pixel(150, c.tip), c.stroke);
        EXPECT_EQ(canvas->pixel(150, c.beyondTip), kBlack);
        EXPECT_EQ(canvas->pixel(150, c.nearZero), c.stroke);
        EXPECT_EQ(canvas->pixel(150, kMid), c.zeroLine);
        // At 100 Hz the bell is 0.13 dB away from 0 dB: no stroke there.
        EXPECT_EQ(canvas->pixel(12, c.gain > 0 ? kMid - 1 : kMid + 1), kBlack);
    }
}

TEST_F(EQCurveControlTest, HighlightDrawsTheSelectedBandWhiteInsideAFrame)
{
    // Band 2, a -3 dB bell at 3 kHz, lowers the sum at 1 kHz slightly, so a white pixel at row 68
    // can only come from band 1's own curve.
    DecadeEachSide();
    control->Initialise(kWidth, kHeight);
    Bell(1, 6, 1000, 1);
    Bell(2, -3, 3000, 2);
    EXPECT_TRUE(control->SetValue(EQCurveId::SelectedBandHighlight, 1));
    EXPECT_TRUE(control->SetValue(EQCurveId::SelectedBand, 1));
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"eqcurve-highlight"));
    EXPECT_EQ(canvas->pixel(150, kMid - 40), kWhite);
    // Highlight alone also draws the frame: the red border at x 5 and the indication frame around
    // x 7 and y 3.
    EXPECT_EQ(canvas->pixel(5, 100), RGB(255, 0, 0)) << "the red outline";
    EXPECT_EQ(canvas->pixel(7, 100), kIndication) << "the 3 px frame";
    EXPECT_EQ(canvas->pixel(150, 3), kIndication);

    EXPECT_TRUE(control->SetValue(EQCurveId::WhiteFrame, 1));
    // whiteFrame takes priority over the indication pen when both are on.
    EXPECT_EQ(Draw()->pixel(7, 100), kWhite) << "white frame";
    // Band 2 takes 0.14 dB off the sum at 1 kHz: the sum's tip is row 69, band 1's own row 68.
    for (const int band : {6, -1}) { // no such band: no highlight curve
        EXPECT_TRUE(control->SetValue(EQCurveId::SelectedBand, band));
        const auto plain = Draw();
        // Row 69 is the grey sum's tip; row 68 stays black, so no white highlight was drawn.
        EXPECT_EQ(plain->pixel(150, kMid - 39), kGrey85) << band;
        EXPECT_EQ(plain->pixel(150, kMid - 40), kBlack) << band;
    }
}

TEST_F(EQCurveControlTest, RangeAndSumsChangesRecomputeTheCurve)
{
    control->Initialise(kWidth, kHeight);
    Bell(1, 6, 1000, 1);
    // On the default 10 Hz-22 kHz, 1 kHz lands elsewhere. Changing only the frequency limits must
    // still recompute the curve, which ShapesCurve ensures.
    EXPECT_EQ(Draw()->pixel(150, kMid - 40), kBlack) << "1 kHz is not at column 150 on 10 Hz to 22 kHz";
    DecadeEachSide(); // no band parameter set again
    EXPECT_EQ(Draw()->pixel(150, kMid - 40), kGrey85);

    // A flag id lies in a band run, so it recomputes and moves band 1 into the flagged sum.
    EXPECT_TRUE(control->SetValue(EQCurveId::BandFlags + 1, 1));
    EXPECT_EQ(Draw()->pixel(150, kMid - 40), kFlagged);
    // SeparateSums shapes the curve too, so the band returns to the Grey 85 sum.
    EXPECT_TRUE(control->SetValue(EQCurveId::SeparateSums, 0));
    EXPECT_EQ(Draw()->pixel(150, kMid - 40), kGrey85);

    EXPECT_TRUE(control->SetValue(EQCurveId::DisplayRange, 30.0)); // the range acts at once: 6 dB is 20 rows
    const auto canvas = Draw();
    // 30 dB over 100 rows puts 6 dB at 20 rows, so the tip moves to row 88. This works without
    // recomputation because the range is applied when strokes are made.
    EXPECT_EQ(canvas->pixel(150, kMid - 20), kGrey85);
    EXPECT_EQ(canvas->pixel(150, kMid - 21), kBlack);
}

TEST_F(EQCurveControlTest, CutBarColoursAndBorderBars)
{
    control->Initialise(kWidth, kHeight);
    EXPECT_TRUE(control->SetValue(EQCurveId::LowCutOn, 1));
    auto canvas = Draw();
    // LowCutOn colours only the low bar; the high bar stays Grey 90 until HighCutOn is set.
    EXPECT_EQ(canvas->pixel(20, 7), kCutOn);
    EXPECT_EQ(canvas->pixel(288, 7), kGrey90);
    EXPECT_TRUE(control->SetValue(EQCurveId::HighCutOn, 1));
    EXPECT_EQ(Draw()->pixel(288, 7), kCutOn);
    EXPECT_TRUE(control->SetValue(EQCurveId::LowCutOn, 0));
    EXPECT_TRUE(control->SetValue(EQCurveId::IsolationMarker, 1));
    canvas = Draw();
    // IsolationMarker overrides both bars: the low bar takes the isolation colour although
    // LowCutOn is now 0.
    EXPECT_EQ(canvas->pixel(20, 7), kIsolation);
    EXPECT_EQ(canvas->pixel(288, 7), kIsolation);

    EXPECT_TRUE(control->SetValue(EQCurveId::BorderActive, 1));
    canvas = Draw();
    // The border bars cover x 0-4 on the left and x 295-299 on the right.
    EXPECT_EQ(canvas->pixel(2, 100), kBorderActive);
    EXPECT_EQ(canvas->pixel(297, 100), kBorderActive);
    // A name containing "Small EQ" selects the compact layout, which drops the right bar, so x 297
    // shows the black frame fill.
    EXPECT_TRUE(control->SetValue(EQCurveId::ControlName, L"Input Small EQ 2"));
    canvas = Draw();
    EXPECT_EQ(canvas->pixel(2, 100), kBorderActive);
    EXPECT_EQ(canvas->pixel(297, 100), kBlack);
}

TEST_F(EQCurveControlTest, IsolationFrameAndIcon)
{
    auto& icons = library.addImageList(L"Iso Trim Copy", 16, 16, 4);
    // Created again after the list is added, because the constructor initialises the isolation
    // frame from the library.
    control = std::make_unique<QiroEQCurveControl>(&library);
    control->Initialise(kWidth, kHeight);
    EXPECT_TRUE(control->SetValue(EQCurveId::IsolationCopyStateFirst, 1)); // copy state 1: state 2, icon by kind
    EXPECT_TRUE(control->SetValue(EQCurveId::IsolationCopyIconFirst, 2));
    Draw();
    ASSERT_EQ(icons.calls().size(), 1u);
    // Icon value 2 is drawn as list index 1, at the (8, 0) that Paint passes.
    EXPECT_EQ(icons.calls()[0].index, 1);
    EXPECT_EQ(icons.calls()[0].at.x, 8);
    EXPECT_EQ(icons.calls()[0].at.y, 0);
    EXPECT_TRUE(control->SetValue(EQCurveId::IsolationCopyStateFirst, 2)); // dirty-yellow frame, no icon
    icons.clear();
    const auto canvas = Draw();
    // Copy state 2 fills the frame in the dirty-yellow colour and draws no icon.
    EXPECT_EQ(canvas->pixel(1, 100), library.GetColor(L"Copy Paste Dirty Yellow"));
    EXPECT_TRUE(icons.calls().empty());
}

TEST_F(EQCurveControlTest, OddValuesDrawTheFrameWithoutFault)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // No "Iso Trim Copy" list in the library: the icon draw has a null list.
    EXPECT_TRUE(control->SetValue(EQCurveId::IsolationCopyStateFirst, 1));
    EXPECT_TRUE(control->SetValue(EQCurveId::IsolationCopyIconFirst, 1));
    Draw(); // before Initialise
    control->Initialise(kWidth, kHeight);
    // Values accumulate without a reset, so later ones meet earlier odd ones. For example, range
    // NaN follows range 0, and lowest and highest both at 500 Hz leave a zero-width span.
    const struct {
        std::int16_t id;
        int value;
    } ints[] = {{EQCurveId::StrokePitch, 0},
                {EQCurveId::StrokePitch, -5},
                {EQCurveId::StrokePitch, 1 << 30},
                {EQCurveId::BellCount, 1000},
                {EQCurveId::BellCount, -3},
                {EQCurveId::SelectedBand, 1 << 20},
                {EQCurveId::SelectedBandHighlight, 1},
                {EQCurveId::LowShelf, 0},
                {EQCurveId::HighShelf, 1}};
    const struct {
        std::int16_t id;
        double value;
    } doubles[] = {{EQCurveId::DisplayRange, 0.0},
                   {EQCurveId::LowestFrequency, 0.0},
                   {EQCurveId::HighestFrequency, -1.0},
                   {EQCurveId::LowCutFrequency, -20.0},
                   {EQCurveId::HighCutFrequency, kNaN},
                   {EQCurveId::BandGains, kInf},
                   {EQCurveId::BandGains + 1, kNaN},
                   {EQCurveId::BandFrequencies + 1, 0.0},
                   {EQCurveId::BandQs + 2, 0.0},
                   {EQCurveId::BandGains + 2, 1e308},
                   {EQCurveId::BandFrequencies + 3, -1000.0},
                   {EQCurveId::DisplayRange, kNaN},
                   {EQCurveId::LowestFrequency, 500.0},
                   {EQCurveId::HighestFrequency, 500.0}};
    for (const auto& set : ints) {
        control->SetValue(set.id, set.value);
        // Checks only that Paint reached the frame after each value; SetValue's result is not
        // tested here.
        EXPECT_EQ(Draw()->pixel(4, 100), kOutline) << "id " << set.id;
    }
    for (const auto& set : doubles) {
        control->SetValue(set.id, set.value);
        EXPECT_EQ(Draw()->pixel(4, 100), kOutline) << "id " << set.id;
    }
    // Sizes smaller than the margins.
    for (const SIZE size : {SIZE{1, 1}, SIZE{15, 10}, SIZE{0, 0}}) Draw(size.cx, size.cy);
}

} // namespace
