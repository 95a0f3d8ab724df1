// The graphic EQ curve drawn into a DIB: frame, stripes, 0 dB line, markers, scale texts,
// frames and the isolation frame.

#include "QiroGEQCurveControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/IdTable.h"
#include "qiro_testkit/LoadedControl.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using qiro::meters::geq::GraphicEqId;

// 110 x 60: mid row 29, the stripes from row 9 to 50, the grey frame rows 8 and 51.
constexpr int kWidth = 110;
// At a height of 60, MidRow gives 6 + 48 / 2 - 1 = 29, so kMid must change whenever the height
// does.
constexpr int kHeight = 60;
constexpr int kMid = 29;
// These library colours differ from every fixed colour the control draws, so a pixel's colour
// shows where it came from.
constexpr COLORREF kBlack = RGB(1, 2, 3);
constexpr COLORREF kWhite = RGB(250, 251, 252);
constexpr COLORREF kGrey90 = RGB(90, 90, 90);
constexpr COLORREF kIndication = RGB(240, 160, 30);
constexpr COLORREF kBorderActive = RGB(30, 200, 30);
constexpr COLORREF kDirtyYellow = RGB(190, 165, 40);
// COLORREF keeps red in the low byte: 0x0000FF is RGB(255, 0, 0), the active marker red. The greys
// are the same in either byte order.
constexpr COLORREF kEvenStripe = 0x282828;
constexpr COLORREF kOddStripe = 0x1E1E1E;
constexpr COLORREF kZeroLine = 0x595959;
constexpr COLORREF kInactive = 0x555555;
constexpr COLORREF kRed = 0x0000FF;
// This is the colour of the outline at x 4 and x w - 5.
constexpr COLORREF kOutline = 0x2E2E2E;

class GEQCurveControlTest : public testing::Test {
protected:
    // The colours are registered before the control is made, because its constructor reads them.
    GEQCurveControlTest()
    {
        library.setColour(L"Black", kBlack);
        library.setColour(L"White", kWhite);
        library.setColour(L"Grey 90", kGrey90);
        library.setColour(L"EQ Indication", kIndication);
        library.setColour(L"Border Active", kBorderActive);
        library.setColour(L"Copy Paste Dirty Yellow", kDirtyYellow);
        library.addImageList(L"Iso Trim Copy", 16, 16, 4);
        control = std::make_unique<QiroGEQCurveControl>(&library);
        control->Initialise(kWidth, kHeight);
    }
    std::unique_ptr<Canvas> Draw()
    {
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }
    void Gain(int band, double gain)
    {
        // Bands are 1-based here: band b goes to id BandGains + b - 1, so band 1 is the first gain
        // id.
        EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(GraphicEqId::BandGains + band - 1), gain));
    }
    void Set(int id, int value) { EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(id), value)) << id; }
    void Type(const std::wstring& name) { EXPECT_TRUE(control->SetValue(GraphicEqId::EqualiserType, name)); }
    // The column of band b (1-based).
    static int Column(int band) { return 11 + 2 * (band - 1); }

    FakeResourceLibrary library;
    std::unique_ptr<QiroGEQCurveControl> control;
};

