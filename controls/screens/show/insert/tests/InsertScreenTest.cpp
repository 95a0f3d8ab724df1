/*
 * Checks the pure layout functions with exact values: parameter ids and kinds, patch name
 * splitting and trimming, page buttons, halves, slots and name colours. The patch tests use a
 * fixed-width measure, so the wrap decision never depends on a real font.
 */
#include "InsertScreen.h"

#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace qiro::insert;
using qiro::drawing::Box;

// Written from the screen's parameter table.
TEST(InsertParametersTest, IdsReachTheirMembers)
{
    using P = InsertParameters;
    using Texts = std::vector<std::wstring>;
    // Each id gets a distinct value, such as 1001 for id 1, so a swapped member would show.
    qiro_testkit::ExpectIdsReachTheirMembers<P>(
        {
            {1, 1001, &P::firstChannel},
            {2, Texts{L"Kick"}, &P::labels},
            {3, Texts{L"RACK 1"}, &P::sends},
            {4, Texts{L"DANTE MADI 1"}, &P::returns},
            {5, 1005, &P::selectedChannel},
            {6, 1006, &P::setupMode},
            {7, std::vector<int>{1, 0}, &P::linked},
            {8, std::vector<int>{0, 1}, &P::inactive},
            {9, 1009, &P::returnTrimming},
            {10, L"Ky3k", &P::model},
            {11, 1011, &P::layoutMode},
            {12, 1012, &P::effectOffset1},
            {13, 1013, &P::effectOffset2},
        },
        SetInsertParameter);
}

TEST(InsertParametersTest, ListedIdsTakeTheirKind)
{
    InsertParameters p;
    const std::vector<std::wstring> names{L"a"};
    const std::vector<int> flags{1};
    const std::wstring model = L"Ky3k";
    // The int ids accept an int and refuse a string list.
    for (int id : {1, 5, 6, 9, 11, 12, 13}) {
        EXPECT_TRUE(SetInsertParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(3))) << id;
        EXPECT_FALSE(SetInsertParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(names))) << id;
    }
    for (int id : {2, 3, 4}) {
        EXPECT_TRUE(SetInsertParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(names))) << id;
        EXPECT_FALSE(SetInsertParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(flags))) << id;
    }
    for (int id : {7, 8}) {
        EXPECT_TRUE(SetInsertParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(flags))) << id;
        EXPECT_FALSE(SetInsertParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(3))) << id;
    }
    EXPECT_TRUE(SetInsertParameter(p, 10, qiro::ValueCell(model)));
    EXPECT_FALSE(SetInsertParameter(p, 10, qiro::ValueCell(3)));
    // Ids outside the table are refused, including 0 and negative ids.
    for (int id : {0, -1, 14, 100}) EXPECT_FALSE(SetInsertParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(1)));
    EXPECT_EQ(InsertParameters{}.returnTrimming, -1);
    EXPECT_EQ(p.model, model);
    // Id 13 was set to 3 and then refused a string list, so a refused cell leaves the member as it
    // was.
    EXPECT_EQ(p.effectOffset2, 3);
}

// Counts 6 px per character. "DANTE MADI 3" measures 72, wider than 50, so it wraps; "A B"
// measures 18 and fits.
int Width(const std::wstring& text) { return 6 * static_cast<int>(text.size()); }

struct PatchCase {
    const wchar_t* name;
    int trimming;
    bool isSend;
    std::vector<PatchNameLine> lines;
};

