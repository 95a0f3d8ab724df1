// The bus overview: its parameter table, the bus cells through recording image lists (list,
// index, place), the number images, the icons per panel and the frame drawn into a DIB.

#include "QiroBusOverviewControl.h"

#include "qiro/drawing/IsolationCopyState.h"
#include "qiro/meters/RecordedDraws.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/IdTable.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using qiro::meters::busoverview::BusOverviewId;

// The canvas size, so panel 2's black fill runs from y 50 to 92.
constexpr int kWidth = 100;
constexpr int kHeight = 96;
// These colours are the ones the fake library returns for the control's names. The tests find them
// by pixel or by count.
constexpr COLORREF kBlack = RGB(1, 2, 3);
constexpr COLORREF kBorderActive = RGB(30, 200, 30);
constexpr COLORREF kIndication = RGB(240, 160, 30);
// The colour the outline is expected at x 4 and at kWidth - 5.
constexpr COLORREF kOutline = 0x2E2E2E;

using qiro::meters::testing::Drawn;

// Every list whose draws a test inspects. ClearDraws empties them before each paint, so Draws
// reports one paint only.
const wchar_t* const kLists[] = {L"AUX Level Small On", L"AUX Level Small Off", L"GRP Level Small", L"BUS Font 1",
                                 L"BUS Font 16", L"BUS Font 17", L"AUX Level Isolation",
                                 L"GRP Level Small Isolation", L"AUX Level Dot Isolation"};

class BusOverviewTest : public testing::Test {
protected:
    // The constructor fetches every colour and list by name, so the library is filled before the
    // control is made.
    BusOverviewTest()
    {
        library.setColour(L"Black", kBlack);
        library.setColour(L"Border Active", kBorderActive);
        library.setColour(L"BUS Indication", kIndication);
        // The list the isolation frame draws its icons from. Its draws are the icon checks.
        library.addImageList(L"Iso Trim Copy", 16, 16, 4);
        for (const wchar_t* name : kLists) library.addImageList(name, 4, 26, 40);
        // Extra lists that only the named-list tests refer to by name.
        library.addImageList(L"Base Line", 82, 2, 2);
        library.addImageList(L"BUS Font 32", 12, 8, 1);
        control = std::make_unique<QiroBusOverviewControl>(&library);
    }
    // Fails the test, naming the id, if the control rejects an int value.
    void Set(int id, int value) { EXPECT_TRUE(control->SetValue(static_cast<std::int16_t>(id), value)) << id; }
    std::unique_ptr<Canvas> Draw()
    {
        // Initialise runs on the first draw only, so names set before that first Draw are fetched.
        if (!initialised) control->Initialise(kWidth, kHeight);
        initialised = true;
        qiro::meters::testing::ClearDraws(library, kLists);
        library.imageList(L"Iso Trim Copy")->clear();
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }
    std::vector<Drawn> Draws(const wchar_t* name) { return qiro::meters::testing::DrawsOf(library, name); }

    FakeResourceLibrary library;
    std::unique_ptr<QiroBusOverviewControl> control;
    bool initialised = false;
};