// Id 31 lies in neither range and must be refused. Ids 1-30 take doubles, 35 a string, 36 a string
// vector, and the rest of 32-41 ints.
TEST_F(GEQCurveControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    table.accepted = qiro_testkit::IdRanges({{1, 30}, {32, 41}});
    table.stringIds = {35};
    table.doubleIds = qiro_testkit::IdRange(1, 30);
    table.stringVectorIds = {36};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

// Written from the control's parameter table: ids 1-30 are the gains of bands 1-30.
TEST(GraphicEqParameters, IdsReachTheirMembers)
{
    using qiro::meters::geq::GraphicEqParameters;
    using qiro_testkit::FlagMember;
    using P = GraphicEqParameters;
    // Each int row carries its own value (1000 + id), so a row that reaches the wrong member shows
    // as a mismatch.
    std::vector<qiro_testkit::IdRow<P>> rows = {
        {32, 1032, &P::borderActive},
        {33, 1, FlagMember(&P::indicationFrame)},
        {34, 1034, &P::active},
        {35, L"Graphic EQ 0/-24", &P::typeName},
        {36, std::vector<std::wstring>{L"31 Hz", L"40 Hz"}, &P::names},
        {37, 1, FlagMember(&P::whiteFrame)},
        {38, 1038, &P::copyState},
        {39, 1039, &P::copyMark},
        {40, 1040, &P::secondState},
        {41, 1041, &P::secondIcon},
    };
    for (std::size_t band = 0; band < 30; ++band) {
        const int id = 1 + static_cast<int>(band);
        // The gains get id + 0.5, a fraction, which survives only if the value is stored as a
        // double.
        rows.push_back({id, id + 0.5, qiro_testkit::ElementOf(&P::gains, band)});
    }
    qiro_testkit::ExpectIdsReachTheirMembers(rows, qiro::meters::geq::SetGraphicEqParameter);
}

TEST_F(GEQCurveControlTest, AsksForItsResources)
{
    // Only the first four names are read by the control's own initialisers; the rest are asked for
    // during construction by its other parts.
    for (const wchar_t* name : {L"Black", L"Grey 90", L"EQ Indication", L"Border Active", L"Copy Paste Dirty Yellow",
                                L"IsolationBorder", L"Field Dark"}) {
        EXPECT_TRUE(library.asked(name));
    }
    EXPECT_TRUE(library.asked(L"Iso Trim Copy"));
}

TEST_F(GEQCurveControlTest, AcceptsTheTableAndRefusesEveryOtherId)
{
    for (int id = 1; id <= 30; ++id) EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(id), 0.0)) << id;
    for (int id : {32, 33, 34, 37, 38, 39, 40, 41}) EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(id), 0)) << id;
    EXPECT_TRUE(control->SetValue(35, std::wstring(L"x")));
    EXPECT_TRUE(control->SetValue(36, std::vector<std::wstring>{L"x"}));
    // The list covers 0 and 31 around the ranges, 42 past the end, and negative and extreme ids.
    for (int id : {0, 31, 42, 100, -1, SHRT_MAX}) EXPECT_FALSE(control->SetValue(static_cast<std::int16_t>(id), 0)) << id;
    EXPECT_FALSE(control->SetValue(1, 0)) << "a gain is a double";
    EXPECT_FALSE(control->SetValue(32, 0.0)) << "an int id takes no double";
    EXPECT_FALSE(control->SetValue(35, 0)) << "the type name is a string";
    EXPECT_FALSE(control->SetValue(36, std::wstring(L"x"))) << "the names are a string vector";
}

TEST_F(GEQCurveControlTest, NothingSetDrawsFrameStripesZeroLineAndGreyMarkers)
{
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"geq-nothing-set"));
    // x 1 lies left of the outline, inside the isolation frame's fill.
    EXPECT_EQ(canvas->pixel(1, 30), kBlack) << "isolation frame state 0";
    EXPECT_EQ(canvas->pixel(4, 30), kOutline);
    EXPECT_EQ(canvas->pixel(105, 30), kOutline);
    EXPECT_EQ(canvas->pixel(8, 30), kBlack);
    EXPECT_EQ(canvas->pixel(10, 30), kGrey90);
    EXPECT_EQ(canvas->pixel(99, 30), kGrey90);
    EXPECT_EQ(canvas->pixel(40, 8), kGrey90);
    EXPECT_EQ(canvas->pixel(40, 51), kGrey90);
    // Stripe 0 starts at x 11 and stripe 1 at x 13. Stripe 29 covers x 69-70, and x 71 is already
    // the black interior.
    EXPECT_EQ(canvas->pixel(11, 9), kEvenStripe);
    EXPECT_EQ(canvas->pixel(13, 50), kOddStripe);
    EXPECT_EQ(canvas->pixel(70, 20), kOddStripe) << "stripe 29";
    EXPECT_EQ(canvas->pixel(71, 20), kBlack);
    // Every marker at 0 dB lies on the 0 dB line (rows 29-30); the line reaches one column further.
    EXPECT_EQ(canvas->pixel(11, kMid), kInactive);
    EXPECT_EQ(canvas->pixel(70, kMid + 1), kInactive);
    EXPECT_EQ(canvas->pixel(71, kMid), kZeroLine);
    EXPECT_EQ(canvas->pixel(72, kMid), kBlack);
    // The region x 72-99 holds only the scale texts, so grey there comes from them.
    EXPECT_GT(canvas->count(kInactive, RECT{72, 8, 100, 58}), 0) << "grey scale texts";
    EXPECT_EQ(canvas->count(kWhite), 0);
    EXPECT_EQ(canvas->count(kRed), 0);
}

