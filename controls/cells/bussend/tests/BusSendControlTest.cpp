/*
 * Tests for the bus send cell, in two groups. The pure helpers of BusSendCell (parameter table,
 * audio point names, images, lists and mark colour) are called directly. QiroBusSendControl is
 * painted onto a test canvas over a resource library that records each image drawn and each list,
 * font and colour asked for. Because the cell takes its lists from the library when it is built, a
 * test that adds a list builds a new cell afterwards. Layout tests compare sorted "list index x,y"
 * lines. Text tests compare pixels against a reference: the same cell painted without the text,
 * with the text then written over it by GDI calls.
 */
#include "BusSendCell.h"
#include "QiroBusSendControl.h"

#include "qiro_bus_testing/BusNamesAndImagesRows.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_testkit/IdTable.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qiro_knob_testing;
using qiro_testkit::ExpectParameterTable;
using qiro_testkit::IdRange;
using namespace qiro::cells;
using Id = BusSendCellId;

// The second list holds the ids given text values in IdsReachTheirMembers (2, 10, 13, 17) plus
// shared ids from 26 on. The third holds id 7, the one given a double. Id 16 is removed from the
// accepted ids, so the table must refuse it.
TEST(BusSendParameters, TableTakesItsIdsOnly)
{
    BusSendParameters p;
    std::vector<int> ids = IdRange(1, 33);
    // The range must contain 16, since erasing the end iterator returned by a failed find is
    // undefined.
    ids.erase(std::find(ids.begin(), ids.end(), 16));
    ExpectParameterTable([&](std::int16_t id, const qiro::ValueCell& cell) { return SetBusSendParameter(p, id, cell); },
                         {ids, {2, 10, 13, 17, 26, 27, 28, 29, 31, 32}, {7}});
}

// Written from the cell's parameter table: ids 26-33 are the run the master cell shares.
TEST(BusSendParameters, IdsReachTheirMembers)
{
    using P = BusSendParameters;
    // Each integer row carries its own value, 100 plus the id (id 5 gets 105), so a value stored
    // in the wrong member shows up as a mismatch.
    const std::vector<qiro_testkit::IdRow<P>> own = {
        {1, 101, &P::stripIndex},
        {2, L"true", &P::indication},
        {3, 103, &P::sendOn},
        {4, 104, &P::layout},
        {5, 105, &P::audioPoint},
        {6, 106, &P::audioPointMarkable},
        {7, -12.5, &P::level},
        {8, 108, &P::showLevel},
        {9, 109, &P::levelImage},
        {10, L"L40", &P::panText},
        {11, 111, &P::showPan},
        {12, 112, &P::panImage},
        {13, L"spare 13", &P::spare13},
        {14, 114, &P::busKind},
        {15, 115, &P::sendMode},
        {17, L"spare 17", &P::spare17},
        {18, 118, &P::levelActive},
        {19, 119, &P::keyActive},
        {20, 120, &P::descriptionCopyMark},
        {21, 121, &P::keyCopyMark},
        {22, 122, &P::audioPointCopyMark},
        {23, 123, &P::spare23},
        {24, 124, &P::audioPointIsolationMark},
        {25, 125, &P::descriptionIsolationMark},
    };
    // The shared rows are numbered from id 26 and reached through the BusNamesAndImagesParameters
    // base, which the lambda gets by converting P to that base reference.
    const auto run = qiro_testkit::RunRows<P>(qiro_bus_testing::BusNamesAndImagesRows(), 26,
                                              [](const P& p) -> const BusNamesAndImagesParameters& { return p; });
    // Every row, own and shared, is set through SetBusSendParameter and then read back from its
    // member.
    qiro_testkit::ExpectIdsReachTheirMembers(qiro_testkit::Joined(own, run), SetBusSendParameter);
}

TEST(BusSendCell, AudioPointNamesAndImages)
{
    // Names exist only for points 0 to 3; -1 and 4 give an empty result.
    EXPECT_EQ(AudioPointName(0), L"PRE-EQ");
    EXPECT_EQ(AudioPointName(3), L"PST-FADE");
    EXPECT_FALSE(AudioPointName(-1));
    EXPECT_FALSE(AudioPointName(4));
    const struct {
        int point;
        std::optional<int> image;
    } cases[] = {{-1, 0}, {0, 1}, {3, 4}, {7, 8}, {INT_MAX, std::nullopt}, {INT_MIN, INT_MIN + 1}};
    for (const auto& c : cases) EXPECT_EQ(AudioPointImage(c.point), c.image) << c.point;
}

