// The input overview: its parameter table, every image through recording image lists (list,
// index, place), the filter glyph's colours and the frame drawn into a DIB.

#include "QiroInputOverviewControl.h"

#include "qiro/meters/RecordedDraws.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/IdTable.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using qiro::meters::inputoverview::InputOverviewId;

constexpr int kWidth = 100;
constexpr int kHeight = 46;
// Every colour is distinct and black is not RGB(0, 0, 0), so a pixel check or count names exactly
// which resource painted it.
constexpr COLORREF kBlack = RGB(1, 2, 3);
constexpr COLORREF kGrey170 = RGB(170, 171, 172);
constexpr COLORREF kBorderActive = RGB(30, 200, 30);
constexpr COLORREF kIndication = RGB(240, 160, 30);
constexpr COLORREF kIsolation = RGB(80, 200, 230);
constexpr COLORREF kOscillator = RGB(20, 140, 140);

using qiro::meters::testing::DrawMap;
using qiro::meters::testing::Drawn;

// The 18 lists the control loads, plus "Iso Trim Copy", whose draws record the isolation frame's
// icon.
const wchar_t* const kLists[] = {L"Gain Level Small", L"Gain Level Small Isolation", L"Trim Level Small Isolation",
                                 L"TrimLevel", L"In G", L"In T", L"InTouchField", L"In Pad", L"In Delay", L"In 48V",
                                 L"In Phase", L"In FX", L"Gain Level Small Grey", L"OKV Battery Level Small",
                                 L"OKV Battery Level Small Grey", L"In OKV RF", L"In OKV Mute", L"In OKV Clip",
                                 L"Iso Trim Copy"};

class InputOverviewTest : public testing::Test {
protected:
    // Colours and lists are registered before the control is built, because its constructor looks
    // every resource up once.
    InputOverviewTest()
    {
        library.setColour(L"Black", kBlack);
        library.setColour(L"Grey 170", kGrey170);
        library.setColour(L"Border Active", kBorderActive);
        library.setColour(L"INP Indication", kIndication);
        library.setColour(L"Isolation", kIsolation);
        library.setColour(L"OSC Bright", kOscillator);
        for (const wchar_t* name : kLists) library.addImageList(name, 4, 4, 20);
        control = std::make_unique<QiroInputOverviewControl>(&library);
        control->Initialise(kWidth, kHeight);
    }
    // A rejected id fails the test and reports the id.
    void Set(int id, int value) { EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(id), value)) << id; }
    void SetText(int id, const std::wstring& value)
    {
        EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(id), value)) << id;
    }
    std::unique_ptr<Canvas> Draw()
    {
        // Records are cleared before each paint, so Draws and AllDraws see only this paint's
        // images.
        qiro::meters::testing::ClearDraws(library, kLists);
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }
    std::vector<Drawn> Draws(const wchar_t* name) { return qiro::meters::testing::DrawsOf(library, name); }
    DrawMap AllDraws() { return qiro::meters::testing::AllDraws(library, kLists); }

    FakeResourceLibrary library;
    std::unique_ptr<QiroInputOverviewControl> control;
};