TEST(LayOutPatchNameTest, SplitTrimAndBoxes)
{
    // All cases use a 50 by 50 box at the origin. Single lines fill y 10 to 25 and 25 to 40, while
    // wrapped names split at y 32.
    const std::vector<PatchCase> cases = {
        {L"RACK", -1, false, {{L"RACK", {0, 0, 50, 50}, false}}},
        {L"IN:12", -1, false, {{L"12", {0, 10, 50, 25}, false}, {L"IN", {0, 25, 50, 40}, false}}},
        {L"IN|12", -1, false, {{L"IN", {0, 10, 50, 25}, false}, {L"12", {0, 25, 50, 40}, false}}},
        {L":", -1, false, {{L"", {0, 10, 50, 25}, false}, {L"", {0, 25, 50, 40}, false}}},
        // the first word of a "DANTE MADI" return, or the rest after it
        {L"DANTE MADI 3|7", 0, false, {{L"DANTE", {0, 10, 50, 25}, false}, {L"7", {0, 25, 50, 40}, false}}},
        {L"DANTE MADI 3|7", 1, false, {{L"MADI 3", {0, 10, 50, 25}, false}, {L"7", {0, 25, 50, 40}, false}}},
        {L"DANTE MADI 3|7", -1, false, {{L"DANTE MADI 3", {0, 5, 50, 32}, true}, {L"7", {0, 32, 50, 45}, false}}},
        // send names are never trimmed
        {L"DANTE MADI 3|7", 0, true, {{L"DANTE MADI 3", {0, 5, 50, 32}, true}, {L"7", {0, 32, 50, 45}, false}}},
        // a blank but an upper part that fits: two single lines
        {L"A B|C", -1, false, {{L"A B", {0, 10, 50, 25}, false}, {L"C", {0, 25, 50, 40}, false}}},
    };
    for (const PatchCase& c : cases) {
        EXPECT_EQ(LayOutPatchName(0, 0, 50, 50, c.name, c.trimming, c.isSend, Width), c.lines) << c.name;
    }
    // the box moves with the point
    EXPECT_EQ(LayOutPatchName(100, 46, 50, 50, L"X", -1, true, Width)[0].box, (Box{100, 46, 150, 96}));
}

TEST(InsertLayoutTest, PageColumnByModeAndModel)
{
    EXPECT_EQ(PageButtons(0, 0, false).size(), 8u);
    EXPECT_EQ(PageButtons(0, 2, false).size(), 2u);
    EXPECT_TRUE(PageButtons(0, 1, false).empty());
    EXPECT_TRUE(PageButtons(0, 2, true).empty());
    EXPECT_EQ(PageButtons(0, 0, true).size(), 8u);
    // Mode 7 is unknown and draws as mode 0.
    EXPECT_EQ(PageButtons(0, 7, false).size(), 8u); // an unknown mode draws as mode 0
    const auto buttons = PageButtons(20, 0, false);
    // First channel 20 lights page 2 at (25, 148), and page 4 starts the second column at x 95.
    EXPECT_EQ(buttons[2], (PageButton{25, 148, L"17-24", true}));
    EXPECT_EQ(buttons[4], (PageButton{95, 50, L"33-40", false}));
    EXPECT_EQ(buttons[7], (PageButton{95, 197, L"57-64", false}));
    // Channels -1 and INT_MIN lie in no page, while channel 63 is the last channel of page 7.
    for (const PageButton& b : PageButtons(-1, 0, false)) EXPECT_FALSE(b.lit) << b.text;
    for (const PageButton& b : PageButtons(INT_MIN, 0, false)) EXPECT_FALSE(b.lit) << b.text;
    EXPECT_TRUE(PageButtons(63, 0, false)[7].lit);
    EXPECT_TRUE(ShowsPoolSetup(0));
    EXPECT_FALSE(ShowsPoolSetup(1));
    EXPECT_TRUE(ShowsPoolSetup(2));
    // Mode -4 draws as mode 0, which shows POOL/SETUP.
    EXPECT_TRUE(ShowsPoolSetup(-4));
}