TEST(BusSendCell, AudioPointListByKindSendAndLevelActivity)
{
    // Kind 1 picks the GRP lists and every other kind tested (0, -1) the plain ones. A grey list
    // is chosen as soon as sendOn or levelActive is not 1; for example sendOn 2 or levelActive 0
    // or 2 both give Grey.
    const struct {
        int kind, sendOn, levelActive;
        const wchar_t* list;
    } cases[] = {
        {0, 1, 1, L"BUS Send Audio Point"},    {0, 2, 1, L"BUS Send Audio Point Grey"},
        {0, 1, 0, L"BUS Send Audio Point Grey"}, {-1, 1, 1, L"BUS Send Audio Point"},
        {1, 1, 1, L"BUS Send Audio Point GRP"}, {1, 1, 2, L"BUS Send Audio Point GRP Grey"},
        {1, 0, 1, L"BUS Send Audio Point GRP Grey"},
    };
    for (const auto& c : cases) EXPECT_EQ(AudioPointList(c.kind, c.sendOn, c.levelActive), c.list);
}

TEST(BusSendCell, AudioPointMarkConditions)
{
    // A mark needs markable 1, layout 1 and a point other than -1; point 9 is still marked, so the
    // names' range 0 to 3 does not apply. Copy mark 1 beats isolation. Copy -1 counts as no copy.
    // Any non-zero isolation tested (1, -3) marks.
    const struct {
        int markable, layout, point, copy, isolation;
        const wchar_t* colour; // null: no mark
    } cases[] = {
        {1, 1, 0, 1, 0, L"Copy Paste Yellow"}, {1, 1, 0, 0, 1, L"Isolation"},
        {1, 1, 0, 1, 1, L"Copy Paste Yellow"}, {1, 1, 0, -1, 1, L"Isolation"},
        {1, 1, 0, -1, 0, nullptr},              {1, 1, 0, 0, 0, nullptr},
        {0, 1, 0, 1, 1, nullptr},              {1, 2, 0, 1, 1, nullptr},
        {1, 1, -1, 1, 1, nullptr},             {1, 1, 9, 0, -3, L"Isolation"},
    };
    for (const auto& c : cases) {
        BusSendParameters p;
        p.audioPointMarkable = c.markable;
        p.layout = c.layout;
        p.audioPoint = c.point;
        p.audioPointCopyMark = c.copy;
        p.audioPointIsolationMark = c.isolation;
        const auto colour = AudioPointMarkColour(p);
        if (c.colour == nullptr) {
            EXPECT_FALSE(colour) << c.markable << c.layout << c.point << c.copy << c.isolation;
        } else {
            EXPECT_EQ(colour, c.colour) << c.markable << c.layout << c.point << c.copy << c.isolation;
        }
    }
}

// Cell resources go into the library before the cell is built, so the cell finds them when it
// fetches its lists.
class BusSendControlTest : public testing::Test {
protected:
    BusSendControlTest()
    {
        AddCellResources(library);
        cell = std::make_unique<QiroBusSendControl>(&library);
    }

    // Initialise runs before every paint with the test size, so a cell whose values changed since
    // the last paint is laid out again.
    std::unique_ptr<qiro_testkit::Canvas> Draw()
    {
        cell->Initialise(kWidth, kHeight);
        return DrawCell(*cell);
    }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<QiroBusSendControl> cell;
};

TEST_F(BusSendControlTest, AudioPointImageIsThePointPlusOne)
{
    // The list has 9 images (0 to 8), so point 7's image 8 is still in range; INT_MAX draws
    // nothing.
    auto& points = library.addImageList(L"BUS Send Audio Point", 40, 30, 9);
    const struct {
        int point;
        int image; // -1: none drawn
    } cases[] = {{-1, 0}, {0, 1}, {3, 4}, {7, 8}, {INT_MAX, -1}};
    for (const auto& c : cases) {
        // Recorded calls are cleared per case and the cell rebuilt, so no draw or kept audio point
        // text carries over from the case before.
        points.clear();
        cell = std::make_unique<QiroBusSendControl>(&library);
        // SendOnState 1 and LevelActive 1 select the non-grey list; Layout 0 is the audio point
        // layout.
        cell->SetValue(Id::SendOnState, 1);
        cell->SetValue(Id::LevelActive, 1);
        cell->SetValue(Id::Layout, 0);
        cell->SetValue(Id::AudioPoint, c.point);
        Draw();
        if (c.image < 0) {
            EXPECT_TRUE(points.calls().empty()) << c.point;
        } else {
            ASSERT_EQ(points.calls().size(), 1u) << c.point;
            EXPECT_EQ(points.calls()[0].index, c.image) << c.point;
        }
    }
}

