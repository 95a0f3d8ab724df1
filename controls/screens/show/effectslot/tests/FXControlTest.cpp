/*
 * Paints a real QiroFXControl on a canvas against a fake resource library and checks single
 * pixels, pixel counts and recorded icon draws. The fixture registers the colours and an image
 * list that records each icon draw, then creates and initialises the control at 100 by 82, the
 * same size as the layout tests, so the same boxes apply. Draw clears the record first, so each
 * check sees the calls of one paint only. Values go in through SetValue as the host's would. Set
 * and SetText turn a refused id into a fatal failure that names the id.
 */
#include "QiroFXControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using qiro_testkit::RecordingImageList;
using Id = qiro::effects::EffectSlotId;

constexpr int kWidth = 100;
constexpr int kHeight = 82;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBus = RGB(0x20, 0xA0, 0xE0);
constexpr COLORREF kBorder = RGB(0xFF, 0xBE, 0x00);
constexpr COLORREF kDirtyYellow = RGB(0xBE, 0xA5, 0x28);
constexpr COLORREF kIsolationBorder = RGB(0x28, 0x96, 0xC8);
// This colour is not registered in the library. It is the colour the tests expect the outline
// pixels to have.
constexpr COLORREF kOutline = RGB(0x2E, 0x2E, 0x2E);

