// The overviews' shared maths as tables: packed bus states, their summary, the four-state index,
// the FX unit at the start of a text and the AUX bus cell's image.

#include "qiro/meters/BusStates.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using qiro::meters::AuxCellImage;
using qiro::meters::AuxCellInput;
using qiro::meters::FourStateIndex;
using qiro::meters::LeadingFxUnit;
using qiro::meters::StateAggregate;
using qiro::meters::UnpackBusStates;

// Sixteen copies of a two-bit value packed into one int.
int PackAll(unsigned value)
{
    unsigned packed = 0;
    for (unsigned k = 0; k < 16; ++k) packed |= value << (2 * k);
    return static_cast<int>(packed);
}

TEST(BusStates, UnpackGivesBusZeroFirstAndTheTopBusFromTheSignBit)
{
    std::vector<int> expected(16, 0);
    expected[1] = 2;
    EXPECT_EQ(UnpackBusStates(8), expected);
    std::vector<int> top(16, 0);
    top[15] = 2;
    EXPECT_EQ(UnpackBusStates(INT_MIN), top);
    top[15] = 3;
    EXPECT_EQ(UnpackBusStates(static_cast<int>(0xC0000000u)), top);
    EXPECT_EQ(UnpackBusStates(-1), std::vector<int>(16, 3));
    EXPECT_EQ(UnpackBusStates(0), std::vector<int>(16, 0));
}

TEST(BusStates, AggregateOfPackedPanels)
{
    struct Case {
        int packed;
        int aggregate;
    };
    const Case cases[] = {
        {PackAll(2), 2}, {PackAll(0), 0}, {PackAll(3), 1}, {PackAll(1), 1},
        {8, 1},               // one bus 2, the rest 0
        {INT_MIN, 1},         // only the top bus set
        {PackAll(2) & ~3, 1}, // fifteen 2s and one 0
    };
    for (const Case& c : cases) EXPECT_EQ(StateAggregate(UnpackBusStates(c.packed)), c.aggregate) << c.packed;
}

TEST(BusStates, AggregateOfShortLists)
{
    EXPECT_EQ(StateAggregate({}), 2);
    EXPECT_EQ(StateAggregate({2, 2, 2, 2}), 2);
    EXPECT_EQ(StateAggregate({0, 0, 0, 0}), 0);
    EXPECT_EQ(StateAggregate({0, 2, 0, 0}), 1);
    EXPECT_EQ(StateAggregate({-1}), 1);
    EXPECT_EQ(StateAggregate({7, 7}), 1);
}

TEST(BusStates, FourStateIndex)
{
    EXPECT_EQ(FourStateIndex(false, true), 0);
    EXPECT_EQ(FourStateIndex(false, false), 1);
    EXPECT_EQ(FourStateIndex(true, true), 2);
    EXPECT_EQ(FourStateIndex(true, false), 3);
}

TEST(BusStates, LeadingFxUnit)
{
    struct Case {
        std::wstring text;
        int unit; // 0: none
    };
    const Case cases[] = {
        {L"3", 3}, {L"3 FX", 3}, {L"1", 1}, {L"8abc", 8}, {L"12", 0}, {L"0", 0}, {L"9", 0}, {L"", 0},
        {L"-1", 0}, {L" 3", 0}, {L"FX 3", 0}, {L"03", 3}, {L"99999999999999999999999", 0},
        {L"00000000000000000000003", 3},
    };
    for (const Case& c : cases) {
        const auto unit = LeadingFxUnit(c.text);
        EXPECT_EQ(unit.value_or(0), c.unit) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(BusStates, AuxCellImageOverLevelOffsetAndLimits)
{
    std::array<int, 16> enables{};
    enables.fill(1);
    struct Case {
        int level, offsetValue, offsetMode, highest;
        int image;
    };
    const Case cases[] = {
        {10, 2, 0, 8, 8},    // 10 - 2 within 1..8
        {10, 20, 0, 8, 1},   // below 1 raised to 1
        {10, 0, 0, 8, 8},    // above the highest index lowered to it
        {10, 3, 1, 20, 7},   // mode 1: up to 3 the value itself
        {10, 4, 1, 20, 7},   // 3 - 4 / 12 = 3
        {10, 12, 1, 20, 8},  // 3 - 1 = 2
        {10, 24, 1, 20, 9},  // c = 1
        {10, 36, 1, 20, 10}, // c = 0
        {10, 48, 1, 20, 11}, // c = -1: the level rises
        {10, 2, 0, 0, 0},    // the default highest index 0 gives image 0
        {10, 2, 0, -5, -5},  // a highest index below 1 wins over the raise to 1
        {INT_MIN, INT_MAX, 0, 8, 1}, // no overflow: far below 1
        {INT_MAX, INT_MIN, 0, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AuxCellImage({c.level, c.offsetValue, c.offsetMode, c.highest}, enables, 4), c.image)
            << c.level << " " << c.offsetValue << " " << c.offsetMode << " " << c.highest;
    }
}

TEST(BusStates, AuxCellEnableOfTheBusOrItsPair)
{
    std::array<int, 16> enables{};
    enables[2] = 1;
    const AuxCellInput input{10, 2, 0, 20};
    // Outside offset mode bus 3 (k = 3) follows the enable of k = 2.
    EXPECT_EQ(AuxCellImage(input, enables, 3), 8);
    EXPECT_EQ(AuxCellImage(input, enables, 2), 8);
    EXPECT_EQ(AuxCellImage(input, enables, 1), 10);
    // In offset mode only the bus's own enable counts.
    const AuxCellInput mode1{10, 2, 1, 20};
    EXPECT_EQ(AuxCellImage(mode1, enables, 3), 10);
    EXPECT_EQ(AuxCellImage(mode1, enables, 2), 8);
    // Without an enable the level is drawn as it is, even past the highest index.
    EXPECT_EQ(AuxCellImage({30, 2, 0, 8}, std::array<int, 16>{}, 0), 30);
}

} // namespace
