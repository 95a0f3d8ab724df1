/*
 * Checks the pure parts of the effect slot without drawing anything: which ids the parameter table
 * accepts and with which kinds, how the unit text is read, the frame state arguments, the per-unit
 * lookups and both layouts at 100 by 82.
 */
#include "EffectSlot.h"

#include "qiro/screens/EffectUnitTitle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace qiro::effects;
using qiro::drawing::Box;

TEST(EffectSlot, ParameterTableStoresEachIdWithItsKind)
{
    EffectSlotParameters p;
    struct IntCase {
        std::int16_t id;
        const int* member;
    };
    // Each integer id, the first and last of every per-unit run among them, gets its own value
    // (100, 101, ...). A cell written to the wrong member would therefore show up as a mismatch.
    const IntCase ints[] = {
        {1, &p.border},       {2, &p.highlight},    {3, &p.compact},      {8, &p.globalOn},
        {11, &p.unitOn[0]},   {18, &p.unitOn[7]},   {29, &p.isolationA},  {30, &p.unitA[0]},
        {37, &p.unitA[7]},    {40, &p.isolationB},  {41, &p.unitB[0]},    {48, &p.unitB[7]},
    };
    int value = 100;
    for (const IntCase& c : ints) {
        EXPECT_TRUE(SetEffectSlotParameter(p, c.id, qiro::ValueCell(value))) << c.id;
        EXPECT_EQ(*c.member, value) << c.id;
        // A text cell sent to an integer id is refused and leaves the value set just before.
        EXPECT_FALSE(SetEffectSlotParameter(p, c.id, qiro::ValueCell(std::wstring(L"9")))) << c.id;
        EXPECT_EQ(*c.member, value) << c.id;
        ++value;
    }
    const std::wstring unit = L"4";
    EXPECT_TRUE(SetEffectSlotParameter(p, 7, qiro::ValueCell(unit)));
    EXPECT_EQ(p.unitText, unit);
    // The unit text id refuses an integer cell.
    EXPECT_FALSE(SetEffectSlotParameter(p, 7, qiro::ValueCell(5)));
    for (const std::int16_t id : {21, 24, 28}) {
        const std::wstring name = L"Type " + std::to_wstring(id);
        EXPECT_TRUE(SetEffectSlotParameter(p, id, qiro::ValueCell(name))) << id;
        // Id 21 maps to index 0, 24 to 3 and 28 to 7.
        EXPECT_EQ(p.typeNames[static_cast<std::size_t>(id - 21)], name);
        EXPECT_FALSE(SetEffectSlotParameter(p, id, qiro::ValueCell(1))) << id;
    }
    const std::vector<int> vector{1, 2};
    // A vector cell matches the kind of no id.
    EXPECT_FALSE(SetEffectSlotParameter(p, 1, qiro::ValueCell(vector)));
}

TEST(EffectSlot, GapsInTheTableAreRefused)
{
    EffectSlotParameters p;
    const std::wstring text = L"x";
    // The ids checked lie in the gaps between runs, just past the last id and at both ends of the
    // int16 range. None of them may change anything, with either kind of cell.
    for (const std::int16_t id : {-1, 0, 4, 5, 6, 9, 10, 19, 20, 38, 39, 49, 50, 100, 32767, -32768}) {
        EXPECT_FALSE(SetEffectSlotParameter(p, id, qiro::ValueCell(1))) << id;
        EXPECT_FALSE(SetEffectSlotParameter(p, id, qiro::ValueCell(text))) << id;
    }
    const EffectSlotParameters untouched;
    EXPECT_EQ(p.unitText, untouched.unitText);
    EXPECT_EQ(p.border, 0);
}

