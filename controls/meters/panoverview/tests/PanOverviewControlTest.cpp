// The bus pan overview: its parameter table, every image through recording image lists (list,
// index, place) and the frame drawn into a DIB.

#include "QiroBusPanOverviewControl.h"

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
#include <tuple>
#include <vector>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using qiro::meters::panoverview::PanOverviewId;

// The canvas is 100 by 50, so the rightmost pixel column is 99 and the row constants below work
// out to 15 and 35.
constexpr int kWidth = 100;
constexpr int kHeight = 50;
// Distinct colours handed out under the control's colour names, so a pixel read shows which one
// painted it.
constexpr COLORREF kBlack = RGB(1, 2, 3);
constexpr COLORREF kBorderActive = RGB(30, 200, 30);
constexpr COLORREF kIndication = RGB(240, 160, 30);

using qiro::meters::testing::DrawMap;
using qiro::meters::testing::Drawn;

// The image list names that the fixture registers and that ClearDraws and AllDraws walk; a draw on
// any other list would not be recorded.
const wchar_t* const kLists[] = {L"PAN Small", L"PAN Small Grey", L"PAN Small Isolation", L"PAN LR", L"PAN C OUT",
                                 L"PAN LCR", L"PAN INS", L"PAN FX", L"PAN DEQ", L"PAN PAN", L"PAN BAL",
                                 L"PAN PHASE", L"PAN DLY", L"PAN BAL ISO", L"Iso Trim Copy"};

// Written from the control's parameter table; an int id is set to 1000 + id.
TEST(PanOverviewParameters, IdsReachTheirMembers)
{
    using qiro::meters::panoverview::PanOverviewParameters;
    using qiro_testkit::ElementOf;
    using P = PanOverviewParameters;
    // Each row pairs an id with the value written and the member it must reach. Id 1 carries
    // "Balance" into positionKind and id 3 is a flag written with 1. Most int ids expect 1000 +
    // id, so a write landing in the wrong member shows up as a wrong number.
    std::vector<qiro_testkit::IdRow<P>> rows = {
        {1, L"Balance", &P::positionKind},
        {2, 1002, &P::insertLit},
        {3, 1, qiro_testkit::FlagMember(&P::delayLit)},
        {4, 1004, &P::stereoMode},
        {5, 1005, &P::panPosition},
        {6, 1006, &P::positionInColour},
        {7, 1007, &P::stereoLit},
        {8, 1008, &P::centreLit},
        {9, 1009, &P::phaseLit},
        {10, 1010, &P::balancePosition},
        {20, 1020, &P::borderActive},
        {21, 1021, &P::highlighted},
        {22, L"Stored", &P::stored22},
        {23, L"3 FX", &P::insertText},
        {32, 1032, &P::frameFirst},
        {40, 1040, &P::frameSecond},
        {41, 1041, &P::iconSecond},
        {42, 1042, &P::positionIsolated},
        {43, 1043, &P::centreIsolated},
        {44, 1044, &P::lrIsolated},
        {45, 1045, &P::lcrIsolated},
        {46, 1046, &P::insertIsolated},
        {47, 1047, &P::delayIsolated},
        {48, 1048, &P::phaseIsolated},
    };
    // Ids 24 to 31 are the eight FX unit states; for example, id 26 must set fxStates[2] to 1026.
    for (std::size_t unit = 0; unit < 8; ++unit) {
        const int id = 24 + static_cast<int>(unit); // FX unit 1 + unit
        rows.push_back({id, 1000 + id, ElementOf(&P::fxStates, unit)});
    }
    // Ids 33 to 39 fill the seven icon states, between the two frame ids 32 and 40 listed above.
    for (std::size_t state = 0; state < 7; ++state) {
        const int id = 33 + static_cast<int>(state);
        rows.push_back({id, 1000 + id, ElementOf(&P::iconStates, state)});
    }
    qiro_testkit::ExpectIdsReachTheirMembers(rows, qiro::meters::panoverview::SetPanOverviewParameter);
}

