/*
 * Draws the MIDI events list control onto a test canvas through a fake resource library and checks
 * the result by single pixels and by colour counts in rectangles. The tests cover which ids and
 * kinds SetParameter accepts, the panel and list bevels, the lamps, the highlighted line, which
 * value columns appear, and that no image list is requested. The fixture registers only the
 * colours and the big font. Every test builds a fresh control at the panel's 275 by 300 size.
 */
#include "QiroMIDIEventsListControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Id = qiro::screens::MidiEventsId;
using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;

// These colours are the ones the control paints. kLight and kDark are the bevel edge colours the
// probes below expect.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey90 = RGB(55, 55, 55);
constexpr COLORREF kOutside = RGB(0x14, 0xC8, 0x14);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kLit = RGB(0, 255, 0);
constexpr COLORREF kUnlit = RGB(0x46, 0x46, 0x46);
constexpr COLORREF kLight = RGB(0xAB, 0xAB, 0xAB);
constexpr COLORREF kDark = RGB(0x28, 0x28, 0x28);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class MIDIEventsListControlTest : public testing::Test {
protected:
    MIDIEventsListControlTest()
    {
        library.setColour(L"White", kWhite);
        library.setColour(L"Grey 90", kGrey90);
        library.setFont(L"MIDI EventsList big", L"Liberation Sans", 14, true);
        control = std::make_unique<QiroMIDIEventsListControl>(&library);
        control->Initialise(275, 300);
    }

    // The default canvas matches the panel. A larger canvas exposes the outside fill around it.
    std::unique_ptr<Canvas> Draw(int width = 275, int height = 300)
    {
        return qiro_testkit::DrawOnCanvas(*control, width, height);
    }

    FakeResourceLibrary library;
    std::unique_ptr<QiroMIDIEventsListControl> control;
};

TEST_F(MIDIEventsListControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    // Ids 1 to 13 are accepted, grouped by value kind. Id 6, the highlighted line, is in none of
    // the vector groups because it holds one int.
    qiro_testkit::ParameterTable table;
    table.accepted = qiro_testkit::IdRange(1, 13);
    table.intVectorIds = {3, 4, 5, 9, 10, 11, 12};
    table.doubleVectorIds = {8};
    table.stringVectorIds = {1, 2, 7, 13};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

TEST_F(MIDIEventsListControlTest, PanelListAndTheAreaAroundThem)
{
    // On a 300 by 320 canvas, points (290, 10) and (10, 310) lie outside the 275 by 300 panel.
    const auto canvas = Draw(300, 320);
    EXPECT_EQ(canvas->pixel(290, 10), kOutside);
    EXPECT_EQ(canvas->pixel(10, 310), kOutside);
    EXPECT_EQ(canvas->pixel(2, 10), kGrey90);
    // The panel raised: light top-left, black bottom-right and a black line at x 275.
    EXPECT_EQ(canvas->pixel(0, 0), kLight);
    EXPECT_EQ(canvas->pixel(274, 299), kBlack);
    EXPECT_EQ(canvas->pixel(275, 100), kBlack);
    // The list sunken: dark top-left, light bottom-right, black inside.
    EXPECT_EQ(canvas->pixel(5, 25), kDark);
    EXPECT_EQ(canvas->pixel(269, 294), kLight);
    EXPECT_EQ(canvas->pixel(100, 27), kBlack);
}

TEST_F(MIDIEventsListControlTest, LampsByPixelProbe)
{
    control->SetValue(Id::Lamps, std::vector<int>{1, 0, 7});
    const auto canvas = Draw();
    // Line 0 lit and sunken, lines 1 and 2 by their entries, line 3 (no entry) unlit and raised.
    const struct {
        int line;
        bool lit;
    } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}, {19, false}};
    for (const auto& c : cases) {
        // The lamp spans (256, y + 2) to (264, y + 10). The probes sample its centre, its top-left
        // edge, the column just past its right edge (black either way) and its inner bottom-right
        // edge.
        const int y = 29 + 13 * c.line;
        EXPECT_EQ(canvas->pixel(260, y + 5), c.lit ? kLit : kUnlit) << c.line;
        EXPECT_EQ(canvas->pixel(256, y + 2), c.lit ? kDark : kLight) << c.line;
        EXPECT_EQ(canvas->pixel(264, y + 5), c.lit ? kBlack : kBlack) << c.line;
        EXPECT_EQ(canvas->pixel(263, y + 9), c.lit ? kLight : kBlack) << c.line;
    }
}

TEST_F(MIDIEventsListControlTest, HighlightedLineInYellowAndNoneForMinusOne)
{
    // All twenty lines get text, so every line except the highlighted one shows white.
    control->SetValue(Id::DescriptionTexts, std::vector<std::wstring>(20, L"Event"));
    control->SetValue(Id::EventKindTexts, std::vector<std::wstring>(20, L"Note On"));
    control->SetValue(Id::FirstNumbers, std::vector<int>(20, 60));
    control->SetValue(Id::SecondNumbers, std::vector<int>(20, 127));
    control->SetValue(Id::HighlightedLine, 3);
    auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"midievents-highlight"));
    // Line index 3 starts at 29 + 13 × 3 = 68 and ends at 80; its text must be all yellow.
    const RECT third{5, 68, 250, 80};
    EXPECT_GT(canvas->count(kYellow, third), 0);
    EXPECT_EQ(canvas->count(kWhite, third), 0);
    EXPECT_EQ(canvas->count(kYellow, RECT{5, 29, 250, 68}), 0);
    EXPECT_GT(canvas->count(kWhite, RECT{5, 29, 250, 68}), 0);
    control->SetValue(Id::HighlightedLine, -1);
    canvas = Draw();
    // With -1 nothing is highlighted, so no yellow appears anywhere on the canvas.
    EXPECT_EQ(canvas->count(kYellow), 0);
}

TEST_F(MIDIEventsListControlTest, NumbersDrawnOnEveryLineAndValuesOnlyWhereGiven)
{
    control->SetValue(Id::EventKindTexts, std::vector<std::wstring>{L"Note Off", L"Ctrl Chng"});
    control->SetValue(Id::FirstNumbers, std::vector<int>{60, 61});
    control->SetValue(Id::SecondNumbers, std::vector<int>{127, 100});
    control->SetValue(Id::HighlightedLine, -1); // line 0 is highlighted by default
    const auto canvas = Draw();
    // The line number column (x 7 to 20) has white text on every line, even on lines without
    // entries.
    for (int line : {0, 1, 2, 19}) EXPECT_GT(canvas->count(kWhite, RECT{7, 29 + 13 * line, 20, 41 + 13 * line}), 0);
    // Line 0 ("Note Off") shows only its first number; line 1 both; line 2 neither.
    EXPECT_GT(canvas->count(kWhite, RECT{183, 29, 213, 41}), 0);
    EXPECT_EQ(canvas->count(kWhite, RECT{215, 29, 245, 41}), 0);
    EXPECT_GT(canvas->count(kWhite, RECT{215, 42, 245, 54}), 0);
    EXPECT_EQ(canvas->count(kWhite, RECT{27, 55, 250, 67}), 0);
}

TEST_F(MIDIEventsListControlTest, AsksForNoImageList)
{
    Draw();
    // Drawing uses only colours and fonts from the library, never an image list.
    EXPECT_TRUE(library.imageListNames().empty());
}

} // namespace
