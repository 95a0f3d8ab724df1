/*
 * Tests the pure layout functions behind the local IO status page without drawing anything. These
 * cover how SetLocalIoStatusParameter stores each id, the parameter defaults, the health column
 * that HealthRows builds, and the PageSlot lists for the first two slots, the DSP card row, the
 * slot row and the fixed top panel. Each function takes a LocalIoStatusParameters value (the rows
 * also take a page width) and returns boxes and flags, so the tests compare exact coordinates. Ids
 * 1-5 are checked through the shared slot-list rows, joined with the screen's own ids 6-20.
 */
#include "LocalIOStatusScreen.h"

#include "qiro_screens_testing/SlotListRows.h"
#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace qiro::screens;
using qiro::drawing::Box;

// The page's width in the demo: every slot of these rows lies left of it.
constexpr int kPageWidth = 800;

// Written from the page's parameter table: ids 1-5 are the slot lists the stagebox page shares.
TEST(LocalIOStatusScreen, IdsReachTheirMembers)
{
    using P = LocalIoStatusParameters;
    // Each row gives an id, a value and the member it must land in. The distinct values (1007 for
    // id 7, and so on) make any mix-up between ids visible.
    const std::vector<qiro_testkit::IdRow<P>> own = {
        {6, std::vector<int>{1, -1}, &P::powerSupplies},
        {7, 1007, &P::vdSupply},
        {8, 1008, &P::vaSupply},
        {9, 1009, &P::connection},
        {10, L"MADI", &P::topCardType},
        {11, L"error", &P::topCardState},
        {12, 1012, &P::topPatchIn},
        {13, 1013, &P::topPatchOut},
        {14, 1014, &P::topPanelSize},
        {15, 1015, &P::fan},
        {16, std::vector<std::wstring>{L"DSP A", L"DSP B"}, &P::dspTypes},
        {17, std::vector<std::wstring>{L"ok", L"missing"}, &P::dspStates},
        {18, std::vector<int>{3, 4}, &P::dspRevisions},
        {19, L"Ky6", &P::model},
        {20, 1020, &P::hideFan},
    };
    // The shared slot-list rows are run against the slots member, so ids 1-5 reach p.slots rather
    // than a member of their own.
    const auto slots = qiro_testkit::RunRows<P>(qiro_screens_testing::SlotListRows(), 0,
                                                [](const P& p) -> const SlotLists& { return p.slots; });
    qiro_testkit::ExpectIdsReachTheirMembers(qiro_testkit::Joined(slots, own), SetLocalIoStatusParameter);
}

TEST(LocalIOStatusScreen, ParameterTableStoresEachIdOfItsKindOnly)
{
    LocalIoStatusParameters p;
    const std::vector<std::wstring> texts{L"MADI", L"AES"};
    const std::vector<int> ints{1, 2};
    const std::wstring text = L"Ky3k";
    const std::vector<int> stringIds{10, 11, 19};
    const std::vector<int> intIds{7, 8, 9, 12, 13, 14, 15, 20};
    const std::vector<int> intVectorIds{3, 4, 5, 6, 18};
    const std::vector<int> textVectorIds{1, 2, 16, 17};
    for (int id : stringIds) {
        // Each id takes its own kind and refuses another kind, and a refused cell must leave the
        // stored value alone.
        EXPECT_TRUE(SetLocalIoStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(text))) << id;
        EXPECT_FALSE(SetLocalIoStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(3))) << id;
    }
    for (int id : intIds) {
        EXPECT_TRUE(SetLocalIoStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(7))) << id;
        EXPECT_FALSE(SetLocalIoStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(text))) << id;
    }
    for (int id : intVectorIds) {
        EXPECT_TRUE(SetLocalIoStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(ints))) << id;
        EXPECT_FALSE(SetLocalIoStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(texts))) << id;
    }
    for (int id : textVectorIds) {
        EXPECT_TRUE(SetLocalIoStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(texts))) << id;
        EXPECT_FALSE(SetLocalIoStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(ints))) << id;
    }
    // 0, 21 and negative ids fall outside the table and are refused.
    for (int id : {0, 21, -1, 100}) {
        EXPECT_FALSE(SetLocalIoStatusParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(1))) << id;
    }
    EXPECT_EQ(p.model, text);
    EXPECT_EQ(p.topCardState, text);
    // hideFan is still 7: the text cell refused afterwards did not overwrite it.
    EXPECT_EQ(p.hideFan, 7);
    EXPECT_EQ(p.topPanelSize, 7);
    EXPECT_EQ(p.dspRevisions, ints);
    EXPECT_EQ(p.slots.cardStates, texts);
}