class PanOverviewTest : public testing::Test {
protected:
    PanOverviewTest()
    {
        // Colours and lists are registered before the control is constructed and initialised, so
        // they are present whenever it asks the library for them.
        library.setColour(L"Black", kBlack);
        library.setColour(L"Border Active", kBorderActive);
        library.setColour(L"PAN Indication", kIndication);
        for (const wchar_t* name : kLists) library.addImageList(name, 4, 4, 30);
        control = std::make_unique<QiroBusPanOverviewControl>(&library);
        control->Initialise(kWidth, kHeight);
    }
    // Every id the tests set must be accepted; a refusal fails the test with that id printed.
    void Set(int id, int value) { EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(id), value)) << id; }
    void SetText(int id, const std::wstring& value)
    {
        EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(id), value)) << id;
    }
    std::unique_ptr<Canvas> Draw()
    {
        // Draw clears earlier recorded draws first, so the recordings read after it hold this
        // paint only.
        qiro::meters::testing::ClearDraws(library, kLists);
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }
    std::vector<Drawn> Draws(const wchar_t* name) { return qiro::meters::testing::DrawsOf(library, name); }
    DrawMap AllDraws() { return qiro::meters::testing::AllDraws(library, kLists); }

    FakeResourceLibrary library;
    std::unique_ptr<QiroBusPanOverviewControl> control;
};

TEST_F(PanOverviewTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    // Ids 11 to 19 must be refused; of the accepted ids only 1, 22 and 23 take text.
    table.accepted = qiro_testkit::IdRanges({{1, 10}, {20, 48}});
    table.stringIds = {1, 22, 23};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

// kRow is 15 and kLowRow is 35. Phase sits on the low row by default and moves up to kRow once a
// stereo mode is set.
constexpr int kRow = kHeight - 35;
constexpr int kLowRow = kHeight - 15;

TEST_F(PanOverviewTest, DefaultsDrawPhaseInsertAndDelayUnlitOnTheLowRow)
{
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"pan-overview-defaults"));
    // With nothing set, no mode or position image is drawn; only phase, insert and delay appear,
    // at x 42, 54 and 73, each with image 1.
    EXPECT_EQ(AllDraws(), (DrawMap{{L"PAN PHASE", {{1, 42, kLowRow}}},
                                   {L"PAN INS", {{1, 54, kLowRow}}},
                                   {L"PAN DLY", {{1, 73, kLowRow}}}}));
    // Neither the active border nor the highlight colour appears by default, and the black fill
    // reaches both inner points checked, (8, 4) and (91, 45).
    EXPECT_EQ(canvas->count(kBorderActive), 0);
    EXPECT_EQ(canvas->count(kIndication), 0);
    EXPECT_EQ(canvas->pixel(8, 4), kBlack);
    EXPECT_EQ(canvas->pixel(kWidth - 9, kHeight - 5), kBlack);
}

TEST_F(PanOverviewTest, ModeZeroDrawsLrAndCentreOutLitAtTheirDefaults)
{
    // Mode 0 draws the separate LR and centre-out images instead of LCR, and phase moves up to
    // their row.
    Set(PanOverviewId::StereoMode, 0);
    Draw();
    EXPECT_EQ(Draws(L"PAN LR"), (std::vector<Drawn>{{0, 11, kRow}}));
    EXPECT_EQ(Draws(L"PAN C OUT"), (std::vector<Drawn>{{0, 30, kRow}}));
    EXPECT_TRUE(Draws(L"PAN LCR").empty());
    EXPECT_EQ(Draws(L"PAN PHASE"), (std::vector<Drawn>{{1, 42, kRow}}));
    // LR unlit and isolated selects image 3, and centre-out lit and isolated selects image 2,
    // against image 0 for both at the defaults.
    Set(PanOverviewId::LrOrLcrLit, 0);
    Set(PanOverviewId::LrIsolated, 1);
    Set(PanOverviewId::CentreOutLit, 1);
    Set(PanOverviewId::CentreOutIsolated, 1);
    Draw();
    EXPECT_EQ(Draws(L"PAN LR"), (std::vector<Drawn>{{3, 11, kRow}}));
    EXPECT_EQ(Draws(L"PAN C OUT"), (std::vector<Drawn>{{2, 30, kRow}}));
}

TEST_F(PanOverviewTest, AnyOtherModeDrawsLcr)
{
    Set(PanOverviewId::LcrIsolated, 1);
    // Every mode but 0 gives LCR, including negative values and INT_MAX; left lit by default and
    // isolated, it draws image 2.
    for (int mode : {1, 2, -2, INT_MAX}) {
        Set(PanOverviewId::StereoMode, mode);
        Draw();
        EXPECT_EQ(Draws(L"PAN LCR"), (std::vector<Drawn>{{2, 12, kRow}})) << mode;
        EXPECT_TRUE(Draws(L"PAN LR").empty());
        EXPECT_TRUE(Draws(L"PAN C OUT").empty());
    }
}