// Ids 19 and 20 sit outside the accepted ranges; ids 1, 24 and 25 take text, the rest integers.
TEST_F(InputOverviewTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    table.accepted = qiro_testkit::IdRanges({{1, 18}, {21, 58}});
    table.stringIds = {1, 24, 25};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

// Written from the control's parameter table; an int id is set to 1000 + id.
TEST(InputOverviewParameters, IdsReachTheirMembers)
{
    using qiro::meters::inputoverview::InputOverviewParameters;
    using qiro_testkit::ElementOf;
    using P = InputOverviewParameters;
    // Each row pairs an id, the value written and the member it must land in; the input kind and
    // the two FX texts take text.
    std::vector<qiro_testkit::IdRow<P>> rows = {
        {1, L"Local Mic", &P::inputKind},
        {2, 1002, &P::stored2},
        {3, 1003, ElementOf(&P::gainByKind, 0)}, // "Mic"
        {4, 1004, ElementOf(&P::gainByKind, 1)}, // "Local Mic"
        {5, 1005, ElementOf(&P::gainByKind, 2)}, // "Ky1 Mic"
        {6, 1006, &P::stored6},
        {7, 1007, &P::trim},
        {8, 1008, &P::trimShown},
        {9, 1009, &P::phase},
        {10, 1010, &P::phaseShown},
        {11, 1011, &P::touchField},
        {12, 1012, &P::touchFieldShown},
        {13, 1013, &P::pad},
        {14, 1014, &P::padShown},
        {15, 1015, &P::filter},
        {16, 1016, &P::filterShown},
        {17, 1017, &P::phantom},
        {18, 1018, &P::phantomShown},
        {21, 1021, &P::delay},
        {22, 1022, &P::borderActive},
        {23, 1023, &P::highlighted},
        {24, L"3 FX", &P::fxText1},
        {25, L"5 FX", &P::fxText2},
        {34, 1034, &P::frameFirst},
        {35, 1035, &P::stored35},
        {40, 1040, &P::frameSecond},
        {41, 1041, &P::iconSecond},
        {42, 1042, &P::gainIsolated},
        {43, 1043, &P::trimIsolated},
        {44, 1044, &P::phaseIsolated},
        {45, 1045, &P::padIsolated},
        {46, 1046, &P::phantomIsolated},
        {47, 1047, &P::filterIsolated},
        {48, 1048, &P::touchFieldIsolated},
        {49, 1049, &P::delayIsolated},
        {50, 1050, &P::wireless},
        {51, 1051, &P::wirelessConnected},
        {52, 1052, &P::wirelessGain},
        {53, 1053, &P::battery},
        {54, 1054, &P::radioLevel},
        {55, 1055, &P::muteLit},
        {56, 1056, &P::clipLit},
        {57, 1057, &P::batteryUnavailable},
        {58, 1058, &P::oscillatorOn},
    };
    // Ids 26 to 33 fill the eight FX unit states in order.
    for (std::size_t unit = 0; unit < 8; ++unit) {
        const int id = 26 + static_cast<int>(unit); // FX unit 1 + unit
        rows.push_back({id, 1000 + id, ElementOf(&P::fxStates, unit)});
    }
    // Ids 36 to 39 fill the four icon states.
    for (std::size_t state = 0; state < 4; ++state) {
        const int id = 36 + static_cast<int>(state);
        rows.push_back({id, 1000 + id, ElementOf(&P::iconStates, state)});
    }
    qiro_testkit::ExpectIdsReachTheirMembers(rows, qiro::meters::inputoverview::SetInputOverviewParameter);
}

// With nothing set, the border is active and delay is neither on nor isolated, so the only image
// is delay's off index 1. The border covers the 100 x 5 top strip plus two 5-px side bars of 41
// rows: 500 + 410 = 910 pixels.
TEST_F(InputOverviewTest, DefaultsDrawTheBarsTheFieldAndOnlyTheUnlitDelay)
{
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"input-overview-defaults"));
    EXPECT_EQ(AllDraws(), (DrawMap{{L"In Delay", {{1, 70, 31}}}}));
    EXPECT_EQ(canvas->pixel(50, 0), kBorderActive);
    EXPECT_EQ(canvas->pixel(50, 4), kBorderActive);
    EXPECT_EQ(canvas->pixel(0, 30), kBorderActive);
    EXPECT_EQ(canvas->pixel(kWidth - 1, 30), kBorderActive);
    EXPECT_EQ(canvas->count(kBorderActive), kWidth * 5 + 2 * 5 * (kHeight - 5));
    EXPECT_EQ(canvas->pixel(8, 40), kBlack);
    EXPECT_EQ(canvas->pixel(kWidth - 9, 8), kBlack);
    // Clearing the border flag removes every border pixel.
    Set(InputOverviewId::BorderActive, 0);
    EXPECT_EQ(Draw()->count(kBorderActive), 0);
}

TEST_F(InputOverviewTest, OscillatorFieldAndHighlightFrame)
{
    Set(InputOverviewId::OscillatorOn, 1);
    Set(InputOverviewId::FrameHighlighted, 1);
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"input-overview-oscillator-highlighted"));
    // Oscillator on changes the field colour; the highlight frame lies at y = 7 and y = h - 3 =
    // 43.
    EXPECT_EQ(canvas->pixel(40, 20), kOscillator);
    EXPECT_EQ(canvas->pixel(40, 7), kIndication) << "the frame (7, 7, w - 7, h - 3)";
    EXPECT_EQ(canvas->pixel(40, kHeight - 3), kIndication);
}

