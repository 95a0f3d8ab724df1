/*
 * Tests the pure layout half of the stagebox status screen: the parameter setter, the selector
 * buttons per model and selection, the card area's visibility rule and the slots of the card row.
 * Nothing is drawn. Each test builds a StageboxStatusParameters, calls one function and compares
 * the boxes, flags, labels and looks it returns. The slot boxes come from the 800-px page width,
 * which leaves every slot of these short rows on the page.
 */
#include "StageboxStatusScreen.h"

#include "qiro_screens_testing/SlotListRows.h"
#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace qiro::screens;
using qiro::drawing::Box;

// The page's width in the demo: every slot of these rows lies left of it.
constexpr int kPageWidth = 800;

// Written from the page's parameter table: ids 1-5 are the slot lists the local I/O page shares.
TEST(StageboxStatusScreen, IdsReachTheirMembers)
{
    using P = StageboxStatusParameters;
    using qiro_testkit::ElementOf;
    // Each row gives an id, a value of its kind and the member that must receive it. Ids 16 to 21
    // fill stageboxStates[0] to [5] in turn.
    const std::vector<qiro_testkit::IdRow<P>> own = {
        {6, std::vector<int>{1, -1}, &P::powerSupplies},
        {7, 1007, &P::vdSupply},
        {8, 1008, &P::vaSupply},
        {9, 1009, &P::connection},
        {10, L"Text 10", &P::text10},
        {11, L"Text 11", &P::text11},
        {12, 1012, &P::value12},
        {13, 1013, &P::value13},
        {14, 1014, &P::value14},
        {15, 1015, &P::value15},
        {16, 1016, ElementOf(&P::stageboxStates, 0)},
        {17, 1017, ElementOf(&P::stageboxStates, 1)},
        {18, 1018, ElementOf(&P::stageboxStates, 2)},
        {19, 1019, ElementOf(&P::stageboxStates, 3)},
        {20, 1020, ElementOf(&P::stageboxStates, 4)},
        {21, 1021, ElementOf(&P::stageboxStates, 5)},
        {22, L"4", &P::selected},
        {23, L"Ky6", &P::model},
        {24, 1024, &P::hideCards},
    };
    // The shared slot-list rows (ids 1 to 5) are mapped onto p.slots and joined ahead of this
    // page's own rows.
    const auto slots = qiro_testkit::RunRows<P>(qiro_screens_testing::SlotListRows(), 0,
                                                [](const P& p) -> const SlotLists& { return p.slots; });
    qiro_testkit::ExpectIdsReachTheirMembers(qiro_testkit::Joined(slots, own), SetStageboxStatusParameter);
}

// A rejected set must leave the earlier value in place. The checks at the end rely on that: each
// int id was set to its own number and then offered a vector, so stageboxStates[a] must still read
// 16 + a.
TEST(StageboxStatusScreen, ParameterTableStoresEachIdOfItsKindOnly)
{
    StageboxStatusParameters p;
    const std::vector<std::wstring> texts{L"AD8", L"DA8"};
    const std::vector<int> ints{1, 2};
    const std::wstring text = L"5";
    for (int id : {10, 11, 22, 23}) {
        EXPECT_TRUE(SetStageboxStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(text))) << id;
        EXPECT_FALSE(SetStageboxStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(3))) << id;
    }
    for (int id : {7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 24}) {
        EXPECT_TRUE(SetStageboxStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(id))) << id;
        EXPECT_FALSE(SetStageboxStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(ints))) << id;
    }
    for (int id : {3, 4, 5, 6}) {
        EXPECT_TRUE(SetStageboxStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(ints))) << id;
        EXPECT_FALSE(SetStageboxStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(texts))) << id;
    }
    for (int id : {1, 2}) {
        EXPECT_TRUE(SetStageboxStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(texts))) << id;
        EXPECT_FALSE(SetStageboxStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(text))) << id;
    }
    // Ids outside 1 to 24, negative ones included, are rejected even with an int.
    for (int id : {0, 25, -16, 116}) {
        EXPECT_FALSE(SetStageboxStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(1))) << id;
    }
    for (int a = 0; a < 6; ++a) EXPECT_EQ(p.stageboxStates[a], 16 + a);
    EXPECT_EQ(p.hideCards, 24);
    EXPECT_EQ(p.selected, text);
    EXPECT_EQ(p.slots.cardWidths, ints);
}

// The button captions in order, such as {"R05", "R06"} for "Ky2k".
std::vector<std::wstring> Texts(const std::vector<SelectorButton>& buttons)
{
    std::vector<std::wstring> texts;
    for (const SelectorButton& button : buttons) texts.push_back(button.text);
    return texts;
}

