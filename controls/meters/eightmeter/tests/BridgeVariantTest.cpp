// The bridges' variant tables and parameter table: what differs between the eight-meter bridge
// and the mix meter, checked against the layouts written out by hand.

#include "BridgeParameters.h"
#include "BridgeVariant.h"

#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qiro::meters::bridge;
using qiro::meters::Box;

// Mirrors the overload cell DrawMeterBar builds from the layout's base and its two offsets.
Box OverloadCell(const BridgeLayout& layout, int x, int width)
{
    return Box{x, layout.barBase - layout.overloadTop, x + width, layout.barBase - layout.overloadBottom};
}

TEST(BridgeVariant, OverloadCellsOfEachLayout)
{
    // The eight-meter variant has one layout in both slots, so index 1 here and index 0 give the
    // same table.
    const BridgeLayout& eight = LayoutOf(EightMeterVariant(), 1);
    const BridgeLayout& mixFull = LayoutOf(MixMeterVariant(), 1);
    const BridgeLayout& mixCompact = LayoutOf(MixMeterVariant(), 0);
    // 74 - 63 = 11 and 74 - 59 = 15.
    EXPECT_EQ(OverloadCell(eight, 13, 9), (Box{13, 11, 22, 15}));
    // Slot 7 sits at 13 + 15 * 7 = 118; a narrow bar is 4 wide.
    EXPECT_EQ(OverloadCell(eight, 118, 4), (Box{118, 11, 122, 15}));
    // MixLayout with pitch 3 gives 74 - (19 * 3 + 5) = 12 and 74 - (19 * 3 + 1) = 16.
    EXPECT_EQ(OverloadCell(mixFull, 13, 9), (Box{13, 12, 22, 16}));
    // Pitch 2 and base 50 give 50 - 43 = 7 and 50 - 39 = 11.
    EXPECT_EQ(OverloadCell(mixCompact, 13, 9), (Box{13, 7, 22, 11}));
    EXPECT_EQ(OverloadCell(mixCompact, 118, 4), (Box{118, 7, 122, 11}));
}

TEST(BridgeVariant, LayoutRowsAndTexts)
{
    // Only the eight-meter layout moves OVL to x 130; both full layouts keep kFull's rows except
    // the bus box, 117 against 111.
    struct Case {
        const char* what;
        const BridgeLayout& layout;
        int pitch, base, gainReduction, busBox;
        Box firstLine, label;
        int zeroY, twentyY, ovlX, ovlY;
    } const cases[] = {
        {"eight meters", LayoutOf(EightMeterVariant(), 1), 3, 74, 84, 117, {9, 36, 131, 38}, {12, 130, 130, 144}, 32,
         105, 130, 9},
        {"eight meters before Initialise", LayoutOf(EightMeterVariant(), 0), 3, 74, 84, 117, {9, 36, 131, 38},
         {12, 130, 130, 144}, 32, 105, 130, 9},
        {"mix full", LayoutOf(MixMeterVariant(), 1), 3, 74, 84, 111, {9, 36, 131, 38}, {12, 130, 130, 144}, 32, 105,
         134, 9},
        {"mix compact", LayoutOf(MixMeterVariant(), 0), 2, 50, 54, 72, {9, 24, 131, 26}, {12, 81, 130, 95}, 19, 64,
         134, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.layout.bar.pitch, c.pitch);
        EXPECT_EQ(c.layout.barBase, c.base);
        EXPECT_EQ(c.layout.gainReductionTop, c.gainReduction);
        EXPECT_EQ(c.layout.busBoxTop, c.busBox);
        EXPECT_EQ(c.layout.fieldDarkLines[0], c.firstLine);
        EXPECT_EQ(c.layout.label, c.label);
        EXPECT_EQ(std::wstring(c.layout.scale[0].text), L"0");
        EXPECT_EQ(c.layout.scale[0].y, c.zeroY);
        EXPECT_EQ(std::wstring(c.layout.scale[3].text), L"20");
        EXPECT_EQ(c.layout.scale[3].y, c.twentyY);
        EXPECT_EQ(c.layout.overload.x, c.ovlX);
        EXPECT_EQ(c.layout.overload.y, c.ovlY);
        EXPECT_EQ(c.layout.six.y, 92) << "the \"6\" stays at row 92 in both layouts";
    }
}