TEST_F(InputOverviewTest, GainByInputKind)
{
    Set(InputOverviewId::MicGain, 11);
    Set(InputOverviewId::LocalMicGain, 12);
    Set(InputOverviewId::Ky1MicGain, 13);
    struct Case {
        std::wstring kind;
        int image; // -1: none drawn
    };
    // Gain follows the input kind only on an exact match: a different case, a trailing space, an
    // empty text or an unknown kind draws neither label nor level.
    for (const Case& c : {Case{L"Mic", 11}, Case{L"Local Mic", 12}, Case{L"Ky1 Mic", 13}, Case{L"mic", -1},
                          Case{L"Mic ", -1}, Case{L"", -1}, Case{L"Line", -1}}) {
        SetText(InputOverviewId::InputKind, c.kind);
        Draw();
        if (c.image < 0) {
            EXPECT_TRUE(Draws(L"In G").empty());
            EXPECT_TRUE(Draws(L"Gain Level Small").empty());
        } else {
            EXPECT_EQ(Draws(L"In G"), (std::vector<Drawn>{{0, 10, 9}}));
            EXPECT_EQ(Draws(L"Gain Level Small"), (std::vector<Drawn>{{c.image, 10, 16}}));
        }
        // A wired input never uses the grey list.
        EXPECT_TRUE(Draws(L"Gain Level Small Grey").empty());
    }
    SetText(InputOverviewId::InputKind, L"Mic");
    // Isolating the gain moves the label to index 1 and the level to the isolation list, with the
    // same index 11.
    Set(InputOverviewId::GainIsolated, 1);
    Draw();
    EXPECT_EQ(Draws(L"In G"), (std::vector<Drawn>{{1, 10, 9}}));
    EXPECT_EQ(Draws(L"Gain Level Small Isolation"), (std::vector<Drawn>{{11, 10, 16}}));
    EXPECT_TRUE(Draws(L"Gain Level Small").empty());
}

TEST_F(InputOverviewTest, WirelessGainConnectedOrNot)
{
    SetText(InputOverviewId::InputKind, L"Mic");
    Set(InputOverviewId::MicGain, 11);
    Set(InputOverviewId::WirelessInput, 1);
    Set(InputOverviewId::WirelessGainImage, 7);
    Set(InputOverviewId::BatteryImage, 4);
    Set(InputOverviewId::RadioLevelImage, 5);
    Set(InputOverviewId::MuteLit, 1);
    Set(InputOverviewId::ClipLit, 1);
    Draw();
    // Disconnected, the grey list shows the wireless gain 7 instead of the mic gain 11, the radio
    // index 0 and the grey battery index 1, with no mute or clip.
    EXPECT_EQ(Draws(L"Gain Level Small Grey"), (std::vector<Drawn>{{7, 10, 16}}));
    EXPECT_EQ(Draws(L"In OKV RF"), (std::vector<Drawn>{{0, 75, 11}}));
    EXPECT_EQ(Draws(L"OKV Battery Level Small Grey"), (std::vector<Drawn>{{1, 56, 16}}));
    EXPECT_TRUE(Draws(L"In OKV Mute").empty());
    EXPECT_TRUE(Draws(L"In OKV Clip").empty());
    Set(InputOverviewId::WirelessConnected, 1);
    Draw();
    // Once connected, the normal gain list carries 7 and radio, battery, mute and clip follow
    // their parameters.
    EXPECT_EQ(Draws(L"Gain Level Small"), (std::vector<Drawn>{{7, 10, 16}}));
    EXPECT_EQ(Draws(L"In OKV RF"), (std::vector<Drawn>{{5, 75, 11}}));
    EXPECT_EQ(Draws(L"OKV Battery Level Small"), (std::vector<Drawn>{{4, 56, 16}}));
    EXPECT_EQ(Draws(L"In OKV Mute"), (std::vector<Drawn>{{0, 32, 11}}));
    EXPECT_EQ(Draws(L"In OKV Clip"), (std::vector<Drawn>{{0, 67, 11}}));
    // An unavailable battery goes back to the grey index 1 even while connected.
    Set(InputOverviewId::BatteryUnavailable, 1);
    Draw();
    EXPECT_EQ(Draws(L"OKV Battery Level Small Grey"), (std::vector<Drawn>{{1, 56, 16}}));
    EXPECT_TRUE(Draws(L"OKV Battery Level Small").empty());
}

TEST_F(InputOverviewTest, WirelessHidesPadPhantomPowerAndTheFilterGlyph)
{
    Set(InputOverviewId::PadShown, 1);
    Set(InputOverviewId::PhantomPowerShown, 1);
    Set(InputOverviewId::FilterShown, 1);
    Set(InputOverviewId::FilterState, 1);
    auto canvas = Draw();
    // Wired, both images and the lit filter fill appear.
    EXPECT_EQ(Draws(L"In Pad").size(), 1u);
    EXPECT_EQ(Draws(L"In 48V").size(), 1u);
    EXPECT_GT(canvas->count(kIndication, RECT{70, 11, 87, 18}), 0);
    // Wireless values 1 and 2 both hide pad, phantom power and the filter fill inside the glyph's
    // box.
    for (int wireless : {1, 2}) {
        Set(InputOverviewId::WirelessInput, wireless);
        canvas = Draw();
        EXPECT_TRUE(Draws(L"In Pad").empty()) << wireless;
        EXPECT_TRUE(Draws(L"In 48V").empty()) << wireless;
        EXPECT_EQ(canvas->count(kIndication, RECT{70, 11, 87, 18}), 0) << wireless;
    }
    EXPECT_TRUE(Draws(L"In OKV RF").empty()) << "only 1 is a wireless input";
}