// Ids in the gaps, such as 5, 7-9 or 16-99, must be rejected, and only 11-13 may take strings.
TEST_F(BusOverviewTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    table.accepted = qiro_testkit::IdRanges({{1, 4}, {6, 6}, {10, 15}, {100, 115}, {200, 215}, {500, 515}, {600, 615},
                                             {700, 715}, {800, 815}, {1100, 1102}, {2000, 2009}});
    table.stringIds = {11, 12, 13};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

// Written from the control's parameter table; every id of the per-bus runs has its row. An int
// id is set to 1000 + id.
TEST(BusOverviewParameters, IdsReachTheirMembers)
{
    using qiro::meters::busoverview::BusOverviewParameters;
    using qiro::meters::busoverview::BusPanel;
    using qiro::meters::busoverview::PanelValues;
    using P = BusOverviewParameters;
    using Row = qiro_testkit::IdRow<P>;
    // Builds a getter for one int member of panel 0 or panel 1.
    const auto panel = [](int index, int BusPanel::*member) {
        return [index, member](const P& p) -> qiro_testkit::IdValue { return p.panels[static_cast<size_t>(index)].*member; };
    };
    std::vector<Row> rows = {
        {1, 1001, &P::borderActive},
        {2, 1002, &P::panel1Highlighted},
        {3, 1003, &P::panel2Highlighted},
        {4, 1004, &P::highestIndex},
        {6, 1006, &P::frameFirst},
        {10, 1010, &P::busCount},
        {11, L"Top List", &P::list11},
        {12, L"Bottom List", &P::list12},
        {13, L"Number List", &P::list13},
        {14, 1014, &P::list13X},
        {15, 1015, &P::offsetMode},
        {1100, 2100, &P::frameSecond},
        {1101, 2101, panel(0, &BusPanel::iconSecond)},
        {1102, 2102, panel(1, &BusPanel::iconSecond)},
        {2000, 3000, panel(0, &BusPanel::iconStates)},
        {2001, 3001, panel(1, &BusPanel::iconStates)},
        {2002, 3002, panel(0, &BusPanel::isolationStates)},
        {2003, 3003, panel(1, &BusPanel::isolationStates)},
        {2004, 3004, panel(0, &BusPanel::onStates)},
        {2005, 3005, panel(1, &BusPanel::onStates)},
        {2006, 3006, panel(0, &BusPanel::busTypes)},
        {2007, 3007, panel(1, &BusPanel::busTypes)},
        {2008, 3008, panel(0, &BusPanel::stored)},
        {2009, 3009, panel(1, &BusPanel::stored)},
    };
    // Six runs of 16 ids each add 96 rows to the 24 fixed ones, for 120 in all.
    const struct {
        int first, panel;
        PanelValues BusPanel::*values;
    } runs[] = {{100, 0, &BusPanel::levels},        {200, 1, &BusPanel::levels},
                {500, 0, &BusPanel::offsetEnables}, {600, 1, &BusPanel::offsetEnables},
                {700, 0, &BusPanel::offsetValues},  {800, 1, &BusPanel::offsetValues}};
    for (const auto& run : runs) {
        for (int k = 0; k < 16; ++k) {
            // For example, id 203 must put 1203 into panel 2's levels[3].
            rows.push_back({run.first + k, 1000 + run.first + k, [run, k](const P& p) -> qiro_testkit::IdValue {
                                return (p.panels[static_cast<size_t>(run.panel)].*run.values)[static_cast<size_t>(k)];
                            }});
        }
    }
    qiro_testkit::ExpectIdsReachTheirMembers(rows, qiro::meters::busoverview::SetBusOverviewParameter);
}

// Defaults: a count of 32, type 0 and on 0. Every cell of both panels therefore uses the AUX off
// list at image 0.
TEST_F(BusOverviewTest, NothingSetDrawsTheFrameBlackPanelsAndOffAuxCells)
{
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"bus-overview-nothing-set"));
    EXPECT_EQ(canvas->pixel(4, 40), kOutline);
    EXPECT_EQ(canvas->pixel(kWidth - 5, 40), kOutline);
    EXPECT_EQ(canvas->pixel(8, 20), kBlack);
    EXPECT_EQ(canvas->pixel(kWidth - 9, 60), kBlack);
    EXPECT_EQ(canvas->count(kBorderActive), 0);
    EXPECT_EQ(canvas->count(kIndication), 0);
    // Every bus is an AUX bus that is off, level 0 (no offset enabled), in both panels.
    std::vector<Drawn> expected;
    // Panel 1 at y 7 and panel 2 at y 52, both at x 11 + 5k.
    for (int k = 0; k < 16; ++k) expected.push_back({0, 11 + 5 * k, 7});
    for (int k = 0; k < 16; ++k) expected.push_back({0, 11 + 5 * k, 52});
    EXPECT_EQ(Draws(L"AUX Level Small Off"), expected);
    EXPECT_TRUE(Draws(L"AUX Level Small On").empty());
    EXPECT_EQ(Draws(L"BUS Font 1"), (std::vector<Drawn>{{0, 10, 37}}));
    EXPECT_EQ(Draws(L"BUS Font 16"), (std::vector<Drawn>{{0, 79, 37}}));
    EXPECT_EQ(Draws(L"BUS Font 17"), (std::vector<Drawn>{{0, 10, 83}}));
}