TEST(BridgeVariant, LayoutChosenFromTheLayoutIdOnlyByTheMixMeter)
{
    EXPECT_EQ(ChooseLayout(MixMeterVariant(), 0), 0);
    EXPECT_EQ(ChooseLayout(MixMeterVariant(), 1), 1);
    // Any nonzero value, -7 included, picks the full layout.
    EXPECT_EQ(ChooseLayout(MixMeterVariant(), -7), 1);
    // Without a layout id, the eight-meter bridge always gets 1.
    EXPECT_EQ(ChooseLayout(EightMeterVariant(), 0), 1);
}

TEST(BridgeVariant, FramesOfTheTwoVariants)
{
    // Zero insets put the eight-meter border on the whole field, and the inner fill starts one
    // pixel in.
    EXPECT_EQ(Inset(EightMeterVariant().borderInsets, 150, 150), (Box{0, 0, 150, 150}));
    EXPECT_EQ(Inset(EightMeterVariant().innerInsets, 150, 150), (Box{1, 1, 149, 149}));
    // Insets (1, 1, 0, 5) give (1, 1, 150 - 0, 100 - 5); the inner insets (2, 2, 1, 6) give (2, 2,
    // 149, 94).
    EXPECT_EQ(Inset(MixMeterVariant().borderInsets, 150, 100), (Box{1, 1, 150, 95}));
    EXPECT_EQ(Inset(MixMeterVariant().innerInsets, 150, 100), (Box{2, 2, 149, 94}));
}

TEST(BridgeParameters, StereoAndWideBoxTestsAsTheTablesState)
{
    // Only (2, 1) shows stereo; every type but 1 with stereo display 0 gets the extra 15 px, type
    // 0 included, although DrawBusTypeBox draws nothing for it.
    struct Case {
        int channelType, stereoDisplay;
        bool stereo;
        int extra;
    } const cases[] = {
        {0, 0, false, 15}, {0, 1, false, 0}, {1, 0, false, 0}, {1, 1, false, 0},  {2, 0, false, 15},
        {2, 1, true, 0},   {2, 2, false, 0}, {3, 0, false, 15}, {2, -1, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShowsStereo(c.channelType, c.stereoDisplay), c.stereo) << c.channelType << " " << c.stereoDisplay;
        EXPECT_EQ(BusBoxExtraWidth(c.channelType, c.stereoDisplay), c.extra) << c.channelType << " " << c.stereoDisplay;
    }
    // 73 + 9 + 15 = 97 and 117 + 8 = 125.
    EXPECT_EQ(BusBox(73, 117, 15), (Box{73, 117, 97, 125}));
    EXPECT_EQ(BusBox(13, 72, 0), (Box{13, 72, 22, 80}));
}

TEST(BridgeParameters, IdsOfEachVariant)
{
    // The first and last id of each group.
    const std::vector<int> groupIds = {10, 17, 20, 27, 30, 37, 40, 47, 50, 57, 60, 67, 70, 77, 80, 87, 90, 97, 100, 107,
                                       110, 117};
    // Both variants refuse these: 0, 5, 6 and 9 have no case; 18, 19, 28, 29, 58, 108 and 109 end
    // in 8 or 9; 118 and above lie past the last group; negatives fall below 10. Ids 3 and 4 are
    // tested apart.
    const std::vector<int> refused = {0, 5, 6, 9, 18, 19, 28, 29, 58, 108, 109, 118, 120, 1000, -1, -10};
    for (const BridgeVariant* variant : {&EightMeterVariant(), &MixMeterVariant()}) {
        BridgeParameters p;
        for (int id : groupIds) {
            // Each id stores itself, so the next check shows it reached groups[id / 10][id % 10].
            EXPECT_TRUE(SetBridgeParameter(p, *variant, static_cast<std::int16_t>(id), qiro::ValueCell(id))) << id;
            EXPECT_EQ(p.groups[static_cast<size_t>(id / 10)][static_cast<size_t>(id % 10)], id);
        }
        for (int id : refused) {
            EXPECT_FALSE(SetBridgeParameter(p, *variant, static_cast<std::int16_t>(id), qiro::ValueCell(1))) << id;
        }
        EXPECT_TRUE(SetBridgeParameter(p, *variant, 1, qiro::ValueCell(1)));
        EXPECT_TRUE(p.selected);
        // 2 is an int but not 1, so selected goes back to false.
        EXPECT_TRUE(SetBridgeParameter(p, *variant, 1, qiro::ValueCell(2)));
        EXPECT_FALSE(p.selected) << "selected is value == 1";
        const std::wstring label = L"AUX 1-8";
        EXPECT_TRUE(SetBridgeParameter(p, *variant, 2, qiro::ValueCell(label)));
        EXPECT_EQ(p.label, label);
        EXPECT_FALSE(SetBridgeParameter(p, *variant, 2, qiro::ValueCell(5))) << "the label is a string";
        EXPECT_FALSE(SetBridgeParameter(p, *variant, 10, qiro::ValueCell(label))) << "a level is an int";
        // Both variants take id 3.
        EXPECT_TRUE(SetBridgeParameter(p, *variant, 3, qiro::ValueCell(1)));
    }
    BridgeParameters p;
    // The eight-meter bridge refuses id 4, so option4 is set only through the mix meter; the
    // eight-meter reading of the same parameters is option3, still 0.
    EXPECT_FALSE(SetBridgeParameter(p, EightMeterVariant(), 4, qiro::ValueCell(1)));
    EXPECT_TRUE(SetBridgeParameter(p, MixMeterVariant(), 4, qiro::ValueCell(1)));
    EXPECT_EQ(p.StereoDisplay(MixMeterVariant()), 1);
    EXPECT_EQ(p.StereoDisplay(EightMeterVariant()), 0);
}

} // namespace