TEST(StageboxStatusScreen, SelectorButtonsPerModel)
{
    struct Case {
        std::wstring model;
        std::vector<std::wstring> buttons;
    };
    // Only the exact names restrict the buttons. "ky1" in lower case and the empty model both get
    // all six.
    const Case cases[] = {
        {L"Ky1", {L"R05"}},
        {L"Ky2k", {L"R05", L"R06"}},
        {L"Ky3k", {L"R05", L"R06"}},
        {L"Ky6", {L"R01", L"R02", L"R03", L"R04", L"R05", L"R06"}},
        {L"ky1", {L"R01", L"R02", L"R03", L"R04", L"R05", L"R06"}},
        {L"", {L"R01", L"R02", L"R03", L"R04", L"R05", L"R06"}},
    };
    for (const Case& c : cases) {
        StageboxStatusParameters p;
        p.model = c.model;
        EXPECT_EQ(Texts(SelectorButtons(p)), c.buttons) << std::string(c.model.begin(), c.model.end());
    }
    StageboxStatusParameters p;
    p.model = L"Ky1";
    const SelectorButton only = SelectorButtons(p).front();
    // Ky1's only button keeps stagebox 5's place at x 425. Its caption is inset by 1 px at each
    // side and 2 px at the bottom, and its state box spans 430 to 470 at y 74 to 89.
    EXPECT_EQ(only.button, (Box{425, 21, 475, 70}));
    EXPECT_EQ(only.caption, (Box{426, 21, 474, 68}));
    EXPECT_EQ(only.stateBox, (Box{430, 74, 470, 89}));
}

TEST(StageboxStatusScreen, SelectionIsTheExactDecimalText)
{
    struct Case {
        std::wstring selected;
        int button; // -1: none
    };
    // Only "1" to "6" written without padding select a button. "05", " 5", "7" and "" select none.
    const Case cases[] = {{L"5", 4}, {L"05", -1}, {L"1", 0}, {L"6", 5}, {L"7", -1}, {L"", -1}, {L" 5", -1}};
    for (const Case& c : cases) {
        StageboxStatusParameters p;
        p.selected = c.selected;
        for (const SelectorButton& button : SelectorButtons(p)) {
            EXPECT_EQ(button.selected, button.index == c.button) << button.index;
        }
    }
}

TEST(StageboxStatusScreen, StateBoxesOfTheStageboxes)
{
    StageboxStatusParameters p;
    p.stageboxStates[0] = -1;
    p.stageboxStates[1] = 0;
    p.stageboxStates[2] = 1;
    p.connection = 0;
    const std::vector<SelectorButton> buttons = SelectorButtons(p);
    // State -1 has no look, so no state box is drawn.
    EXPECT_FALSE(buttons[0].state.has_value());
    EXPECT_EQ(buttons[1].state, (StatusBoxLook{true, Palette(L"Red"), Palette(L"Black"), L"fail"}));
    // An ok stagebox is framed grey while the connection state is 0, and framed green when it is
    // -1.
    EXPECT_EQ(buttons[2].state, (StatusBoxLook{false, Fixed(0x5E5E5E), Palette(L"White"), L"ok"}));
    p.connection = -1;
    EXPECT_EQ(SelectorButtons(p)[2].state, (StatusBoxLook{false, Palette(L"Green"), Palette(L"White"), L"ok"}));
}

TEST(StageboxStatusScreen, CardAreaHiddenOnlyWithoutConnectionAndId24)
{
    struct Case {
        int connection;
        int hide;
        bool shown;
    };
    // Any non-zero HideCards hides the area, even -3, but only with connection -1.
    const Case cases[] = {{-1, 1, false}, {-1, -3, false}, {-1, 0, true}, {0, 1, true}, {1, 1, true}, {0, 0, true}};
    for (const Case& c : cases) {
        StageboxStatusParameters p;
        p.connection = c.connection;
        p.hideCards = c.hide;
        EXPECT_EQ(CardAreaShown(p), c.shown) << c.connection << " " << c.hide;
    }
}

TEST(StageboxStatusScreen, NoCardsTwelveBevelledSlotsAToL)
{
    StageboxStatusParameters p;
    const std::vector<StageboxSlot> slots = StageboxSlots(p, kPageWidth);
    ASSERT_EQ(slots.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        EXPECT_TRUE(slots[k].bevel);
        EXPECT_FALSE(slots[k].hasCard);
        // The default parameters give the bevelled layout: cards from y 96 to 195 and letter cells
        // from 195 to 220, 50 px apart from x 2.
        EXPECT_EQ(slots[k].card, (Box{50 * k + 2, 96, 50 * k + 50, 195}));
        EXPECT_EQ(slots[k].letter, (Box{50 * k + 2, 195, 50 * k + 50, 220}));
        EXPECT_EQ(slots[k].label, std::wstring(1, static_cast<wchar_t>(L'A' + k)));
    }
    EXPECT_EQ(slots[11].label, L"L");
}