TEST_F(BusSendControlTest, OtherBusKindDrawsOnlyTheSecondBackground)
{
    auto& second = library.addImageList(L"Second", kWidth + 1, kHeight, 1);
    auto& blank = library.addImageList(L"ZEB Background Blank", kWidth + 1, kHeight, 1);
    cell = std::make_unique<QiroBusSendControl>(&library); // the lists are fetched on creation
    // With background images switched on and bus kind 5, neither AUX nor GRP, only the list named
    // as second background is drawn. The blank background list stays untouched even though it
    // exists.
    cell->SetValue(Id::BackgroundImages, 1);
    cell->SetValue(Id::SecondBackgroundList, L"Second");
    cell->SetValue(Id::BusKind, 5);
    cell->SetValue(Id::Description, L"AUX 1");
    Draw();
    EXPECT_EQ(second.calls().size(), 1u);
    EXPECT_TRUE(blank.calls().empty());
}

TEST_F(BusSendControlTest, IndicationMarkerOnlyForExactTrue)
{
    // Each call builds a fresh cell so only the indication differs between the two pictures.
    const auto marked = [this](const wchar_t* indication) {
        cell = std::make_unique<QiroBusSendControl>(&library);
        cell->SetValue(Id::SendMode, 0);
        cell->SetValue(Id::Indication, indication);
        // The marker is looked for in the cell's top pixel row only, counting pixels of that grey.
        return Draw()->count(RGB(0xAB, 0xAB, 0xAB), RECT{0, 0, kWidth + 1, 1});
    };
    EXPECT_GT(marked(L"true"), 0);
    EXPECT_EQ(marked(L"True"), 0);
}

TEST_F(BusSendControlTest, StereoIndicatorUnlessThePanShows)
{
    auto& stereo = library.addImageList(L"ZEB Bus Send Stereo Indicator", 20, 10, 1);
    cell = std::make_unique<QiroBusSendControl>(&library); // the lists are fetched on creation
    // Send mode 2 draws the stereo indicator at 64,51, the place the pan would use, unless the pan
    // is shown.
    cell->SetValue(Id::SendMode, 2);
    Draw();
    ASSERT_EQ(stereo.calls().size(), 1u);
    EXPECT_EQ(stereo.calls()[0].at.x, 64);
    EXPECT_EQ(stereo.calls()[0].at.y, 51);
    // Cleared between paints so the second paint's calls are counted alone.
    stereo.clear();
    cell->SetValue(Id::ShowPan, 1);
    Draw();
    EXPECT_TRUE(stereo.calls().empty());
}

// Every list the cell can draw, recorded, so a layout shows as "which image of which list where".
class BusSendLayoutTest : public BusSendControlTest {
protected:
    // Every list the cell may draw is registered before the cell is built. Backgrounds and buttons
    // get one image each, audio point lists five (0 to 4), and level and pan lists ten, so the
    // indexes used in the cases exist.
    BusSendLayoutTest()
    {
        for (const wchar_t* name : {L"ZEB AUX SEND Background ON Orange", L"ZEB Bus Group Background",
                                    L"ZEB Background Blank", L"Second", L"First"}) {
            library.addImageList(name, kWidth + 1, kHeight, 1);
        }
        for (const wchar_t* name : {L"ZEB Bus Aux Button Select", L"ZEB Bus Aux Button Deselect",
                                    L"ZEB Bus Group Button Select", L"ZEB Bus Group Button Deselect", L"Host On",
                                    L"Host Off"}) {
            library.addImageList(name, 40, 12, 1);
        }
        for (const wchar_t* name : {L"BUS Send Audio Point", L"BUS Send Audio Point Grey", L"BUS Send Audio Point GRP",
                                    L"BUS Send Audio Point GRP Grey"}) {
            library.addImageList(name, 40, 30, 5);
        }
        for (const wchar_t* name : {L"AUX Level", L"AUX Level Grey", L"AUX Pan", L"AUX Pan Grey"}) {
            library.addImageList(name, 40, 45, 10);
        }
        library.addImageList(L"ZEB Bus Send Stereo Indicator", 20, 10, 1);
        cell = std::make_unique<QiroBusSendControl>(&library); // the lists are fetched on creation
        cell->SetValue(Id::ButtonListOff, L"Host Off");
        cell->SetValue(Id::ButtonListOn, L"Host On");
    }