TEST(EffectSlot, UnitIndexFromItsText)
{
    struct Case {
        const wchar_t* text;
        long long unit;
    };
    // "0" gives -1, the same index as DynamicEQ. A sign is read, so "-5" gives -6. The int limits
    // stay exact because the subtraction is done in 64 bits: "-2147483648" gives -2147483649,
    // while one step past an int gives -2. Leading zeros do not count toward the size, so the
    // 23-digit "…3" still gives 2.
    const Case cases[] = {
        {L"3", 2},          {L"9", 8},           {L"1", 0},
        {L"DynamicEQ", -1}, {L"x DynamicEQ 2", -1},
        {L"0", -1},         // like "DynamicEQ"
        {L"abc", -2},       {L"", -2},           {L"-", -2},      {L" +", -2},
        {L" 7", 6},         {L"\t\n+8", 7},      {L"3x", 2},      {L"12 5", 11},
        {L"-5", -6},        {L"2147483647", 2147483646LL},
        {L"-2147483648", -2147483649LL},         // value - 1 in 64 bits
        {L"2147483648", -2},                     // beyond an int
        {L"-2147483649", -2},
        {L"99999999999999999999999", -2},
        {L"00000000000000000000003", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(UnitIndexOf(c.text), c.unit) << testing::PrintToString(std::wstring(c.text));
}

TEST(EffectSlot, FrameStateArgumentsFromTheSlotAndTheUnit)
{
    struct Case {
        int slotA;
        int slotB;
        int unitA;
        long long unit;
        std::optional<FrameStateArguments> expected;
    };
    // Slot A of -1 becomes 0xFFFFFFFF as unsigned. For index 8 the unit's value A is -1, which is
    // not 0, so the result is (1, B). A negative index gives none even when slot A is 5.
    const Case cases[] = {
        {3, 1, 0, 2, FrameStateArguments{3, 1}},   // the slot's A wins
        {-1, 0, 5, 2, FrameStateArguments{0xFFFFFFFFu, 0}},
        {0, 1, 2, 2, FrameStateArguments{1, 1}},   // the unit's a gives 1
        {0, 4, -3, 2, FrameStateArguments{1, 4}},
        {0, 2, 0, 2, FrameStateArguments{0, 2}},
        {0, 0, 7, 8, FrameStateArguments{1, 0}},   // unit 9: a = -1
        {0, 3, 7, 8, FrameStateArguments{1, 3}},
        {0, 0, 7, -1, std::nullopt},                // DynamicEQ: the frame keeps its state
        {5, 0, 7, -2, std::nullopt},
    };
    for (const Case& c : cases) {
        EffectSlotParameters p;
        p.isolationA = c.slotA;
        p.isolationB = c.slotB;
        p.unitA[2] = c.unitA;
        EXPECT_EQ(FrameStateFor(p, c.unit), c.expected) << c.slotA << " " << c.slotB << " " << c.unitA << " " << c.unit;
    }
}

TEST(EffectSlot, UnitValuesOutsideTheUnitsAreMinusOne)
{
    EffectSlotParameters p;
    p.unitA[7] = 4;
    p.unitB[7] = 6;
    EXPECT_EQ(UnitValueA(p, 7), 4);
    EXPECT_EQ(UnitValueB(p, 7), 6);
    // 2147483646 is the largest index UnitIndexOf can give, and it still falls outside the units.
    for (const long long unit : {8LL, 2147483646LL, -1LL}) {
        EXPECT_EQ(UnitValueA(p, unit), -1);
        EXPECT_EQ(UnitValueB(p, unit), -1);
    }
}

TEST(EffectSlot, OnNeedsTheUnitFlagAndTheGlobalFlag)
{
    struct Case {
        int unitOn;
        int globalOn;
        bool on;
    };
    // Any non-zero flag counts, -1 included.
    const Case cases[] = {{1, 1, true}, {2, -1, true}, {1, 0, false}, {0, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        EffectSlotParameters p;
        p.unitOn[2] = c.unitOn;
        p.globalOn = c.globalOn;
        EXPECT_EQ(UnitIsOn(p, 2), c.on) << c.unitOn << " " << c.globalOn;
        EXPECT_FALSE(UnitIsOn(p, 8));
    }
    EffectSlotParameters p;
    p.typeNames[2] = L"Hall";
    EXPECT_EQ(UnitTypeName(p, 2), L"Hall");
    EXPECT_EQ(UnitTypeName(p, 8), L"");
    EXPECT_EQ(qiro::screens::EffectUnitTitle(3), L"ULM 3");
    // The title is formatted from a 64-bit number, so a value past an int prints in full.
    EXPECT_EQ(qiro::screens::EffectUnitTitle(2147483648LL), L"ULM 2147483648");
}

TEST(EffectSlot, NormalAndCompactLayouts)
{
    // With w = 100 and h = 82, the inner area is (8, 4)-(92, 78). The highlight area is that grown
    // by 3, (5, 1)-(95, 81), and the outline box is that grown by 1. The type text is the type box
    // (11, 20)-(89, 75) less 4 left and right and 8 top and bottom.
    const EffectSlotLayout normal = LayOutEffectSlot(100, 82, false);
    EXPECT_EQ(normal.whole, (Box{0, 0, 100, 82}));
    EXPECT_EQ(normal.outline, (Box{4, 0, 96, 82}));
    EXPECT_EQ(normal.inner, (Box{8, 4, 92, 78}));
    EXPECT_EQ(normal.leftBar, (Box{0, 0, 5, 82}));
    EXPECT_EQ(normal.rightBar, (Box{95, 0, 100, 82}));
    EXPECT_EQ(normal.highlightArea, (Box{5, 1, 95, 81}));
    EXPECT_EQ(normal.highlightOutline, (Box{7, 3, 93, 79}));
    EXPECT_EQ(normal.title, (Box{11, 6, 89, 19}));
    EXPECT_EQ(normal.typeBox, (Box{11, 20, 89, 75}));
    EXPECT_EQ(normal.typeText, (Box{15, 28, 85, 67}));
    EXPECT_EQ(normal.iconX, 8);

    // Compact uses e = 1, so the highlight area's left edge is -2, outside the cell. The type text
    // is the box less 1 left and right and 3 top and bottom: (5, 23)-(88, 72).
    const EffectSlotLayout compact = LayOutEffectSlot(100, 82, true);
    EXPECT_EQ(compact.outline, (Box{0, 0, 96, 82}));
    EXPECT_EQ(compact.inner, (Box{1, 4, 92, 78}));
    EXPECT_EQ(compact.rightBar, (Box{95, 0, 100, 82}));
    EXPECT_EQ(compact.highlightArea, (Box{-2, 1, 95, 81}));
    EXPECT_EQ(compact.highlightOutline, (Box{0, 3, 93, 79}));
    EXPECT_EQ(compact.title, (Box{4, 6, 89, 19}));
    EXPECT_EQ(compact.typeBox, (Box{4, 20, 89, 75}));
    EXPECT_EQ(compact.typeText, (Box{5, 23, 88, 72}));
    EXPECT_EQ(compact.iconX, 0);
}

} // namespace