TEST(StageboxStatusScreen, CardsOfTheSelectedStagebox)
{
    StageboxStatusParameters p;
    p.slots.cardTypes = {L"AD8", L"DA8", L"", L"AES"};
    p.slots.cardStates = {L"ok", L"fail", L"error", L"ok"};
    p.slots.cardWidths = {2, 1, 1, 1};
    p.connection = 1;
    // Four slots are 150 px apart with 148-px cards.
    const std::vector<StageboxSlot> slots = StageboxSlots(p, kPageWidth);
    ASSERT_EQ(slots.size(), 4u);
    // w = 148
    EXPECT_TRUE(slots[0].hasCard);
    EXPECT_TRUE(slots[0].doublePanel);
    // The double card runs from slot A's left (2) to 300, two px short of slot C at 302. Its
    // status box stays within slot A: x 2 + 3 = 5 to 2 + 148 - 3 = 147.
    EXPECT_EQ(slots[0].card, (Box{2, 96, 300, 195}));
    EXPECT_EQ(slots[0].statusBox, (Box{5, 175, 147, 190}));
    EXPECT_FALSE(slots[1].hasCard) << "covered by the double card";
    // Slot C's empty type text still gives it a card.
    EXPECT_TRUE(slots[2].hasCard);
    EXPECT_FALSE(slots[2].doublePanel);
    EXPECT_EQ(slots[2].status, (StatusBoxLook{true, Palette(L"Red"), Palette(L"Black"), L"error"}));
    EXPECT_EQ(slots[0].status, (StatusBoxLook{false, Fixed(0x54FD61), Palette(L"White"), L"ok"}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(slots[i].bevel);
        EXPECT_EQ(slots[i].letter, (Box{2 + 150 * i, 195, 150 + 150 * i, 220}));
        EXPECT_EQ(slots[i].label, std::wstring(1, static_cast<wchar_t>(L'A' + i)));
    }
    // A card that "fail"s is framed yellow with white text on this page.
    p.slots.cardWidths = {1, 1, 1, 1};
    EXPECT_EQ(StageboxSlots(p, kPageWidth)[1].status,
              (StatusBoxLook{false, Palette(L"Yellow"), Palette(L"White"), L"fail"}));
}

TEST(StageboxStatusScreen, MarksOnlyWhenBothMarkListsHoldEntries)
{
    StageboxStatusParameters p;
    p.slots.cardTypes = {L"AD8", L"DA8", L"X"};
    p.slots.patchIn = {1, 1, 1};
    // The patch-in list alone gives no mark, because the patch-out list (id 4) is empty.
    EXPECT_FALSE(StageboxSlots(p, kPageWidth)[0].patchIn) << "id 4 empty";
    p.slots.patchOut = {0, 1};
    const std::vector<StageboxSlot> slots = StageboxSlots(p, kPageWidth);
    EXPECT_TRUE(slots[0].patchIn);
    EXPECT_FALSE(slots[0].patchOut);
    EXPECT_TRUE(slots[1].patchOut);
    EXPECT_FALSE(slots[2].patchOut) << "shorter than the slots: no mark, no read past it";
    p.slots.cardTypes.clear();
    // Without cards, the twelve bevelled slots take marks too: entry 11 marks slot L, and the
    // one-entry out list marks only slot A.
    p.slots.patchIn = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    p.slots.patchOut = {1};
    const std::vector<StageboxSlot> empty = StageboxSlots(p, kPageWidth);
    EXPECT_TRUE(empty[11].patchIn);
    EXPECT_TRUE(empty[0].patchOut);
    EXPECT_FALSE(empty[5].patchOut);
}

TEST(StageboxStatusScreen, CardWidthsOutOfRange)
{
    StageboxStatusParameters p;
    p.slots.cardTypes = {L"A", L"B", L"C"};
    // A width of 0 gives a single card and INT_MAX a double one that covers slot C, with a card
    // box that still runs left to right.
    p.slots.cardWidths = {0, INT_MAX};
    const std::vector<StageboxSlot> slots = StageboxSlots(p, kPageWidth);
    EXPECT_TRUE(slots[0].hasCard);
    EXPECT_FALSE(slots[0].doublePanel);
    EXPECT_TRUE(slots[1].hasCard);
    EXPECT_TRUE(slots[1].doublePanel);
    EXPECT_FALSE(slots[2].hasCard);
    EXPECT_GE(slots[1].card.right, slots[1].card.left);
}

} // namespace