    // "list index x,y" for every image drawn (with " plain" for the pan's style-0 draw), sorted.
    std::vector<std::wstring> Drawn()
    {
        // Only lists named here are reported, so a drawn list missing from this array would go
        // unnoticed.
        static const wchar_t* const recorded[] = {
            L"ZEB AUX SEND Background ON Orange", L"ZEB Bus Group Background", L"ZEB Background Blank", L"Second",
            L"First", L"ZEB Bus Aux Button Select", L"ZEB Bus Aux Button Deselect", L"ZEB Bus Group Button Select",
            L"ZEB Bus Group Button Deselect", L"Host On", L"Host Off", L"BUS Send Audio Point",
            L"BUS Send Audio Point Grey", L"BUS Send Audio Point GRP", L"BUS Send Audio Point GRP Grey",
            L"AUX Level", L"AUX Level Grey", L"AUX Pan", L"AUX Pan Grey", L"ZEB Bus Send Stereo Indicator"};
        // Records are cleared before the paint so only this paint's draws appear.
        for (const wchar_t* name : recorded) library.imageList(name)->clear();
        Draw();
        std::vector<std::wstring> drawn;
        for (const wchar_t* name : recorded) {
            for (const auto& call : library.imageList(name)->calls()) {
                std::wstring line = std::wstring(name) + L" " + std::to_wstring(call.index) + L" " +
                                    std::to_wstring(call.at.x) + L"," + std::to_wstring(call.at.y);
                if (call.kind == qiro_testkit::DrawKind::Plain) line += L" plain";
                drawn.push_back(line);
            }
        }
        // Sorting makes the comparison independent of the order in which the cell draws; the
        // expected lines are sorted the same way.
        std::sort(drawn.begin(), drawn.end());
        return drawn;
    }

    // The map iterates in id order, so {{5,2},{4,1}} reads "4=1 5=2 ".
    static std::wstring Describe(const std::map<int, int>& values)
    {
        std::wstring text;
        for (const auto& [id, value] : values) text += std::to_wstring(id) + L"=" + std::to_wstring(value) + L" ";
        return text;
    }
};