// Each case is worked as row = mid - trunc(gain * px per dB). For 6 dB on +6/-6: 6 * 10 / 3 = 20,
// giving row 9. For 12 dB on the default scale: 12 * 5 / 3 = 20, giving row 9. For -24 dB on
// 0/-24: -24 * 5 / 6 = -20, giving row 49. For 1.1 dB on the default scale: 1.83 truncates to 1,
// giving row 28.
TEST_F(GEQCurveControlTest, MarkerAndStripeRowsOfEachScale)
{
    struct Case {
        const wchar_t* type;
        double gain;
        int row;
        int zeroRow;
    } const cases[] = {
        {L"Graphic EQ +6/-6", 6, kMid - 20, kMid}, {L"Graphic EQ +6/-6", -6, kMid + 20, kMid},
        {L"", 12, kMid - 20, kMid},                {L"Graphic EQ 0/-24", -24, kMid + 20, 8},
        {L"Other", 1.1, kMid - 1, kMid},            {L"Graphic EQ 0/-24", 0, kMid, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gain);
        Type(c.type);
        // Only band 5 changes. The type is set again in every case because the control keeps it
        // from the previous case.
        Gain(5, c.gain);
        const auto canvas = Draw();
        const int x = Column(5);
        EXPECT_EQ(canvas->pixel(x, c.row), kInactive);
        EXPECT_EQ(canvas->pixel(x + 1, c.row + 1), kInactive);
        // Away from the middle, the rows just above and below must not be marker grey, which pins
        // each marker at exactly two rows.
        if (c.row != kMid) {
            EXPECT_NE(canvas->pixel(x, c.row - 1), kInactive);
            EXPECT_NE(canvas->pixel(x, c.row + 2), kInactive);
        }
        // The line is checked at x 71, where no marker can cover it.
        EXPECT_EQ(canvas->pixel(71, c.zeroRow), kZeroLine);
        EXPECT_EQ(canvas->pixel(71, c.zeroRow + 1), kZeroLine);
    }
}

TEST_F(GEQCurveControlTest, OnlyActiveOneGivesRedMarkersAndWhiteTexts)
{
    // Band 1 at 6 dB on the default scale gives 6 * 5 / 3 = 10 px, so its marker sits at row mid -
    // 10.
    Gain(1, 6);
    Set(GraphicEqId::Active, 2);
    auto canvas = Draw();
    EXPECT_EQ(canvas->count(kRed), 0);
    EXPECT_EQ(canvas->count(kWhite), 0);
    Set(GraphicEqId::Active, 1);
    canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"geq-active"));
    EXPECT_EQ(canvas->pixel(11, kMid - 10), kRed);
    // There are 30 markers of 2 x 2 px each, all in red.
    EXPECT_EQ(canvas->count(kRed), 30 * 4);
    EXPECT_GT(canvas->count(kWhite, RECT{72, 8, 100, 58}), 0);
    // Both the markers and the texts switch away from grey, so no grey pixel remains.
    EXPECT_EQ(canvas->count(kInactive), 0);
}

TEST_F(GEQCurveControlTest, GainsNotFiniteOrFarOffTheScale)
{
    Gain(1, std::numeric_limits<double>::quiet_NaN());
    Gain(2, std::numeric_limits<double>::infinity());
    // 1e300 and -1e300 clamp to rows -2 and 60. 40 dB on the default scale gives 66.7 px, which
    // clamps to mid + 2 = 31 and so to row -2. All three markers end up off the canvas.
    Gain(3, 1e300);
    Gain(4, -1e300);
    Gain(5, 40);
    const auto canvas = Draw();
    EXPECT_EQ(canvas->pixel(Column(1), kMid), kInactive) << "NaN counts as 0 dB";
    EXPECT_EQ(canvas->pixel(Column(2), kMid), kInactive) << "infinity counts as 0 dB";
    // Far off the scale: outside the field, the stripes untouched.
    for (int band : {3, 4, 5}) {
        EXPECT_EQ(canvas->count(kInactive, RECT{Column(band), 0, Column(band) + 2, kHeight}), 0) << band;
    }
    // The 27 remaining markers each leave 4 grey pixels in columns 11-70, giving 108.
    EXPECT_EQ(canvas->count(kInactive, RECT{11, 0, 71, kHeight}), 27 * 4);
}

