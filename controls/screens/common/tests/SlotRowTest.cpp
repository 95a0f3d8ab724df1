/*
 * Tests the slot row layout. SlotWidth shares 600 px, and card widths decide which slots start
 * cards and where each card ends. Out-of-range widths count as one slot up to the slot count. The
 * Ky1 form has a two-wide Ext slot at index 8. Layout stops at the first slot that paints right of
 * the shown edge, and the slot lists take ids 1 to 5 by kind.
 */
#include "qiro/screens/SlotRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

using namespace qiro::screens;

// The page's width in the demo: every slot of these rows lies left of it.
constexpr int kPageWidth = 800;

// One slot's expected place; the label is compared as a wide text.
struct Expected {
    int left;
    int right;
    bool startsCard;
    int cardRight; // only checked for card starts
    const wchar_t* label;
};

// Checks that each place's index is its position, and cardRight only where a card starts.
void ExpectRow(const std::vector<SlotPlace>& places, const std::vector<Expected>& expected, const char* what)
{
    ASSERT_EQ(places.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(places[i].index, static_cast<int>(i)) << what;
        EXPECT_EQ(places[i].left, expected[i].left) << what << " slot " << i;
        EXPECT_EQ(places[i].right, expected[i].right) << what << " slot " << i;
        EXPECT_EQ(places[i].startsCard, expected[i].startsCard) << what << " slot " << i;
        if (expected[i].startsCard) {
            EXPECT_EQ(places[i].cardRight, expected[i].cardRight) << what << " slot " << i;
        }
        EXPECT_EQ(places[i].label, expected[i].label) << what << " slot " << i;
    }
}

TEST(SlotRow, SlotWidthSharesSixHundredPixels)
{
    EXPECT_EQ(SlotWidth(4), 148);
    EXPECT_EQ(SlotWidth(3), 198);
    EXPECT_EQ(SlotWidth(10), 58);
    EXPECT_EQ(SlotWidth(12), 48);
    EXPECT_EQ(SlotWidth(1), 598);
    EXPECT_EQ(SlotWidth(0), 0);
    EXPECT_EQ(SlotWidth(-3), 0);
    // 1000 slots leave less than no room: (600 - 2000) / 1000 truncates to -1, and INT_MAX slots
    // do the same.
    EXPECT_EQ(SlotWidth(1000), -1);
    EXPECT_EQ(SlotWidth(INT_MAX), -1);
}

TEST(SlotRow, Ky1FormDoubleCardFirst)
{
    // w = 148: the double card of slot 0 ends at 2 w + 4 from the row's start (2 + 148 + 150).
    ExpectRow(LayOutSlotRow(4, {2, 1, 1, 1}, SlotRowForm::Ky1, kPageWidth),
              {{2, 150, true, 300, L"A"}, {152, 300, false, 0, L"B"}, {302, 450, true, 450, L"C"},
               {452, 600, true, 600, L"D"}},
              "Ky1 [2, 1, 1, 1]");
}

TEST(SlotRow, Ky1FormTenSlotsHasTheTwoWideExtSlot)
{
    const std::vector<SlotPlace> places = LayOutSlotRow(10, std::vector<int>(10, 1), SlotRowForm::Ky1, kPageWidth);
    ASSERT_EQ(places.size(), 10u);
    // w = 58; slot 8 at 2 + 8 * 60 = 482, two slots wide: 482 + 58 + 60.
    EXPECT_EQ(places[8].label, L"Ext");
    EXPECT_TRUE(places[8].startsCard);
    EXPECT_EQ(places[8].cardSlots, 2);
    EXPECT_EQ(places[8].left, 482);
    EXPECT_EQ(places[8].cardRight, 600);
    EXPECT_FALSE(places[9].startsCard);
    EXPECT_EQ(places[9].label, L"J");
    // The Ext slot is two wide whatever its width says; the general form has no Ext slot.
    EXPECT_EQ(LayOutSlotRow(10, {1, 1, 1, 1, 1, 1, 1, 1, 5, 1}, SlotRowForm::Ky1, kPageWidth)[8].cardSlots, 2);
    const std::vector<SlotPlace> general =
        LayOutSlotRow(10, std::vector<int>(10, 1), SlotRowForm::General, kPageWidth);
    EXPECT_EQ(general[8].label, L"I");
    EXPECT_TRUE(general[9].startsCard);
}

TEST(SlotRow, GeneralFormDoubleCardCoversTheNextSlot)
{
    // Slot B's card spans B and C: 202 + 198 + 200 = 600, so C starts no card.
    ExpectRow(LayOutSlotRow(3, {1, 2, 1}, SlotRowForm::General, kPageWidth),
              {{2, 200, true, 200, L"A"}, {202, 400, true, 600, L"B"}, {402, 600, false, 0, L"C"}},
              "general [1, 2, 1]");
}