TEST_F(BusSendLayoutTest, ListsDrawnByLayoutBusKindAndActivity)
{
    // Read across the cases: the first case, with no values, draws only the blank background.
    // Without Layout set, the cell shows the key and level layout, since the level appears and the
    // audio point does not. The background is orange for kind 0 with the send on, the group
    // background for kind 1, and blank otherwise. Buttons sit at 3,67, level at 57,2, and audio
    // point and pan at 7,20. The audio point index is the point plus one (point 2 draws image 3).
    const struct {
        std::map<int, int> values;
        std::vector<std::wstring> drawn;
    } cases[] = {
        {{}, {L"ZEB Background Blank 0 0,0"}},
        // Key and level layout: buttons by kind and state, the host's lists for no kind.
        {{{Id::SendOnState, 1}, {Id::Layout, 1}, {Id::OnOffButtons, 1}},
         {L"ZEB AUX SEND Background ON Orange 0 0,0", L"ZEB Bus Aux Button Select 0 3,67"}},
        {{{Id::SendOnState, 0}, {Id::Layout, 1}, {Id::OnOffButtons, 1}},
         {L"ZEB Background Blank 0 0,0", L"ZEB Bus Aux Button Deselect 0 3,67"}},
        {{{Id::SendOnState, 1}, {Id::BusKind, 1}, {Id::OnOffButtons, 1}},
         {L"ZEB Bus Group Background 0 0,0", L"ZEB Bus Group Button Select 0 3,67"}},
        {{{Id::SendOnState, 0}, {Id::BusKind, 1}, {Id::OnOffButtons, 1}},
         {L"ZEB Background Blank 0 0,0", L"ZEB Bus Group Button Deselect 0 3,67"}},
        {{{Id::SendOnState, 1}, {Id::BusKind, -1}, {Id::OnOffButtons, 1}},
         {L"Host On 0 3,67", L"ZEB Background Blank 0 0,0"}},
        {{{Id::SendOnState, 0}, {Id::BusKind, -1}, {Id::OnOffButtons, 1}},
         {L"Host Off 0 3,67", L"ZEB Background Blank 0 0,0"}},
        {{{Id::SendOnState, -1}, {Id::OnOffButtons, 1}}, {L"ZEB Background Blank 0 0,0"}},
        // The level image by level activity; the audio point image belongs to the other layout.
        {{{Id::SendOnState, 1}, {Id::AudioPoint, 2}, {Id::ShowLevel, 1}, {Id::LevelImageIndex, 4},
          {Id::LevelActive, 1}},
         {L"AUX Level 4 57,2", L"ZEB AUX SEND Background ON Orange 0 0,0"}},
        {{{Id::SendOnState, 1}, {Id::AudioPoint, 2}, {Id::ShowLevel, 1}, {Id::LevelImageIndex, 4},
          {Id::LevelActive, 0}},
         {L"AUX Level Grey 4 57,2", L"ZEB AUX SEND Background ON Orange 0 0,0"}},
        {{{Id::SendOnState, 1}, {Id::ShowLevel, 0}, {Id::LevelImageIndex, 4}, {Id::LevelActive, 1}},
         {L"ZEB AUX SEND Background ON Orange 0 0,0"}},
        {{{Id::SendOnState, 1}, {Id::ShowLevel, 1}, {Id::LevelImageIndex, -1}, {Id::LevelActive, 1}},
         {L"ZEB AUX SEND Background ON Orange 0 0,0"}},
        // Audio point layout: the point image by kind and activity, no level, no key.
        {{{Id::SendOnState, 1}, {Id::Layout, 0}, {Id::AudioPoint, 2}, {Id::ShowLevel, 1}, {Id::LevelImageIndex, 4},
          {Id::LevelActive, 1}, {Id::OnOffButtons, 1}},
         {L"BUS Send Audio Point 3 7,20", L"ZEB AUX SEND Background ON Orange 0 0,0"}},
        {{{Id::SendOnState, 1}, {Id::Layout, 0}, {Id::AudioPoint, 2}, {Id::BusKind, 1}, {Id::LevelActive, 1}},
         {L"BUS Send Audio Point GRP 3 7,20", L"ZEB Bus Group Background 0 0,0"}},
        {{{Id::SendOnState, 1}, {Id::Layout, 0}, {Id::AudioPoint, 0}, {Id::BusKind, 1}, {Id::LevelActive, 2}},
         {L"BUS Send Audio Point GRP Grey 1 7,20", L"ZEB Bus Group Background 0 0,0"}},
        {{{Id::SendOnState, 2}, {Id::Layout, 0}, {Id::AudioPoint, 1}, {Id::BusKind, -1}, {Id::LevelActive, 1}},
         {L"BUS Send Audio Point Grey 2 7,20", L"ZEB Background Blank 0 0,0"}},
        // No send: neither layout, only the background and the pan.
        {{{Id::SendOnState, 1}, {Id::Layout, 0}, {Id::AudioPoint, 2}, {Id::SendMode, 0}, {Id::LevelActive, 1},
          {Id::ShowPan, 1}, {Id::PanImageIndex, 6}},
         {L"AUX Pan 6 7,20 plain", L"ZEB AUX SEND Background ON Orange 0 0,0"}},
        {{{Id::SendOnState, 0}, {Id::SendMode, 0}, {Id::OnOffButtons, 1}, {Id::ShowLevel, 1}, {Id::LevelImageIndex, 4}},
         {L"ZEB Background Blank 0 0,0"}},
        // The pan by the send state (only off is grey), over the stereo indicator's place.
        {{{Id::SendOnState, 0}, {Id::ShowPan, 1}, {Id::PanImageIndex, 6}, {Id::SendMode, 2}},
         {L"AUX Pan Grey 6 7,20 plain", L"ZEB Background Blank 0 0,0"}},
        {{{Id::SendOnState, -1}, {Id::ShowPan, 1}, {Id::PanImageIndex, 6}},
         {L"AUX Pan 6 7,20 plain", L"ZEB Background Blank 0 0,0"}},
        {{{Id::SendOnState, 1}, {Id::SendMode, 2}},
         {L"ZEB AUX SEND Background ON Orange 0 0,0", L"ZEB Bus Send Stereo Indicator 0 64,51"}},
        {{{Id::SendOnState, 1}, {Id::SendMode, 0}, {Id::ShowPan, 0}}, {L"ZEB AUX SEND Background ON Orange 0 0,0"}},
        // Another bus kind: the second background and nothing else.
        {{{Id::SendOnState, 1}, {Id::Layout, 0}, {Id::AudioPoint, 2}, {Id::ShowPan, 1}, {Id::PanImageIndex, 6},
          {Id::BusKind, 2}, {Id::SendMode, 2}, {Id::BackgroundImages, 1}},
         {L"Second 0 0,0"}},
    };
    for (const auto& c : cases) {
        // Each case builds a fresh cell and names the host and background lists before its own
        // values, so earlier cases leave no state behind.
        cell = std::make_unique<QiroBusSendControl>(&library);
        cell->SetValue(Id::ButtonListOff, L"Host Off");
        cell->SetValue(Id::ButtonListOn, L"Host On");
        cell->SetValue(Id::SecondBackgroundList, L"Second");
        cell->SetValue(Id::FirstBackgroundList, L"First");
        // Every value in a case is an int, including the list-free settings; ids are narrowed to
        // the cell's int16 id type.
        for (const auto& [id, value] : c.values) cell->SetValue(static_cast<std::int16_t>(id), value);
        auto expected = c.drawn;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Drawn(), expected) << testing::PrintToString(Describe(c.values));
    }
}