TEST_F(InputOverviewTest, FourStateImages)
{
    struct Case {
        int stateId, isolatedId;
        const wchar_t* list;
        POINT at;
    };
    const Case cases[] = {
        {InputOverviewId::PadState, InputOverviewId::PadIsolated, L"In Pad", {50, 11}},
        {InputOverviewId::PhantomPowerState, InputOverviewId::PhantomPowerIsolated, L"In 48V", {55, 21}},
        {InputOverviewId::PhaseState, InputOverviewId::PhaseIsolated, L"In Phase", {75, 21}},
        {InputOverviewId::DelayState, InputOverviewId::DelayIsolated, L"In Delay", {70, 31}},
    };
    Set(InputOverviewId::PadShown, 1);
    Set(InputOverviewId::PhantomPowerShown, 1);
    Set(InputOverviewId::PhaseShown, 1);
    for (const Case& c : cases) {
        struct Value {
            int state, isolated, image;
        };
        // States -1 and 2 are not exactly 1, so they draw as off, index 1.
        for (const Value& v : {Value{1, 0, 0}, Value{0, 0, 1}, Value{1, 1, 2}, Value{0, 1, 3}, Value{-1, 0, 1}, Value{2, 0, 1}}) {
            Set(c.stateId, v.state);
            Set(c.isolatedId, v.isolated);
            Draw();
            EXPECT_EQ(Draws(c.list), (std::vector<Drawn>{{v.image, static_cast<int>(c.at.x), static_cast<int>(c.at.y)}}))
                << c.stateId << " " << v.state << " " << v.isolated;
        }
        // Each case returns its state and isolation to 0, so later cases see this image off and
        // plain.
        Set(c.stateId, 0);
        Set(c.isolatedId, 0);
    }
}

TEST_F(InputOverviewTest, PhantomPowerIsIsolatedOnlyAboveZero)
{
    Set(InputOverviewId::PhantomPowerShown, 1);
    Set(InputOverviewId::PhantomPowerState, 1);
    // -1 and INT_MIN leave phantom power plain (index 0 for on); only 1 gives on and isolated,
    // index 2.
    for (const auto& [isolated, image] : {std::pair{-1, 0}, std::pair{0, 0}, std::pair{1, 2}, std::pair{INT_MIN, 0}}) {
        Set(InputOverviewId::PhantomPowerIsolated, isolated);
        Draw();
        EXPECT_EQ(Draws(L"In 48V"), (std::vector<Drawn>{{image, 55, 21}})) << isolated;
    }
    Set(InputOverviewId::PadIsolated, -1);
    Set(InputOverviewId::PadShown, 1);
    Set(InputOverviewId::PadState, 1);
    Draw();
    EXPECT_EQ(Draws(L"In Pad"), (std::vector<Drawn>{{2, 50, 11}})) << "the pad counts any non-zero";
}

TEST_F(InputOverviewTest, FilterGlyphFillAndPen)
{
    Set(InputOverviewId::FilterShown, 1);
    struct Case {
        int on, isolated;
        COLORREF fill, pen;
    };
    // A filter of -1 behaves like off: black fill, grey pen.
    for (const Case& c : {Case{1, 0, kIndication, kBlack}, Case{1, 1, kIsolation, kBlack}, Case{0, 0, kBlack, kGrey170},
                          Case{0, 1, kBlack, kIsolation}, Case{-1, 0, kBlack, kGrey170}}) {
        Set(InputOverviewId::FilterState, c.on);
        Set(InputOverviewId::FilterIsolated, c.isolated);
        const auto canvas = Draw();
        if (c.on == 1 && c.isolated == 1) canvas->writePng(qiro_testkit::PicturePath(L"input-overview-filter-on-isolated"));
        EXPECT_EQ(canvas->pixel(70, 11), c.fill) << c.on << c.isolated;
        EXPECT_EQ(canvas->pixel(86, 17), c.fill) << c.on << c.isolated;
        // (80, 13) and (72, 16) lie on the two strokes, (70, 11) and (86, 17) are opposite corners
        // of the box, and (80, 14) is just below the level stroke.
        EXPECT_EQ(canvas->pixel(80, 13), c.pen) << c.on << c.isolated;
        EXPECT_EQ(canvas->pixel(72, 16), c.pen) << c.on << c.isolated;
        EXPECT_EQ(canvas->pixel(80, 14), c.fill) << "one line only";
    }
}