// Only bus 0 gets the case values, since the writes use the run's first id. The other on buses
// keep level 0.
TEST_F(BusOverviewTest, AuxImageOverLevelOffsetEnableModeAndHighestIndex)
{
    struct Case {
        int level, offsetValue, enable, mode, highest;
        int image;
    };
    // Mode 0 with the offset enabled gives highest for offset 2 and 1 for offset 20. Enable 0
    // leaves the level, 10. Mode 1 gives 7 for offsets 3 and 4, up to 11 for 48. Highest 0 and -3
    // come back unchanged, and INT_MIN with INT_MAX gives 1.
    const Case cases[] = {
        {10, 2, 1, 0, 8, 8},   {10, 20, 1, 0, 8, 1},  {10, 2, 0, 0, 8, 10}, {10, 3, 1, 1, 20, 7},
        {10, 4, 1, 1, 20, 7},  {10, 12, 1, 1, 20, 8}, {10, 24, 1, 1, 20, 9}, {10, 36, 1, 1, 20, 10},
        {10, 48, 1, 1, 20, 11}, {10, 2, 1, 0, 0, 0},  {10, 2, 1, 0, -3, -3}, {INT_MIN, INT_MAX, 1, 0, 8, 1},
    };
    // Two bits per bus, so 0xFFFF turns on only buses 1-8, and 8 cells use the On list.
    Set(BusOverviewId::Panel1OnStates, 0xFFFF); // buses 1-8 on
    for (const Case& c : cases) {
        Set(BusOverviewId::Panel1Levels, c.level);
        Set(BusOverviewId::Panel1OffsetValues, c.offsetValue);
        Set(BusOverviewId::Panel1OffsetEnables, c.enable);
        Set(BusOverviewId::OffsetMode, c.mode);
        Set(BusOverviewId::HighestLevelImage, c.highest);
        Draw();
        const auto draws = Draws(L"AUX Level Small On");
        ASSERT_EQ(draws.size(), 8u);
        EXPECT_EQ(draws[0], (Drawn{c.image, 11, 7})) << c.level << " " << c.offsetValue << " " << c.enable << " "
                                                     << c.mode << " " << c.highest;
    }
}

TEST_F(BusOverviewTest, OutsideOffsetModeABusFollowsTheEnableOfItsPairsEvenBus)
{
    // Bits 6-7 belong to k = 3, whose cell is at x 26.
    Set(BusOverviewId::Panel1OnStates, 3 << 6); // bus 4 (k = 3) on
    Set(BusOverviewId::Panel1Levels + 3, 10);
    Set(BusOverviewId::Panel1OffsetValues + 3, 2);
    Set(BusOverviewId::HighestLevelImage, 20);
    // With mode 0, k = 3 uses this enable. Its offset applies and the cell shows highest, 20 →
    // image 8.
    Set(BusOverviewId::Panel1OffsetEnables + 2, 1); // the enable of k = 2
    Draw();
    EXPECT_EQ(Draws(L"AUX Level Small On"), (std::vector<Drawn>{{8, 26, 7}}));
    // Mode 1 reads k = 3's own enable, so the level 10 shows unchanged.
    Set(BusOverviewId::OffsetMode, 1); // in offset mode k = 3 uses its own enable, which is 0
    Draw();
    EXPECT_EQ(Draws(L"AUX Level Small On"), (std::vector<Drawn>{{10, 26, 7}}));
    Set(BusOverviewId::Panel1OffsetEnables + 3, 1);
    Draw();
    EXPECT_EQ(Draws(L"AUX Level Small On"), (std::vector<Drawn>{{8, 26, 7}}));
}

TEST_F(BusOverviewTest, IsolatedAuxBusUsesTheIsolationListAndADot27PxLower)
{
    // The on bits select k = 0 and k = 1, and the isolation bits select k = 0 and k = 2.
    Set(BusOverviewId::Panel1OnStates, 1 | (1 << 2)); // buses 1 and 2 on
    Set(BusOverviewId::Panel1IsolationStates, 1 | (1 << 4)); // buses 1 and 3 isolated
    Set(BusOverviewId::Panel1Levels, 5);
    Draw();
    // Only bus 0 has level 5, so the on but not isolated k = 1 shows image 0.
    EXPECT_EQ(Draws(L"AUX Level Isolation"), (std::vector<Drawn>{{5, 11, 7}}));
    EXPECT_EQ(Draws(L"AUX Level Small On"), (std::vector<Drawn>{{0, 16, 7}}));
    // An isolated bus that is off keeps the off list, and still shows the dot.
    const auto off = Draws(L"AUX Level Small Off");
    EXPECT_NE(std::find(off.begin(), off.end(), Drawn{0, 21, 7}), off.end());
    const auto dots = Draws(L"AUX Level Dot Isolation");
    // Dots sit at y 7 + 27 = 34 under k = 0 (on) and k = 2 (off).
    EXPECT_EQ(dots, (std::vector<Drawn>{{0, 11, 34}, {0, 21, 34}}));
}