TEST(LocalIOStatusScreen, Defaults)
{
    const LocalIoStatusParameters p;
    // -1 means no state. The control test draws these as empty grey frames.
    EXPECT_EQ(p.vdSupply, -1);
    EXPECT_EQ(p.vaSupply, -1);
    EXPECT_EQ(p.connection, -1);
    EXPECT_EQ(p.fan, -1);
    EXPECT_EQ(p.hideFan, -1);
    EXPECT_EQ(p.topPanelSize, 1);
    EXPECT_EQ(p.topPatchIn, 0);
}

std::vector<std::wstring> Labels(const std::vector<HealthRow>& rows)
{
    std::vector<std::wstring> labels;
    for (const HealthRow& row : rows) labels.push_back(row.label);
    return labels;
}

TEST(LocalIOStatusScreen, HealthColumnOnlyWithTwoSupplies)
{
    LocalIoStatusParameters p;
    p.connection = 1;
    p.vdSupply = 1;
    p.vaSupply = 0;
    p.fan = 5;
    EXPECT_TRUE(HealthRows(p).empty());
    p.powerSupplies = {1};
    EXPECT_TRUE(HealthRows(p).empty());
    // Three supplies give no column either, so only exactly two supplies show it.
    p.powerSupplies = {1, 0, 1};
    EXPECT_TRUE(HealthRows(p).empty());
    p.powerSupplies = {1, 0};
    const std::vector<HealthRow> rows = HealthRows(p);
    // Rows are 30 px tall on a 33 px pitch starting at 21, and FAN is one pixel taller (186-217).
    // Each row carries its source state unchanged, for example fan 5.
    const std::vector<HealthRow> expected{
        {L"CONNECT", Box{621, 21, 680, 51}, 1}, {L"PSU 1", Box{621, 54, 680, 84}, 1},
        {L"PSU 2", Box{621, 87, 680, 117}, 0},  {L"VD", Box{621, 120, 680, 150}, 1},
        {L"VA", Box{621, 153, 680, 183}, 0},    {L"FAN", Box{621, 186, 680, 217}, 5},
    };
    EXPECT_EQ(rows, expected);
    // The label box covers the top 13 px of the row. The state box is 5 px in from each side and
    // runs from 15 px below the top to one pixel above the bottom.
    EXPECT_EQ(HealthLabelBox(rows[1].box), (Box{621, 54, 680, 67}));
    EXPECT_EQ(HealthStateBox(rows[1].box), (Box{626, 69, 675, 83}));
}

TEST(LocalIOStatusScreen, Ky3kSwapsTheSuppliesAndId20HidesTheFan)
{
    LocalIoStatusParameters p;
    p.powerSupplies = {1, 0};
    p.model = L"Ky3k";
    for (int paint = 0; paint < 2; ++paint) {
        const std::vector<HealthRow> rows = HealthRows(p);
        EXPECT_EQ(rows[1].state, 0) << paint;
        EXPECT_EQ(rows[2].state, 1) << paint;
    }
    // The swap happens only in the rows returned; the parameters are left as they were.
    EXPECT_EQ(p.powerSupplies, (std::vector<int>{1, 0})) << "nothing swapped in place";
    // Matching the model name is case-sensitive: "ky3k" does not swap.
    p.model = L"ky3k";
    EXPECT_EQ(HealthRows(p)[1].state, 1);
    p.hideFan = 1;
    EXPECT_EQ(Labels(HealthRows(p)), (std::vector<std::wstring>{L"CONNECT", L"PSU 1", L"PSU 2", L"VD", L"VA"}));
    // Only hideFan 1 hides FAN. The value 2 still gives all six rows.
    p.hideFan = 2;
    EXPECT_EQ(HealthRows(p).size(), 6u);
}