TEST_F(InputOverviewTest, TrimAndTouchField)
{
    Set(InputOverviewId::TrimShown, 1);
    Set(InputOverviewId::TrimImage, 6);
    Set(InputOverviewId::TouchFieldShown, 1);
    Set(InputOverviewId::TouchFieldImage, 3);
    Draw();
    EXPECT_EQ(Draws(L"In T"), (std::vector<Drawn>{{0, 21, 9}}));
    EXPECT_EQ(Draws(L"TrimLevel"), (std::vector<Drawn>{{6, 21, 16}}));
    EXPECT_EQ(Draws(L"InTouchField"), (std::vector<Drawn>{{3, 35, 24}}));
    Set(InputOverviewId::TrimIsolated, 1);
    Set(InputOverviewId::TouchFieldIsolated, 1);
    Draw();
    EXPECT_EQ(Draws(L"In T"), (std::vector<Drawn>{{1, 21, 9}}));
    EXPECT_EQ(Draws(L"Trim Level Small Isolation"), (std::vector<Drawn>{{6, 21, 16}}));
    // Isolating the touch field turns image 3 into 8 inside the control.
    EXPECT_EQ(Draws(L"InTouchField"), (std::vector<Drawn>{{8, 35, 24}}));
    Set(InputOverviewId::TouchFieldImage, INT_MAX);
    Draw();
    // With isolation still set, INT_MAX is drawn as INT_MAX rather than wrapping.
    EXPECT_EQ(Draws(L"InTouchField"), (std::vector<Drawn>{{INT_MAX, 35, 24}})) << "no overflow";
}

TEST_F(InputOverviewTest, FxUnitFromTheFirstNonEmptyText)
{
    Set(InputOverviewId::FxUnitStates + 2, 1); // unit 3 lit
    struct Case {
        std::wstring first, second;
        int image; // -1: none
    };
    // The first non-empty text names the unit. "3" and "3 FX" pick unit 3, which is lit, giving
    // image 0; "4" ahead of "3" picks unit 4, whose state is 0, giving image 1. Empty texts, units
    // outside 1 to 8, a leading space, a minus sign or a number too long to fit draw nothing.
    for (const Case& c : {Case{L"3", L"", 0}, Case{L"3 FX", L"", 0}, Case{L"", L"3", 0}, Case{L"4", L"3", 1},
                          Case{L"", L"", -1}, Case{L"12", L"3", -1}, Case{L"0", L"", -1}, Case{L"9", L"", -1},
                          Case{L"-1", L"", -1}, Case{L" 3", L"", -1}, Case{L"99999999999999999999", L"", -1}}) {
        SetText(InputOverviewId::FxText1, c.first);
        SetText(InputOverviewId::FxText2, c.second);
        Draw();
        const std::vector<Drawn> expected =
            c.image < 0 ? std::vector<Drawn>{} : std::vector<Drawn>{{c.image, 55, 31}};
        EXPECT_EQ(Draws(L"In FX"), expected) << std::string(c.first.begin(), c.first.end());
    }
}

TEST_F(InputOverviewTest, IconSummarisesTheFourStates)
{
    Set(InputOverviewId::FrameStateFirst, 1); // copy frame: kind 2 draws image 1, kind 1 image 0, kind 0 nothing
    struct Case {
        int a, b, c, d;
        std::vector<Drawn> icon;
    };
    // The four states fold to their common value when all agree and to 1 when they differ, as 2,
    // 0, 2, 2 shows by drawing image 0.
    for (const Case& c : {Case{2, 2, 2, 2, {{1, 8, 3}}}, Case{0, 0, 0, 0, {}}, Case{2, 0, 2, 2, {{0, 8, 3}}},
                          Case{1, 1, 1, 1, {{0, 8, 3}}}}) {
        Set(InputOverviewId::IconStates, c.a);
        Set(InputOverviewId::IconStates + 1, c.b);
        Set(InputOverviewId::IconStates + 2, c.c);
        Set(InputOverviewId::IconStates + 3, c.d);
        Draw();
        EXPECT_EQ(Draws(L"Iso Trim Copy"), c.icon) << c.a << c.b << c.c << c.d;
    }
}

} // namespace