TEST_F(BusSendControlTest, LevelTextsFollowTheLevelRule)
{
    // An empty optional skips SendLevel entirely, giving the picture of a cell that never received
    // a level.
    const auto drawLevel = [this](std::optional<double> level) {
        cell = std::make_unique<QiroBusSendControl>(&library);
        cell->SetValue(Id::ShowLevel, 1);
        cell->SetValue(Id::Description, L"AUX 3");
        if (level) cell->SetValue(Id::SendLevel, *level);
        return Draw();
    };
    const auto noValue = drawLevel(std::nullopt);
    const struct {
        double level;
        const wchar_t* text; // null: nothing drawn
        const wchar_t* unit;
    } cases[] = {
        {-95.0, L"-inf", L""},
        {-90.0, L"-inf", L""},
        {-12.5, L"-12.5", L"dB"},
        {6.0, L"+6.0", L"dB"},
        {-INFINITY, L"-inf", L""},
        {NAN, nullptr, nullptr},
    };
    // The picture without a level, and the level's text where the layout puts it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        std::vector<qiro_testkit::DrawnText> texts;
        // The expected text pieces are laid out in the level's box, 4,16 to 54,32; for NaN the
        // list stays empty, so no ink may differ.
        if (c.text != nullptr) texts = ValueTexts(library, RECT{4, 16, 54, 32}, {c.text, c.unit, 0});
        // Whatever ink the level adds over the no-level picture anywhere in the cell must match
        // these texts.
        qiro_testkit::ExpectTextInk(*drawLevel(c.level), *noValue, kWholeCell, texts);
    }
}

// The cell drawn without a user name, then the user name written where it should go.
class BusSendUserNameTest : public BusSendControlTest {
protected:
    std::unique_ptr<qiro_testkit::Canvas> DrawWithUserName(const std::map<int, int>& values, const wchar_t* userName)
    {
        cell = std::make_unique<QiroBusSendControl>(&library);
        cell->SetValue(Id::Description, L"AUX 1");
        cell->SetValue(Id::UserName, userName);
        for (const auto& [id, value] : values) cell->SetValue(static_cast<std::int16_t>(id), value);
        return Draw();
    }

    // The reference paints the cell with an empty user name, then writes the name in white with
    // the "User Name" font. It uses a transparent background, one line, top aligned, and is
    // clipped by the box, so a long name is cut at the box's right edge.
    std::unique_ptr<qiro_testkit::Canvas> Reference(const std::map<int, int>& values, const wchar_t* userName,
                                                    RECT box)
    {
        auto canvas = DrawWithUserName(values, L"");
        // The audio point layout blacks its image area after the user name is written.
        const auto layout = values.find(Id::Layout);
        if (layout != values.end() && layout->second == 0) ExcludeClipRect(canvas->dc(), 62, 49, 82, 79);
        const HGDIOBJ previous = SelectObject(canvas->dc(), library.GetFont(L"User Name"));
        SetTextColor(canvas->dc(), RGB(0xFF, 0xFF, 0xFF));
        SetBkMode(canvas->dc(), TRANSPARENT);
        DrawTextW(canvas->dc(), userName, -1, &box, DT_SINGLELINE | DT_NOPREFIX);
        // The previous font is restored and the clip region dropped, so the canvas is left as the
        // cell's own paint would leave it.
        SelectObject(canvas->dc(), previous);
        SelectClipRgn(canvas->dc(), nullptr);
        return canvas;
    }
};