TEST_F(PanOverviewTest, PositionMatrix)
{
    // Mode 1 brings in the position and its label; pan 27 and balance 12 make the chosen side
    // visible as the image index.
    Set(PanOverviewId::StereoMode, 1);
    Set(PanOverviewId::PanPosition, 27);
    Set(PanOverviewId::BalancePosition, 12);
    struct Case {
        std::wstring kind;
        int colour, isolated;
        DrawMap expected;
    };
    const POINT position{30, kHeight - 20};
    const POINT label{12, kHeight - 19};
    auto at = [](int index, POINT p) { return std::vector<Drawn>{{index, static_cast<int>(p.x), static_cast<int>(p.y)}}; };
    // Only the exact text "Pan" selects the pan position and label; "pan", "Bal" and an empty text
    // all give balance. Colour 0 means grey whatever the isolation, and any other colour, -1
    // included, means colour. Isolated and in colour switches to the isolation lists, with label 2
    // for pan and 3 for balance.
    const Case cases[] = {
        {L"Pan", 0, 0, {{L"PAN Small Grey", at(27, position)}, {L"PAN PAN", at(1, label)}}},
        {L"Pan", 0, 1, {{L"PAN Small Grey", at(27, position)}, {L"PAN PAN", at(1, label)}}},
        {L"Pan", 1, 0, {{L"PAN Small", at(27, position)}, {L"PAN PAN", at(0, label)}}},
        {L"Pan", 1, 1, {{L"PAN Small Isolation", at(27, position)}, {L"PAN BAL ISO", at(2, label)}}},
        {L"Bal", 0, 0, {{L"PAN Small Grey", at(12, position)}, {L"PAN BAL", at(1, label)}}},
        {L"Bal", 0, 1, {{L"PAN Small Grey", at(12, position)}, {L"PAN BAL", at(1, label)}}},
        {L"pan", 1, 0, {{L"PAN Small", at(12, position)}, {L"PAN BAL", at(0, label)}}},
        {L"", -1, 1, {{L"PAN Small Isolation", at(12, position)}, {L"PAN BAL ISO", at(3, label)}}},
    };
    for (const Case& c : cases) {
        SetText(PanOverviewId::PositionKind, c.kind);
        Set(PanOverviewId::PositionInColour, c.colour);
        Set(PanOverviewId::PositionIsolated, c.isolated);
        Draw();
        DrawMap got = AllDraws();
        // Images this test does not vary are dropped, so the map must hold exactly the position
        // and the label.
        for (const wchar_t* other : {L"PAN LCR", L"PAN PHASE", L"PAN INS", L"PAN DLY"}) got.erase(other);
        EXPECT_EQ(got, c.expected) << c.colour << " " << c.isolated << " " << std::string(c.kind.begin(), c.kind.end());
    }
}

TEST_F(PanOverviewTest, InsertTexts)
{
    // The insert is lit and only FX unit 2 is on, so a text naming unit 2 draws the lit FX image
    // 0.
    Set(PanOverviewId::InsertLit, 1);
    Set(PanOverviewId::FxUnitStates + 1, 1); // FX unit 2 on
    struct Case {
        std::wstring text;
        const wchar_t* list;
        int image;
    };
    // An empty text keeps the plain insert image, and any text containing "DynamicEQ" in that case
    // draws the dynamic EQ image. Other texts go to the FX list: image 0 only when a leading
    // number names unit 2 ("2abc" counts), and image 1 for 0, 12, 3, an overlong number or
    // lower-case "dynamiceq".
    const Case cases[] = {
        {L"", L"PAN INS", 0},           {L"DynamicEQ", L"PAN DEQ", 0}, {L"xDynamicEQy", L"PAN DEQ", 0},
        {L"2", L"PAN FX", 0},           {L"2abc", L"PAN FX", 0},       {L"0", L"PAN FX", 1},
        {L"12", L"PAN FX", 1},          {L"3", L"PAN FX", 1},          {L"dynamiceq", L"PAN FX", 1},
        {L"99999999999999999", L"PAN FX", 1},
    };
    for (const Case& c : cases) {
        SetText(PanOverviewId::InsertText, c.text);
        Draw();
        DrawMap got = AllDraws();
        for (const wchar_t* other : {L"PAN PHASE", L"PAN DLY"}) got.erase(other);
        EXPECT_EQ(got, (DrawMap{{c.list, {{c.image, 54, kLowRow}}}})) << std::string(c.text.begin(), c.text.end());
    }
    // Isolated, the dynamic EQ draws image 2. The FX insert draws image 3 both with its unit off
    // and with the unit on but the insert unlit.
    Set(PanOverviewId::InsertIsolated, 1);
    SetText(PanOverviewId::InsertText, L"DynamicEQ");
    Draw();
    EXPECT_EQ(Draws(L"PAN DEQ"), (std::vector<Drawn>{{2, 54, kLowRow}}));
    SetText(PanOverviewId::InsertText, L"2");
    Set(PanOverviewId::FxUnitStates + 1, 0);
    Draw();
    EXPECT_EQ(Draws(L"PAN FX"), (std::vector<Drawn>{{3, 54, kLowRow}}));
    Set(PanOverviewId::FxUnitStates + 1, 1);
    Set(PanOverviewId::InsertLit, 0);
    Draw();
    EXPECT_EQ(Draws(L"PAN FX"), (std::vector<Drawn>{{3, 54, kLowRow}})) << "the insert itself unlit";
}