class FXControlTest : public testing::Test {
protected:
    FXControlTest()
    {
        library.setColour(L"Black", kBlack);
        library.setColour(L"FX Faderbay Bus", kBus);
        library.setColour(L"Border Active", kBorder);
        library.setColour(L"Copy Paste Dirty Yellow", kDirtyYellow);
        library.setColour(L"IsolationBorder", kIsolationBorder);
        icons = &library.addImageList(L"Iso Trim Copy", 16, 16, 4, false);
        control = std::make_unique<QiroFXControl>(&library);
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        // Cleared before each paint so calls from an earlier Draw don't count.
        icons->clear();
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    void Set(std::int16_t id, int value) { ASSERT_TRUE(control->SetValue(id, value)) << id; }
    void SetText(std::int16_t id, const std::wstring& text) { ASSERT_TRUE(control->SetValue(id, text)) << id; }

    FakeResourceLibrary library;
    RecordingImageList* icons;
    std::unique_ptr<QiroFXControl> control;
};

TEST_F(FXControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    // Ids 29..37 fall inside the accepted range but outside the string ids, so they take integers.
    // Every id outside these ranges must be refused.
    table.accepted = qiro_testkit::IdRanges({{1, 3}, {7, 8}, {11, 18}, {21, 37}, {40, 48}});
    table.stringIds = qiro_testkit::IdRanges({{7, 7}, {21, 28}});
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

// The frame fill shows right of the outline in both layouts.
COLORREF FrameFill(const Canvas& canvas) { return canvas.pixel(kWidth - 2, kHeight / 2); }

TEST_F(FXControlTest, FrameStateFromTheSlotValuesAndTheUnitsValueA)
{
    struct Case {
        const wchar_t* unit;
        int slotA;
        int slotB;
        int unitA; // of unit 3 (index 2)
        COLORREF fill;
    };
    // The rows run one after another on one control. Each row sets the unit text, both slot values
    // and unit 3's value A, so nothing carries over from the row before. The expected fills follow
    // the frame states named in the row comments.
    const Case cases[] = {
        {L"3", 0, 0, 0, kBlack},            // (0, 0): state 0
        {L"3", 3, 0, 0, kDirtyYellow},      // (3, 0): state 1
        {L"3", 3, 7, 0, kIsolationBorder},  // (3, 7): state 5
        {L"3", 0, 2, 0, kIsolationBorder},  // (0, 2): state 3
        {L"3", 0, 1, 0, kBlack},            // (0, 1): state 4
        {L"3", 0, 0, 5, kBlack},            // (1, 0) from a: state 2
        {L"3", 0, 2, 5, kIsolationBorder},  // (1, 2) from a: state 5
        {L"3", -1, 0, 0, kDirtyYellow},     // a negative A counts as large
        {L"9", 0, 0, 0, kBlack},            // unit 9: a = -1 gives (1, B): state 2
        {L"9", 0, 3, 0, kIsolationBorder},  // state 5
    };
    for (const Case& c : cases) {
        SetText(Id::UnitText, c.unit);
        Set(Id::IsolationValueA, c.slotA);
        Set(Id::IsolationValueB, c.slotB);
        Set(Id::ValueAFirst + 2, c.unitA);
        // Unit index 2 is unit 3, which is why the id is ValueAFirst + 2.
        EXPECT_EQ(FrameFill(*Draw()), c.fill) << c.slotA << " " << c.slotB << " " << c.unitA;
    }
}

TEST_F(FXControlTest, DynamicEqAndTextsWithoutANumberKeepTheFrameState)
{
    // Slot A = 3 with a real unit sets the yellow state. A is then cleared, so only a kept state
    // can explain yellow in the loop below.
    SetText(Id::UnitText, L"2");
    Set(Id::IsolationValueA, 3);
    EXPECT_EQ(FrameFill(*Draw()), kDirtyYellow);
    Set(Id::IsolationValueA, 0);
    // "0" is included because it reads as index -1, the same as DynamicEQ.
    for (const wchar_t* text : {L"DynamicEQ 1", L"abc", L"0", L""}) {
        SetText(Id::UnitText, text);
        const auto canvas = Draw();
        EXPECT_EQ(FrameFill(*canvas), kDirtyYellow) << "kept for a unit text that names no unit";
        // A negative index draws no icon.
        EXPECT_TRUE(icons->calls().empty());
        // Grey "FX" and no type box.
        EXPECT_GT(canvas->count(GreyOf(kBus), RECT{11, 6, 89, 19}), 0);
        EXPECT_EQ(canvas->count(kBus), 0);
        EXPECT_EQ(canvas->count(GreyOf(kBus), RECT{11, 20, 89, 75}), 0);
    }
    SetText(Id::UnitText, L"2");
    // A text naming a unit again recomputes the state from (0, 0), which gives the black fill.
    EXPECT_EQ(FrameFill(*Draw()), kBlack);
}

TEST_F(FXControlTest, UnitTitleAndTypeBoxAreOnOnlyWithBothFlags)
{
    SetText(Id::UnitText, L"3");
    SetText(Id::TypeNameFirst + 2, L"Plate");
    struct Case {
        int unitOn;
        int globalOn;
        COLORREF colour;
    };
    // -1 counts as on for the global flag.
    const Case cases[] = {{1, 1, kBus}, {2, -1, kBus}, {1, 0, GreyOf(kBus)}, {0, 1, GreyOf(kBus)}};
    for (const Case& c : cases) {
        Set(Id::UnitOnFirst + 2, c.unitOn);
        Set(Id::GlobalOn, c.globalOn);
        const auto canvas = Draw();
        // (12, 21) and (88, 74) lie just inside the type box (11, 20)-(89, 75). Its right and
        // bottom edges are exclusive, so (88, 75) is the first row below the box.
        EXPECT_EQ(canvas->pixel(12, 21), c.colour) << "type box";
        EXPECT_EQ(canvas->pixel(88, 74), c.colour) << "type box";
        EXPECT_EQ(canvas->pixel(88, 75), kBlack) << "below the box";
        EXPECT_GT(canvas->count(c.colour, RECT{11, 6, 89, 19}), 0) << "title";
        EXPECT_GT(canvas->count(kBlack, RECT{15, 28, 85, 67}), 0) << "type name";
    }
    // Without a type name the box holds no text.
    SetText(Id::TypeNameFirst + 2, L"");
    const auto canvas = Draw();
    // With the box fully coloured and no name, not one black pixel may remain inside it.
    EXPECT_EQ(canvas->count(kBlack, RECT{11, 20, 89, 75}), 0);
}

TEST_F(FXControlTest, NormalLayoutAgainstCompact)
{
    Set(Id::BorderBars, 1);
    SetText(Id::UnitText, L"DynamicEQ");
    const auto normal = Draw();
    // The left bar spans x 0..4, so it covers the outline at x = 4. The right bar starts at x =
    // 95.
    EXPECT_EQ(normal->pixel(0, 40), kBorder);
    EXPECT_EQ(normal->pixel(4, 40), kBorder) << "the left bar covers the outline";
    EXPECT_EQ(normal->pixel(5, 40), kBlack) << "frame fill between bar and inner area";
    EXPECT_EQ(normal->pixel(95, 40), kBorder);
    EXPECT_EQ(normal->pixel(99, 40), kBorder);
    EXPECT_EQ(normal->pixel(94, 40), kBlack);
    EXPECT_EQ(normal->pixel(50, 0), kOutline);
    EXPECT_EQ(normal->pixel(50, 81), kOutline);
    EXPECT_EQ(normal->pixel(91, 40), kBlack) << "inner area";
    // The inner area ends at x = 91. From x = 92 the frame fill shows, black here because the
    // frame is still in its first state.
    EXPECT_EQ(normal->pixel(92, 40), kBlack) << "frame fill, black in state 0";

    Set(Id::CompactLayout, 1);
    const auto compact = Draw();
    // Compact has no left bar even with the border set, so x = 0 shows the outline.
    EXPECT_EQ(compact->pixel(0, 40), kOutline) << "no left bar in the compact layout";
    EXPECT_EQ(compact->pixel(95, 40), kBorder);
    EXPECT_EQ(compact->pixel(1, 40), kBlack);

    Set(Id::BorderBars, 0);
    // Unit 1 with A = 2 gives the yellow fill. The yellow pixels then mark the gaps between
    // outline, inner area and cell edge.
    Set(Id::IsolationValueA, 2); // a yellow frame shows where the outline and inner area are
    SetText(Id::UnitText, L"1");
    const auto plainCompact = Draw();
    EXPECT_EQ(plainCompact->pixel(0, 40), kOutline);
    EXPECT_EQ(plainCompact->pixel(1, 40), kBlack) << "inner area from x = 1";
    EXPECT_EQ(plainCompact->pixel(91, 40), kBlack);
    // Between the inner area's right edge (92) and the outline's right stroke at x = 95 the fill
    // shows. Beyond the outline it shows again from x = 96.
    EXPECT_EQ(plainCompact->pixel(92, 40), kDirtyYellow);
    EXPECT_EQ(plainCompact->pixel(95, 40), kOutline);
    EXPECT_EQ(plainCompact->pixel(96, 40), kDirtyYellow);
    EXPECT_EQ(plainCompact->pixel(50, 3), kDirtyYellow);
    EXPECT_EQ(plainCompact->pixel(50, 4), kBlack);
    Set(Id::CompactLayout, 0);
    const auto plainNormal = Draw();
    // Normal layout: the fill at 0..3, the outline at 4, the fill at 5..7 and the inner area from
    // 8.
    EXPECT_EQ(plainNormal->pixel(3, 40), kDirtyYellow);
    EXPECT_EQ(plainNormal->pixel(4, 40), kOutline);
    EXPECT_EQ(plainNormal->pixel(7, 40), kDirtyYellow);
    EXPECT_EQ(plainNormal->pixel(8, 40), kBlack) << "inner area from x = 8";
}

TEST_F(FXControlTest, HighlightFrameAroundTheInnerArea)
{
    SetText(Id::UnitText, L"1");
    Set(Id::IsolationValueA, 2);
    const auto plain = Draw();
    EXPECT_EQ(plain->pixel(7, 40), kDirtyYellow);
    // The same state as the plain drawing, so any change comes from the highlight alone.
    Set(Id::HighlightFrame, 1);
    const auto lit = Draw();
    // The 3-px outline is centred on (I.left - 1, I.top - 1)-(I.right, I.bottom).
    EXPECT_EQ(lit->pixel(7, 40), kBus);
    EXPECT_EQ(lit->pixel(50, 3), kBus);
    EXPECT_EQ(lit->pixel(92, 40), kBus);
    EXPECT_EQ(lit->pixel(50, 78), kBus);
    EXPECT_EQ(lit->pixel(10, 40), kBlack);
    // The sunken bevel's right edge, outside the pen.
    EXPECT_EQ(lit->pixel(94, 40), RGB(0xAB, 0xAB, 0xAB));
    // The highlight area ends at x = 95, so x = 96 still shows the frame fill.
    EXPECT_EQ(lit->pixel(96, 40), kDirtyYellow);
}

TEST_F(FXControlTest, IconOfTheFrameAtItsLayoutsPlace)
{
    // Unit text "4" is index 3, so the value goes to ValueAFirst + 3.
    SetText(Id::UnitText, L"4");
    Set(Id::ValueAFirst + 3, 2); // a = 2: state 2, icon image 1 for kind 2
    Draw();
    ASSERT_EQ(icons->calls().size(), 1u);
    EXPECT_EQ(icons->calls()[0].index, 1);
    // The icon is drawn at the layout's iconX: 8 in the normal layout and 0 in the compact one.
    EXPECT_EQ(icons->calls()[0].at.x, 8);
    EXPECT_EQ(icons->calls()[0].at.y, 0);
    Set(Id::ValueAFirst + 3, 1);
    Set(Id::CompactLayout, 1);
    Draw();
    ASSERT_EQ(icons->calls().size(), 1u);
    EXPECT_EQ(icons->calls()[0].index, 0);
    EXPECT_EQ(icons->calls()[0].at.x, 0);
    Set(Id::ValueAFirst + 3, 3); // kind 3 draws nothing
    Draw();
    EXPECT_TRUE(icons->calls().empty());
}

// Loads the control through its library DLL against an empty resource library. It paints before
// Initialise, with units inside and outside 0..7, and at zero and tiny sizes. The test passes as
// long as no paint fails, and the frame must still have asked for its image list.
TEST(FXControlLibrary, DrawsWithEveryResourceMissing)
{
    FakeResourceLibrary empty;
    qiro_testkit::LoadedControl control(L"QiroFXControl.dll", &empty);
    ASSERT_TRUE(control);
    Canvas canvas(kWidth, kHeight);
    control->Draw(canvas.dc(), kWidth, kHeight, false); // before Initialise
    control->Initialise(kWidth, kHeight);
    for (const wchar_t* unit : {L"1", L"8", L"9", L"DynamicEQ"}) {
        control->SetValue(Id::UnitText, std::wstring(unit));
        control->SetValue(Id::ValueAFirst, 2);
        control->SetValue(Id::ValueALast, 1);
        control->SetValue(Id::HighlightFrame, 1);
        control->SetValue(Id::BorderBars, 1);
        control->Draw(canvas.dc(), kWidth, kHeight, false);
    }
    // At 3 by 2 most layout boxes end left of or above where they start, for example the outline
    // (4, 0)-(-1, 2).
    control->Draw(canvas.dc(), 0, 0, false);
    control->Draw(canvas.dc(), 3, 2, false);
    EXPECT_TRUE(empty.asked(L"Iso Trim Copy"));
}

} // namespace