TEST_F(BusSendUserNameTest, UserNameGoesIntoOneOfFourBoxes)
{
    // Long enough to be cut at the narrow box's right edge.
    const wchar_t* userName = L"Monitor Wedge Left";
    const struct {
        std::map<int, int> values;
        RECT box;
    } cases[] = {
        {{{Id::ShowPan, 1}, {Id::ShowLevel, 1}, {Id::Layout, 0}}, {4, 54, 98, 68}},
        {{{Id::ShowLevel, 1}, {Id::Layout, 0}}, {4, 34, 54, 48}},
        {{{Id::Layout, 0}}, {9, 71, 103, 85}},
        {{{Id::Layout, 1}}, {4, 34, 98, 48}},
        {{}, {4, 34, 98, 48}},
    };
    for (const auto& c : cases) {
        const auto expected = Reference(c.values, userName, c.box);
        // The reference must differ from the nameless picture, or the equality below would pass
        // without any name drawn.
        ASSERT_NE(expected->pixels(), DrawWithUserName(c.values, L"")->pixels()) << c.box.left << "," << c.box.top;
        EXPECT_EQ(DrawWithUserName(c.values, userName)->pixels(), expected->pixels())
            << c.box.left << "," << c.box.top;
    }
}

TEST_F(BusSendUserNameTest, TheDescriptionAgainInOtherLetterCaseIsNotDrawn)
{
    const auto without = DrawWithUserName({}, L"");
    // A user name equal to the description "AUX 1" apart from letter case is skipped. "Aux 12"
    // differs from it and is drawn.
    EXPECT_EQ(DrawWithUserName({}, L"Aux 1")->pixels(), without->pixels());
    EXPECT_EQ(DrawWithUserName({}, L"aux 1")->pixels(), without->pixels());
    EXPECT_EQ(DrawWithUserName({}, L"Aux 12")->pixels(), Reference({}, L"Aux 12", {4, 34, 98, 48})->pixels());
}

TEST_F(BusSendControlTest, AudioPointTextIsKeptAndMarked)
{
    const auto drawPoint = [this](std::map<int, int> values) {
        cell = std::make_unique<QiroBusSendControl>(&library);
        for (const auto& [id, value] : values) cell->SetValue(static_cast<std::int16_t>(id), value);
        return Draw();
    };
    const RECT textBox{2, 51, 53, 63};
    // The key and level layout writes the text in white even without an audio point; the text
    // is the last point named.
    const auto none = drawPoint({{Id::Layout, 1}});
    // Audio point 1 is named, so the white text appears; the first picture proves no text is
    // written before any point is named.
    const auto named = drawPoint({{Id::Layout, 1}, {Id::AudioPoint, 1}});
    EXPECT_EQ(none->count(kWhite, textBox), 0);
    EXPECT_GT(named->count(kWhite, textBox), 0);
    // Both -1 and 9 leave the earlier name in place because the text is only replaced for a point
    // that has a name.
    cell->SetValue(Id::AudioPoint, -1);
    EXPECT_EQ(DrawCell(*cell)->pixels(), named->pixels());
    cell->SetValue(Id::AudioPoint, 9); // outside the names: the text stays
    EXPECT_EQ(DrawCell(*cell)->pixels(), named->pixels());

    const struct {
        int copy, isolation;
        COLORREF colour; // the mark's text colour; 0: not marked
    } marks[] = {{1, 0, kYellow}, {0, 1, kIsolation}, {1, 1, kYellow}, {-1, 1, kIsolation}, {-1, 0, 0}, {0, 0, 0}};
    for (const auto& m : marks) {
        const auto marked = drawPoint({{Id::Layout, 1}, {Id::AudioPoint, 1}, {Id::AudioPointMarkable, 1},
                                       {Id::AudioPointCopyMark, m.copy}, {Id::AudioPointIsolationMark, m.isolation}});
        if (m.colour == 0) {
            EXPECT_EQ(marked->pixels(), named->pixels()) << m.copy << "," << m.isolation;
            continue;
        }
        // The mark fills the text box with black, checked at two opposite corners, and writes the
        // text in the mark's colour instead of white.
        EXPECT_EQ(marked->pixel(textBox.left, textBox.top), kBlack) << m.copy << "," << m.isolation;
        EXPECT_EQ(marked->pixel(textBox.right - 1, textBox.bottom - 1), kBlack) << m.copy << "," << m.isolation;
        EXPECT_GT(marked->count(m.colour, textBox), 0) << m.copy << "," << m.isolation;
        // The other mark's colour must appear nowhere in the cell, not just in the box.
        EXPECT_EQ(marked->count(m.colour == kYellow ? kIsolation : kYellow), 0) << m.copy << "," << m.isolation;
        EXPECT_EQ(marked->count(kWhite, textBox), 0) << m.copy << "," << m.isolation;
    }
}