TEST_F(BusOverviewTest, GrpBusOnOffWithAndWithoutIsolation)
{
    // 0x55 puts 01 in each of the first four bus fields, so buses 1-4 are type 1.
    Set(BusOverviewId::Panel1BusTypes, 0x55);                       // buses 1-4 GRP
    Set(BusOverviewId::Panel1OnStates, 1 | (1 << 4));               // buses 1 and 3 on
    Set(BusOverviewId::Panel1IsolationStates, (3 << 4) | (2 << 6)); // buses 3 and 4 isolated (any non-zero value)
    Draw();
    // On buses show image 1 and off buses image 2, whether or not they are isolated.
    EXPECT_EQ(Draws(L"GRP Level Small"), (std::vector<Drawn>{{1, 11, 7}, {2, 16, 7}}));
    EXPECT_EQ(Draws(L"GRP Level Small Isolation"), (std::vector<Drawn>{{1, 21, 7}, {2, 26, 7}}));
    EXPECT_TRUE(Draws(L"AUX Level Dot Isolation").empty()) << "no dot for GRP buses";
    const auto aux = Draws(L"AUX Level Small Off");
    // 12 off AUX cells from panel 1 and 16 from panel 2, with the count at its default of 32.
    EXPECT_EQ(aux.size(), 12u + 16u) << "buses 5-16 and panel 2 stay AUX";
}

TEST_F(BusOverviewTest, TypesTwoAndThreeDrawNothing)
{
    // -1 puts 3 in every bus field, and 0xAAAAAAAA puts 2 in every field.
    Set(BusOverviewId::Panel1BusTypes, -1); // all type 3
    Set(BusOverviewId::Panel2BusTypes, static_cast<int>(0xAAAAAAAAu)); // all type 2
    Set(BusOverviewId::Panel1OnStates, -1);
    Draw();
    for (const wchar_t* name : {L"AUX Level Small On", L"AUX Level Small Off", L"GRP Level Small",
                                L"AUX Level Isolation", L"GRP Level Small Isolation"}) {
        SCOPED_TRACE(testing::Message() << name);
        EXPECT_TRUE(Draws(name).empty());
    }
}

TEST_F(BusOverviewTest, PanelTwoDrawsBuses17UpToTheCountLimitedTo32)
{
    struct Case {
        int count;
        size_t cells;
    };
    // 16 and below, including -5, leave the loop empty. 40 and INT_MAX are clamped to 32.
    for (const Case& c : {Case{16, 0}, Case{17, 1}, Case{24, 8}, Case{32, 16}, Case{40, 16}, Case{INT_MAX, 16},
                          Case{-5, 0}}) {
        Set(BusOverviewId::BusCount, c.count);
        // Set again each time so every drawn panel-2 bus is on and uses the On list.
        Set(BusOverviewId::Panel2OnStates, -1);
        Draw();
        const auto draws = Draws(L"AUX Level Small On");
        ASSERT_EQ(draws.size(), c.cells) << c.count;
        for (size_t k = 0; k < draws.size(); ++k) {
            EXPECT_EQ(draws[k], (Drawn{0, 11 + 5 * static_cast<int>(k), 52})) << c.count;
        }
    }
}

TEST_F(BusOverviewTest, NamedListsAreFetchedByInitialiseAndDrawnInPlace)
{
    // All three names are set before the first Draw, so Initialise fetches them.
    EXPECT_TRUE(control->SetValue(BusOverviewId::TopImageList, std::wstring(L"Base Line")));
    EXPECT_TRUE(control->SetValue(BusOverviewId::BottomImageList, std::wstring(L"Base Line")));
    EXPECT_TRUE(control->SetValue(BusOverviewId::LastBusNumberList, std::wstring(L"BUS Font 32")));
    Set(BusOverviewId::LastBusNumberX, 70);
    Draw();
    // The top list draws image 0 at (9, 34) and the bottom list image 1 at (9, 79).
    EXPECT_EQ(Draws(L"Base Line"), (std::vector<Drawn>{{0, 9, 34}, {1, 9, 79}}));
    EXPECT_EQ(Draws(L"BUS Font 32"), (std::vector<Drawn>{{0, 70, 83}}));
}

TEST_F(BusOverviewTest, NamesSetAfterInitialiseAreNotFetched)
{
    // Initialise has already run, so the later name is never looked up.
    control->Initialise(kWidth, kHeight);
    initialised = true;
    EXPECT_TRUE(control->SetValue(BusOverviewId::TopImageList, std::wstring(L"Base Line")));
    Draw();
    EXPECT_TRUE(Draws(L"Base Line").empty());
}