namespace {

using Row = qiro_testkit::IdRow<BridgeParameters>;

// Ids first to first + 7 reach slots 0-7 of a group; an id is set to 1000 + id.
void AddGroupRows(std::vector<Row>& rows, int first, Group group)
{
    // The getter reads the id's group and slot through BridgeParameters::Value.
    for (int slot = 0; slot < kSlots; ++slot) {
        rows.push_back({first + slot, 1000 + first + slot,
                        [group, slot](const BridgeParameters& p) -> qiro_testkit::IdValue { return p.Value(group, slot); }});
    }
}

// The run both bridges share, written once from their parameter tables: ids 1, 2, 10-27 and
// 50-117.
std::vector<Row> SharedRunRows()
{
    // Selected is read back as 1 or 0, and the label row stores a string.
    std::vector<Row> rows = {
        {1, 1, [](const BridgeParameters& p) -> qiro_testkit::IdValue { return p.selected ? 1 : 0; }},
        {2, L"AUX 1-8", &BridgeParameters::label},
    };
    AddGroupRows(rows, 10, kLeftLevel);
    AddGroupRows(rows, 20, kRightLevel);
    // Groups 3 and 4 (ids 30-47) are left out here and added by each variant's block below.
    AddGroupRows(rows, 50, kBusKind);
    AddGroupRows(rows, 60, kStored6);
    AddGroupRows(rows, 70, kChannelType);
    AddGroupRows(rows, 80, kLeftOverload);
    AddGroupRows(rows, 90, kRightOverload);
    AddGroupRows(rows, 100, kLeftGainReduction);
    AddGroupRows(rows, 110, kRightGainReduction);
    return rows;
}

TEST(BridgeParameters, IdsReachTheirMembers)
{
    // The eight-meter bridge: id 3 is its stereo display, ids 30-47 are stored only.
    {
        SCOPED_TRACE("eight-meter bridge");
        std::vector<Row> rows = SharedRunRows();
        // For the eight-meter bridge, StereoDisplay reads option3, so id 3 reaches it.
        rows.push_back({3, 1003, [](const BridgeParameters& p) -> qiro_testkit::IdValue {
                            return p.StereoDisplay(EightMeterVariant());
                        }});
        AddGroupRows(rows, 30, kLeftPeak);
        AddGroupRows(rows, 40, kRightPeak);
        qiro_testkit::ExpectIdsReachTheirMembers(rows, [](BridgeParameters& p, std::int16_t id, const qiro::ValueCell& cell) {
            return SetBridgeParameter(p, EightMeterVariant(), id, cell);
        });
    }
    // The mix meter: id 3 is the layout Initialise reads, id 4 the stereo display, ids 30-47
    // the held peaks.
    {
        SCOPED_TRACE("mix meter");
        std::vector<Row> rows = SharedRunRows();
        // For the mix meter, id 3 reaches option3 directly, and id 4 reaches option4 through
        // StereoDisplay.
        rows.push_back({3, 1003, &BridgeParameters::option3});
        rows.push_back({4, 1004, [](const BridgeParameters& p) -> qiro_testkit::IdValue {
                            return p.StereoDisplay(MixMeterVariant());
                        }});
        // The mix meter's held peaks are stored in the same groups as the eight-meter bridge's
        // stored-only ids.
        AddGroupRows(rows, 30, kLeftPeak);
        AddGroupRows(rows, 40, kRightPeak);
        qiro_testkit::ExpectIdsReachTheirMembers(rows, [](BridgeParameters& p, std::int16_t id, const qiro::ValueCell& cell) {
            return SetBridgeParameter(p, MixMeterVariant(), id, cell);
        });
    }
}

} // namespace