TEST_F(BusSendLayoutTest, ListsAndColoursFetchedOnCreationAreNotAskedForAgain)
{
    // Only requests made after creation are recorded from here on.
    library.clearRecords();
    const std::vector<std::map<int, int>> paints = {
        {{Id::SendOnState, 1}, {Id::OnOffButtons, 1}, {Id::ShowLevel, 1}, {Id::LevelImageIndex, 2},
         {Id::LevelActive, 1}, {Id::AudioPoint, 1}, {Id::AudioPointMarkable, 1}, {Id::AudioPointCopyMark, 1}},
        {{Id::SendOnState, 0}, {Id::BusKind, 1}, {Id::OnOffButtons, 1}, {Id::ShowLevel, 1}, {Id::LevelImageIndex, 2},
         {Id::AudioPoint, 1}, {Id::AudioPointMarkable, 1}, {Id::AudioPointIsolationMark, 1}},
        {{Id::SendOnState, 1}, {Id::BusKind, 1}, {Id::Layout, 0}, {Id::AudioPoint, 1}, {Id::LevelActive, 1},
         {Id::ShowPan, 1}, {Id::PanImageIndex, 3}},
        {{Id::SendOnState, 0}, {Id::Layout, 0}, {Id::AudioPoint, 1}, {Id::SendMode, 2}},
    };
    // Each paint draws its background and at least one of the lists under test.
    for (const auto& values : paints) {
        // The same cell is kept across paints, so values accumulate: BusKind 1 set in the second
        // paint still holds in the later ones.
        for (const auto& [id, value] : values) cell->SetValue(static_cast<std::int16_t>(id), value);
        // At least two lines means the paint drew its background and another list, so the lists
        // were really used.
        EXPECT_GE(Drawn().size(), 2u);
    }
    // No list name and none of the three mark colours may be requested during the paints; all were
    // taken when the cell was built.
    EXPECT_TRUE(library.imageListNames().empty()) << testing::PrintToString(library.imageListNames());
    for (const wchar_t* colour : {L"Copy Paste Yellow", L"Isolation", L"Black"}) {
        EXPECT_EQ(std::count(library.colourNames().begin(), library.colourNames().end(), colour), 0) << colour;
    }
}

TEST_F(BusSendControlTest, AudioPointTextSitsInItsLayoutsBoxAndFont)
{
    const auto drawPoint = [this](int layout, int point) {
        cell = std::make_unique<QiroBusSendControl>(&library);
        cell->SetValue(Id::Layout, layout);
        cell->SetValue(Id::AudioPoint, point);
        cell->SetValue(Id::UserName, L"Wedge");
        return Draw();
    };
    // The key and level layout writes it in "Value Unit"; the audio point layout in the font the
    // user-name step left selected ("User Name", as a user name is shown).
    const struct {
        int layout;
        const wchar_t* font;
        RECT box;
    } cases[] = {{1, L"Value Unit", {3, 51, 53, 63}}, {0, L"User Name", {9, 51, 58, 63}}};
    for (const auto& c : cases) {
        // Audio point -1 in a fresh cell: the same picture without the text.
        auto expected = drawPoint(c.layout, -1);
        // The reference text is added by hand onto the picture without a point, with the font and
        // box the cell is expected to use.
        const HGDIOBJ previous = SelectObject(expected->dc(), library.GetFont(c.font));
        SetTextColor(expected->dc(), kWhite);
        SetBkMode(expected->dc(), TRANSPARENT);
        RECT box = c.box;
        DrawTextW(expected->dc(), L"PRE-COMP", -1, &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SelectObject(expected->dc(), previous);
        EXPECT_EQ(drawPoint(c.layout, 1)->pixels(), expected->pixels()) << c.layout;
    }
}

TEST_F(BusSendLayoutTest, ListsTheHostNamesAreAskedForOncePerName)
{
    // Bus kind -1 uses the lists the host named when the fixture set ButtonListOn and
    // ButtonListOff.
    cell->SetValue(Id::BusKind, -1);
    cell->SetValue(Id::OnOffButtons, 1);
    library.clearRecords();
    // Switching on and off twice each draws background plus one button. Yet each host list may be
    // asked for only once, so the cell must keep a list after its first request.
    for (int sendOn : {1, 0, 1, 0}) {
        cell->SetValue(Id::SendOnState, sendOn);
        EXPECT_EQ(Drawn().size(), 2u) << sendOn;
    }
    const auto& asked = library.imageListNames();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), L"Host On"), 1);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), L"Host Off"), 1);
}

} // namespace