TEST(InsertLayoutTest, HalvesByModeModelAndSetup)
{
    InsertParameters p;
    p.firstChannel = 8;
    auto halves = LayOutHalves(p, false);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[1].x, 450);
    // The second half starts four channels after first channel 8.
    EXPECT_EQ(halves[1].dataFirst, 12);
    EXPECT_EQ(halves[0].columns, (std::vector<InsertColumnPlace>{{InsertColumn::Select, 175}, {InsertColumn::Send, 225},
                                                                  {InsertColumn::Label, 275}, {InsertColumn::Return, 375}}));
    p.setupMode = 1;
    EXPECT_EQ(LayOutHalves(p, false)[0].columns[0].column, InsertColumn::Link);
    p.layoutMode = 1;
    p.effectOffset1 = 64;
    // On a small console mode 1 keeps one half. Offset 64 makes it read from channel 72 while
    // printing numbers after 8.
    halves = LayOutHalves(p, true);
    ASSERT_EQ(halves.size(), 1u);
    EXPECT_EQ(halves[0].dataFirst, 72);
    EXPECT_EQ(halves[0].numberFirst, 8);
    EXPECT_EQ(halves[0].columns, (std::vector<InsertColumnPlace>{{InsertColumn::EffectLink, 175},
                                                                  {InsertColumn::EffectLabel, 225}}));
    EXPECT_EQ(LayOutHalves(p, false).size(), 2u);
    p.layoutMode = 2;
    p.effectOffset2 = INT_MIN;
    p.firstChannel = INT_MIN;
    halves = LayOutHalves(p, true);
    ASSERT_EQ(halves.size(), 2u);
    // The sum here is INT_MIN plus INT_MIN plus 4.
    EXPECT_EQ(halves[1].dataFirst, 2LL * INT_MIN + 4); // 64 bits: no wrap
}

TEST(InsertSlotsTest, LinkedPairTakesOneSlotAndLightsThroughItsSecondChannel)
{
    InsertParameters p;
    p.linked = {1, 0, 0, 0};
    p.selectedChannel = 1;
    const InsertHalf half{175, 0, 0, {}};
    // Channel 0 is linked, so its pair takes places 0 and 1, followed by single slots for channels
    // 2 and 3.
    const auto slots = SlotsOf(p, half, true);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0], (InsertSlot{0, 1, 50, 100, true}));
    EXPECT_EQ(slots[1], (InsertSlot{2, 3, 150, 50, false}));
    EXPECT_EQ(slots[2], (InsertSlot{3, 4, 200, 50, false}));
    EXPECT_TRUE(SlotSelected(p, slots[0]));
    EXPECT_FALSE(SlotSelected(p, slots[1]));
    EXPECT_EQ(SlotNumberText(slots[0]), L"1\n//\n2");
    EXPECT_EQ(SlotNumberText(slots[1]), L"3");
    // Without pairs the same half yields four slots.
    EXPECT_EQ(SlotsOf(p, half, false).size(), 4u); // send and return columns: always 50 px
    // negative channels read no flag and print their own numbers
    const auto negative = SlotsOf(p, InsertHalf{175, -2, -2, {}}, true);
    // From -2 the places hold channels -2 and -1, then channel 0, which is linked. So the last
    // slot is a pair and only three slots come out.
    ASSERT_EQ(negative.size(), 3u);
    EXPECT_EQ(negative[0], (InsertSlot{-2, -1, 50, 50, false}));
    EXPECT_TRUE(negative[2].pair);
}

TEST(InsertNamesTest, NameColours)
{
    InsertParameters p;
    p.linked = {1};
    p.inactive = {0, 0, 1};
    p.selectedChannel = 1;
    EXPECT_EQ(NameColourOf(p, 0), NameColour::Background); // linked with the selected channel
    EXPECT_EQ(NameColourOf(p, 1), NameColour::Background);
    // Channel 2's inactive flag is 1, so it is grey. Channel -1 reads no flag and stays white.
    EXPECT_EQ(NameColourOf(p, 2), NameColour::Grey);
    EXPECT_EQ(NameColourOf(p, 3), NameColour::White);
    EXPECT_EQ(NameColourOf(p, -1), NameColour::White);
    p.setupMode = 1;
    // In setup mode a selected name is white.
    EXPECT_EQ(NameColourOf(p, 1), NameColour::White);
    EXPECT_TRUE(IsSmallInsertConsole(L"Ky2k"));
    // The model match is case-sensitive.
    EXPECT_FALSE(IsSmallInsertConsole(L"ky2k"));
    EXPECT_FALSE(IsSmallInsertConsole(L""));
}

} // namespace