TEST(SlotRow, CardWidthsMissingZeroNegativeOrHugeCountAsOneUpToTheSlots)
{
    struct Case {
        std::vector<int> widths;
        std::vector<int> slots; // the cardSlots of each card start, left to right
        const char* what;
    };
    // INT_MAX is cut to the four slots, making one card of the whole row. In the last case, slot
    // 1's INT_MIN counts as 1 and slot 2's 3 stays 3, so slot 3 is covered and starts nothing.
    const Case cases[] = {
        {{}, {1, 1, 1, 1}, "missing"},
        {{1, 1}, {1, 1, 1, 1}, "short list"},
        {{0, 0, 0, 0}, {1, 1, 1, 1}, "0"},
        {{-5, 1, -5, 1}, {1, 1, 1, 1}, "-5"},
        {{INT_MAX, 1, 1, 1}, {4}, "INT_MAX"},
        {{1, INT_MIN, 3, 1}, {1, 1, 3}, "INT_MIN and 3"},
    };
    for (const Case& c : cases) {
        std::vector<int> starts;
        for (const SlotPlace& place : LayOutSlotRow(4, c.widths, SlotRowForm::General, kPageWidth)) {
            if (!place.startsCard) continue;
            starts.push_back(place.cardSlots);
            // A card never ends left of its first slot's own right edge.
            EXPECT_GE(place.cardRight, place.right) << c.what;
        }
        EXPECT_EQ(starts, c.slots) << c.what;
    }
    // A card of INT_MAX slots ends where the row's last slot ends, not past an int.
    EXPECT_EQ(LayOutSlotRow(4, {INT_MAX}, SlotRowForm::Ky1, kPageWidth)[0].cardRight, 600);
}

TEST(SlotRow, NoSlotsNoPlacesAndManySlotsStayInOrder)
{
    EXPECT_TRUE(LayOutSlotRow(0, {2}, SlotRowForm::General, kPageWidth).empty());
    EXPECT_TRUE(LayOutSlotRow(-1, {}, SlotRowForm::Ky1, kPageWidth).empty());
    // 5000 slots make the width -1, so slot i starts at 2 + i and ends one pixel left of its
    // start; INT_MAX as the edge keeps every slot.
    const std::vector<SlotPlace> many = LayOutSlotRow(5000, {}, SlotRowForm::General, INT_MAX);
    ASSERT_EQ(many.size(), 5000u);
    EXPECT_EQ(many.back().left, 2 + 4999);
    EXPECT_EQ(many.back().right, 2 + 4999 - 1);
}

TEST(SlotRow, OnlyTheSlotsThatCanPaintLeftOfTheControlsRightEdge)
{
    const struct {
        int slotCount;
        long long rowLeft;
        int slotWidth;
        int shownRight;
        int firstUnseen;
    } cases[] = {
        {3, 2, 198, 800, 3},           // every slot seen
        {3, 2, 198, 300, 2},           // slot 2 at 402 paints from 394 on
        {3, 2, 198, 195, 2},           // slot 1 at 202 paints from 194 on
        {3, 2, 198, 194, 1},
        {5000, 2, -1, 700, 706},       // slot 705 at 707 paints from 699, slot 706 from 700
        {100000, 102, -1, 800, 706},   // the DSP row from x 102
        {10, 2, 58, -20, 0},
        {0, 2, 0, 800, 0},
        {INT_MAX, 2, -1, INT_MAX, INT_MAX},
    };
    // Each case is passed straight to FirstUnseenSlot, with the row's left given explicitly.
    for (const auto& c : cases) {
        EXPECT_EQ(FirstUnseenSlot(c.slotCount, c.rowLeft, c.slotWidth, c.shownRight), c.firstUnseen)
            << c.slotCount << " slots of " << c.slotWidth << " from " << c.rowLeft << " shown to " << c.shownRight;
    }
    // The places stop at that slot and are the first places of the whole row.
    const std::vector<SlotPlace> all = LayOutSlotRow(5000, {2, 1, 3}, SlotRowForm::General, INT_MAX);
    const std::vector<SlotPlace> seen = LayOutSlotRow(5000, {2, 1, 3}, SlotRowForm::General, 700);
    ASSERT_EQ(seen.size(), 706u);
    // Cutting at the edge gives exactly the first 706 places of the full row, and the last kept
    // slot still starts painting left of 700.
    EXPECT_TRUE(std::equal(seen.begin(), seen.end(), all.begin()));
    EXPECT_LT(seen.back().left - kSlotReachLeft, 700);
}

TEST(SlotRow, SlotListsTakeIdsOneToFiveOfTheirKind)
{
    SlotLists lists;
    const std::vector<std::wstring> texts{L"MADI", L"AES"};
    const std::vector<int> ints{1, 2};
    // Ids 1 and 2 take text lists and ids 3 to 5 take int lists.
    EXPECT_TRUE(SetSlotListParameter(lists, 1, qiro::ValueCell(texts)));
    EXPECT_TRUE(SetSlotListParameter(lists, 2, qiro::ValueCell(texts)));
    for (std::int16_t id = 3; id <= 5; ++id) EXPECT_TRUE(SetSlotListParameter(lists, id, qiro::ValueCell(ints)));
    // A list of the wrong kind or an unknown id returns false and leaves the list as it was, as
    // the checks below show.
    EXPECT_FALSE(SetSlotListParameter(lists, 1, qiro::ValueCell(ints)));
    EXPECT_FALSE(SetSlotListParameter(lists, 5, qiro::ValueCell(texts)));
    EXPECT_FALSE(SetSlotListParameter(lists, 0, qiro::ValueCell(texts)));
    EXPECT_FALSE(SetSlotListParameter(lists, 6, qiro::ValueCell(ints)));
    EXPECT_EQ(lists.cardTypes, texts);
    EXPECT_EQ(lists.cardStates, texts);
    EXPECT_EQ(lists.patchIn, ints);
    EXPECT_EQ(lists.cardWidths, ints);
}

} // namespace