TEST_F(GEQCurveControlTest, FramesAndBorderBars)
{
    Set(GraphicEqId::IndicationFrame, 1);
    auto canvas = Draw();
    EXPECT_EQ(canvas->pixel(7, 30), kIndication);
    EXPECT_EQ(canvas->pixel(5, 30), RGB(0x28, 0x28, 0x28)) << "sunken bevel";
    EXPECT_EQ(canvas->pixel(0, 30), kBlack) << "no border bars";
    Set(GraphicEqId::WhiteFrame, 1);
    Set(GraphicEqId::BorderActive, 1);
    canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"geq-white-frame"));
    EXPECT_EQ(canvas->pixel(7, 30), kWhite) << "33 and 37 together: white";
    EXPECT_EQ(canvas->pixel(0, 30), kBorderActive);
    EXPECT_EQ(canvas->pixel(4, 30), kBorderActive);
    EXPECT_EQ(canvas->pixel(109, 30), kBorderActive);
    EXPECT_EQ(canvas->pixel(102, 30), kWhite) << "the frame's right side";
    EXPECT_EQ(canvas->pixel(104, 30), RGB(0xAB, 0xAB, 0xAB)) << "sunken bevel";
    Set(GraphicEqId::IndicationFrame, 2);
    Set(GraphicEqId::WhiteFrame, 2);
    canvas = Draw();
    // Both flags are set only by the value 1, and the texts are grey while the control is
    // inactive, so nothing is white.
    EXPECT_EQ(canvas->count(kWhite), 0) << "both flags are value == 1";
}

TEST_F(GEQCurveControlTest, IsolationFrameStates)
{
    Set(GraphicEqId::IsolationCopyState, 3);
    auto canvas = Draw();
    EXPECT_EQ(canvas->pixel(1, 30), kDirtyYellow) << "state 1";
    Set(GraphicEqId::IsolationCopyState, 0);
    Set(GraphicEqId::CopyMarkAndIcon, 2);
    // The calls are cleared before the second draw, so only that draw's icon calls are counted.
    library.imageList(L"Iso Trim Copy")->clear();
    canvas = Draw();
    EXPECT_EQ(canvas->pixel(1, 30), kBlack) << "state 2";
    ASSERT_EQ(library.imageList(L"Iso Trim Copy")->calls().size(), 1u);
    EXPECT_EQ(library.imageList(L"Iso Trim Copy")->calls()[0].index, 1) << "state 2, kind 2: image 1";
}

TEST_F(GEQCurveControlTest, SizesBeyondAnyScreenDrawNothing)
{
    // A 20 x 20 canvas holds 400 magenta pixels, and every size must leave all of them untouched.
    Canvas canvas(20, 20, RGB(255, 0, 255));
    for (const SIZE size : {SIZE{0, 60}, SIZE{-5, -5}, SIZE{INT_MIN, INT_MIN}, SIZE{110, INT_MAX}}) {
        control->Draw(canvas.dc(), size.cx, size.cy, false);
        EXPECT_EQ(canvas.count(RGB(255, 0, 255)), 400) << size.cx << " x " << size.cy;
    }
}

TEST(GEQCurveControlLibrary, CreateControlMakesTheCurve)
{
    FakeResourceLibrary library;
    // The control here comes from the DLL's CreateControl, not from direct construction.
    qiro_testkit::LoadedControl control(L"QiroGEQCurveControl.dll", &library);
    ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
    // Bands 1 and 2 are set in one call. On +6/-6, 6 dB and -6 dB give ±20 px, so the markers sit
    // at rows 9 and 49 in columns 11 and 13.
    EXPECT_TRUE(control->SetValues({1, 2}, std::vector<double>{6.0, -6.0}));
    EXPECT_TRUE(control->SetValue(GraphicEqId::Active, 1));
    EXPECT_TRUE(control->SetValue(GraphicEqId::EqualiserType, std::wstring(L"Graphic EQ +6/-6")));
    EXPECT_FALSE(control->SetValue(31, 1));
    control->Initialise(kWidth, kHeight);
    Canvas canvas(kWidth, kHeight, RGB(255, 0, 255));
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    EXPECT_EQ(canvas.pixel(11, kMid - 20), kRed);
    EXPECT_EQ(canvas.pixel(13, kMid + 20), kRed);
}

} // namespace