TEST_F(BusOverviewTest, UnknownListNamesDrawNothingElseChanges)
{
    EXPECT_TRUE(control->SetValue(BusOverviewId::TopImageList, std::wstring(L"No Such List")));
    // An empty name is never passed to the library. The unknown ones are asked for and yield
    // nothing drawn.
    EXPECT_TRUE(control->SetValue(BusOverviewId::BottomImageList, std::wstring(L"")));
    EXPECT_TRUE(control->SetValue(BusOverviewId::LastBusNumberList, std::wstring(L"Neither")));
    const auto canvas = Draw();
    EXPECT_TRUE(library.asked(L"No Such List"));
    EXPECT_TRUE(library.asked(L"Neither"));
    EXPECT_EQ(Draws(L"BUS Font 17"), (std::vector<Drawn>{{0, 10, 83}}));
    // The panel fill and the fixed number images stay as they are when no named list is found.
    EXPECT_EQ(canvas->pixel(50, 20), kBlack);
}

TEST_F(BusOverviewTest, EachPanelHasTheIconOfItsOwnStates)
{
    using qiro::drawing::FrameIconImage;
    using qiro::drawing::FrameStateOf;
    using qiro::drawing::IconStateOf;
    struct Case {
        int frameFirst, frameSecond, packed1, packed2, second1, second2;
    };
    // Each case pairs different frame states with panel words that differ between the panels. That
    // way a swapped or shared icon state would show up.
    const Case cases[] = {
        {1, 0, static_cast<int>(0xAAAAAAAAu), 0, 0, 0},
        {1, 0, 0, 8, 0, 0},
        {0, 1, static_cast<int>(0xAAAAAAAAu), 8, 0, 0},
        {0, 1, 8, 0, 0, 1},
    };
    for (const Case& c : cases) {
        Set(BusOverviewId::FrameStateFirst, c.frameFirst);
        Set(BusOverviewId::FrameStateSecond, c.frameSecond);
        Set(BusOverviewId::Panel1IconStates, c.packed1);
        Set(BusOverviewId::Panel2IconStates, c.packed2);
        Set(BusOverviewId::Panel1IconSecond, c.second1);
        Set(BusOverviewId::Panel2IconSecond, c.second2);
        Draw();
        const int frame = FrameStateOf(static_cast<unsigned>(c.frameFirst), static_cast<unsigned>(c.frameSecond));
        std::vector<Drawn> expected;
        // The expected aggregate: 0 gives 0, 8 gives 1, and 0xAAAAAAAA gives 2.
        const int i1 = c.packed1 == 0 ? 0 : (c.packed1 == 8 ? 1 : 2);
        const int i2 = c.packed2 == 0 ? 0 : (c.packed2 == 8 ? 1 : 2);
        if (auto image = FrameIconImage(frame, IconStateOf(static_cast<unsigned>(i1), static_cast<unsigned>(c.second1)), i1)) {
            expected.push_back({*image, 8, 0});
        }
        if (auto image = FrameIconImage(frame, IconStateOf(static_cast<unsigned>(i2), static_cast<unsigned>(c.second2)), i2)) {
            expected.push_back({*image, 8, 46});
        }
        // Guards against a case that expects no icon and so would pass vacuously.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(Draws(L"Iso Trim Copy"), expected) << c.frameFirst << c.frameSecond << " " << c.packed1 << " " << c.packed2;
    }
}

TEST_F(BusOverviewTest, HighlightFramesPerPanelAndBorderBars)
{
    Set(BusOverviewId::BorderActive, 1);
    Set(BusOverviewId::Panel1Highlighted, 1);
    auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"bus-overview-panel1-highlighted"));
    // Border bars at both outer columns.
    EXPECT_EQ(canvas->pixel(0, 50), kBorderActive);
    EXPECT_EQ(canvas->pixel(kWidth - 1, 50), kBorderActive);
    // Panel 1's frame spans y 1-49, so its top passes through (50, 3), and nothing of it reaches y
    // 50.
    EXPECT_EQ(canvas->pixel(50, 3), kIndication) << "panel 1 frame top";
    EXPECT_EQ(canvas->count(kIndication, RECT{0, 50, kWidth, kHeight}), 0) << "panel 2 not framed";
    Set(BusOverviewId::Panel1Highlighted, 0);
    Set(BusOverviewId::Panel2Highlighted, 1);
    canvas = Draw();
    // Panel 2's frame starts at y 47, so nothing above it has the indication colour.
    EXPECT_EQ(canvas->count(kIndication, RECT{0, 0, kWidth, 47}), 0);
    EXPECT_EQ(canvas->pixel(50, kHeight - 3), kIndication) << "panel 2 frame bottom";
}

} // namespace