TEST(LocalIOStatusScreen, FirstTwoSlotsByPanelSize)
{
    struct Case {
        int size;
        PanelImage slot0;
        PanelImage slot1;
        int typeRight;
    };
    // Sizes of 1 or less (including 0, negatives and INT_MIN) give two single panels. Sizes 2-3
    // give a double panel on each slot. Sizes of 4 or more give one double panel over both slots,
    // with slot 1 left bare and slot 0's type box widened to 100.
    const Case cases[] = {
        {1, PanelImage::Panel, PanelImage::Panel, 50},
        {0, PanelImage::Panel, PanelImage::Panel, 50},
        {-5, PanelImage::Panel, PanelImage::Panel, 50},
        {INT_MIN, PanelImage::Panel, PanelImage::Panel, 50},
        {2, PanelImage::DoublePanel, PanelImage::DoublePanel, 50},
        {3, PanelImage::DoublePanel, PanelImage::DoublePanel, 50},
        {4, PanelImage::DoublePanel, PanelImage::None, 100},
        {5, PanelImage::DoublePanel, PanelImage::None, 100},
        {INT_MAX, PanelImage::DoublePanel, PanelImage::None, 100},
    };
    for (const Case& c : cases) {
        LocalIoStatusParameters p;
        p.topPanelSize = c.size;
        p.topCardType = L"MADI";
        p.topCardState = L"ok";
        p.topPatchIn = 1;
        p.topPatchOut = 0;
        const std::vector<PageSlot> slots = FirstTwoSlots(p);
        ASSERT_EQ(slots.size(), 2u);
        EXPECT_EQ(slots[0].image, c.slot0) << c.size;
        EXPECT_EQ(slots[1].image, c.slot1) << c.size;
        // The card box stays at one slot's width whatever the size. Only the image and the type
        // box change.
        EXPECT_EQ(slots[0].card, (Box{2, 21, 50, 95})) << c.size;
        EXPECT_EQ(slots[0].typeBox, (Box{2, 21, c.typeRight, 46})) << c.size;
        EXPECT_EQ(slots[0].statusArea, (Box{2, 21, 50, 95})) << c.size;
        EXPECT_TRUE(slots[0].hasStatus);
        // Status and the patch-in mark belong to slot 0 only.
        EXPECT_FALSE(slots[1].hasStatus);
        EXPECT_EQ(slots[0].number, (Box{2, 95, 50, 120}));
        EXPECT_EQ(slots[1].number, (Box{52, 95, 100, 120}));
        EXPECT_EQ(slots[0].label, L"1");
        EXPECT_EQ(slots[1].label, L"2");
        EXPECT_TRUE(slots[0].patchIn);
        EXPECT_FALSE(slots[1].patchIn);
    }
}

TEST(LocalIOStatusScreen, DspRowOfCardsOrTenEmptyPanels)
{
    LocalIoStatusParameters p;
    // With no DSP types there are ten empty panels, 50 px apart from x 102, numbered 3 to 12.
    const std::vector<PageSlot> empty = DspCardRow(p, kPageWidth);
    ASSERT_EQ(empty.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(empty[k].image, PanelImage::Panel);
        EXPECT_EQ(empty[k].card.left, 102 + 50 * k);
        EXPECT_EQ(empty[k].number, (Box{102 + 50 * k, 95, 150 + 50 * k, 120}));
        EXPECT_EQ(empty[k].label, std::to_wstring(k + 3));
        EXPECT_TRUE(empty[k].type.empty());
        EXPECT_FALSE(empty[k].hasStatus);
        EXPECT_FALSE(empty[k].patchIn || empty[k].patchOut);
    }
    p.dspTypes = {L"DSP A", L"", L"DSP C"};
    p.dspStates = {L"ok", L"missing"};
    p.dspRevisions = {7};
    const std::vector<PageSlot> cards = DspCardRow(p, kPageWidth);
    ASSERT_EQ(cards.size(), 3u);
    // w = (500 - 6) / 3 = 164
    EXPECT_EQ(cards[0].card, (Box{102, 21, 266, 95}));
    EXPECT_EQ(cards[2].card, (Box{434, 21, 598, 95}));
    EXPECT_EQ(cards[2].number, (Box{434, 95, 598, 120}));
    EXPECT_EQ(cards[2].label, L"5");
    EXPECT_EQ(cards[0].image, PanelImage::DspInfo);
    EXPECT_EQ(cards[0].revision, 7);
    // Missing revisions read as 0 and missing states as empty text.
    EXPECT_EQ(cards[2].revision, 0);
    EXPECT_EQ(cards[1].state, L"missing");
    EXPECT_EQ(cards[2].state, L"");
    EXPECT_EQ(RevisionText(cards[0].type, cards[0].revision), L"Rev.: 7");
    // An empty type gives no revision text. A negative revision is still shown.
    EXPECT_EQ(RevisionText(cards[1].type, 3), L"");
    EXPECT_EQ(RevisionText(L"X", -2), L"Rev.: -2");
}