TEST_F(PanOverviewTest, DelayIsLitOnlyByOneAndPhaseByAnyNonZero)
{
    // Delay is lit (image 0) only for exactly 1, so 2 and -1 leave it unlit; phase is lit for any
    // non-zero value and unlit (image 1) only at 0.
    for (const auto& [value, delayImage, phaseImage] :
         {std::tuple{1, 0, 0}, std::tuple{2, 1, 0}, std::tuple{-1, 1, 0}, std::tuple{0, 1, 1}}) {
        Set(PanOverviewId::DelayLit, value);
        Set(PanOverviewId::PhaseLit, value);
        Draw();
        EXPECT_EQ(Draws(L"PAN DLY"), (std::vector<Drawn>{{delayImage, 73, kLowRow}})) << value;
        EXPECT_EQ(Draws(L"PAN PHASE"), (std::vector<Drawn>{{phaseImage, 42, kLowRow}})) << value;
    }
    // Isolation gives image 3 for both, checked here after the last value, 0.
    Set(PanOverviewId::DelayIsolated, 1);
    Set(PanOverviewId::PhaseIsolated, 1);
    Draw();
    EXPECT_EQ(Draws(L"PAN DLY"), (std::vector<Drawn>{{3, 73, kLowRow}}));
    EXPECT_EQ(Draws(L"PAN PHASE"), (std::vector<Drawn>{{3, 42, kLowRow}}));
}

TEST_F(PanOverviewTest, IconSummarisesTheSevenStates)
{
    // With all seven states at 2 the frame draws image 1 at (8, 0); a single 0 among them drops it
    // to image 0, and all zeros draw nothing.
    Set(PanOverviewId::FrameStateFirst, 1); // copy frame: kind 2 draws image 1, kind 1 image 0, kind 0 nothing
    for (int id = PanOverviewId::IconStates; id < PanOverviewId::IconStates + 7; ++id) Set(id, 2);
    Draw();
    EXPECT_EQ(Draws(L"Iso Trim Copy"), (std::vector<Drawn>{{1, 8, 0}}));
    Set(PanOverviewId::IconStates + 6, 0);
    Draw();
    EXPECT_EQ(Draws(L"Iso Trim Copy"), (std::vector<Drawn>{{0, 8, 0}}));
    for (int id = PanOverviewId::IconStates; id < PanOverviewId::IconStates + 7; ++id) Set(id, 0);
    Draw();
    EXPECT_TRUE(Draws(L"Iso Trim Copy").empty());
}

TEST_F(PanOverviewTest, HighlightFrameAndBorderBars)
{
    // Border active paints the outermost columns, x 0 and 99, at mid height; the highlight paints
    // the indication colour near the top and bottom edges and at x 7.
    Set(PanOverviewId::BorderActive, 1);
    Set(PanOverviewId::FrameHighlighted, 1);
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"pan-overview-highlighted"));
    EXPECT_EQ(canvas->pixel(0, 25), kBorderActive);
    EXPECT_EQ(canvas->pixel(kWidth - 1, 25), kBorderActive);
    EXPECT_EQ(canvas->pixel(50, 3), kIndication);
    EXPECT_EQ(canvas->pixel(50, kHeight - 3), kIndication);
    EXPECT_EQ(canvas->pixel(7, 25), kIndication);
}

} // namespace