TEST(LocalIOStatusScreen, SlotRowGeneralForm)
{
    LocalIoStatusParameters p;
    p.slots.cardTypes = {L"A1", L"B2", L"C3"};
    p.slots.cardStates = {L"ok", L"error", L"ok"};
    p.slots.cardWidths = {1, 2, 1};
    p.slots.patchIn = {1, 0, 0};
    p.slots.patchOut = {0, 0, 1};
    // Three slots share 600 px from x 2 on a 200 px pitch.
    const std::vector<PageSlot> slots = SlotRow(p, kPageWidth);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].image, PanelImage::Panel);
    EXPECT_EQ(slots[1].image, PanelImage::DoublePanel);
    EXPECT_EQ(slots[2].image, PanelImage::None) << "covered by the double card";
    EXPECT_FALSE(slots[2].hasStatus);
    // A width-2 card spans slots 1 and 2 (202-600) and covers slot 2. Its status area keeps a
    // single slot's width.
    EXPECT_EQ(slots[1].card, (Box{202, 121, 600, 195}));
    EXPECT_EQ(slots[1].typeBox, (Box{202, 121, 600, 146}));
    EXPECT_EQ(slots[1].statusArea, (Box{202, 121, 400, 195}));
    // The status cell is 3 px in from each side and runs from 175 to 190.
    EXPECT_EQ(StatusCellBox(slots[1].statusArea), (Box{205, 175, 397, 190}));
    const wchar_t* labels[] = {L"A", L"B", L"C"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(slots[i].hasNumber) << i;
        // Even the covered slot 2 keeps its own number cell. The labels here are A, B and C, from
        // the types A1, B2 and C3.
        EXPECT_EQ(slots[i].number, (Box{2 + 200 * i, 195, 200 + 200 * i, 220})) << i;
        EXPECT_EQ(slots[i].label, labels[i]);
    }
    EXPECT_TRUE(slots[0].patchIn);
    EXPECT_TRUE(slots[2].patchOut);
    EXPECT_FALSE(slots[1].patchIn || slots[1].patchOut);
}

TEST(LocalIOStatusScreen, SlotRowKy1FormBevelsOneNumberCellPerCard)
{
    LocalIoStatusParameters p;
    p.model = L"Ky1";
    p.slots.cardTypes = {L"A1", L"", L"C3", L"D4"};
    p.slots.cardWidths = {2, 1, 1, 1};
    const std::vector<PageSlot> slots = SlotRow(p, kPageWidth);
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_TRUE(slots[0].bevel);
    EXPECT_EQ(slots[0].image, PanelImage::None);
    // In the Ky1 form a wide card is bevelled instead of using an image, and its single number
    // cell spans the whole card.
    EXPECT_EQ(slots[0].card, (Box{2, 121, 300, 195}));
    EXPECT_EQ(slots[0].number, (Box{2, 195, 300, 220}));
    EXPECT_FALSE(slots[1].bevel || slots[1].hasNumber || slots[1].hasStatus) << "inside slot 0's card";
    EXPECT_TRUE(slots[2].bevel);
    // Four slots give a 150 px pitch, so slot 3 runs from 452 to 600.
    EXPECT_EQ(slots[3].number, (Box{452, 195, 600, 220}));
    // Missing and wrong widths: one slot each.
    p.slots.cardWidths = {0, -5};
    for (const PageSlot& slot : SlotRow(p, kPageWidth)) EXPECT_TRUE(slot.bevel && slot.hasNumber);
    // No card types give no slots at all.
    EXPECT_TRUE(SlotRow(LocalIoStatusParameters{}, kPageWidth).empty());
}

TEST(LocalIOStatusScreen, FixedTopPanelOfTheKy1)
{
    const std::vector<PageSlot> panels = FixedTopPanel();
    ASSERT_EQ(panels.size(), 4u);
    // The first fixed panel spans 2 to 400, and the fourth is one slot wide at 552-600.
    EXPECT_EQ(panels[0].card, (Box{2, 21, 400, 95}));
    EXPECT_EQ(panels[0].type, L"DSP");
    EXPECT_EQ(panels[1].type, L"ULM");
    EXPECT_EQ(panels[3].card, (Box{552, 21, 600, 95}));
    EXPECT_EQ(panels[3].number, (Box{552, 95, 600, 120}));
    for (const PageSlot& panel : panels) {
        EXPECT_TRUE(panel.bevel);
        EXPECT_EQ(panel.image, PanelImage::None);
        EXPECT_TRUE(panel.label.empty());
        EXPECT_FALSE(panel.hasStatus || panel.patchIn || panel.patchOut);
    }
}

} // namespace
