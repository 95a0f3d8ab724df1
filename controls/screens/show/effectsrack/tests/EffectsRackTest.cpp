/*
 * Tests the pure helpers of the effects rack without any drawing. It covers the parameter table's
 * ids and value kinds, the clamp on the number of units, exact matching of the selected-unit text,
 * upper-casing of type names, the column layout and the routing side chosen for each routing text.
 * Each test is a table of inputs and expected values checked in a loop, with the id or text
 * streamed into the failure message.
 */
#include "EffectsRack.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using namespace qiro::effects;
using qiro::drawing::Box;

// Each text id is set first with a string, which must be stored, then with an int, which must be
// refused without touching the stored string. The int ids are checked the other way round.
TEST(EffectsRack, ParameterTableStoresEachIdWithItsKind)
{
    EffectsRackParameters p;
    struct TextCase {
        std::int16_t id;
        const std::wstring* member;
    };
    // Ids come in blocks of eight, one per unit, so the first and last id of each block pin both
    // ends of its range. For example, ids 2 and 9 are type names 0 and 7.
    const TextCase texts[] = {
        {1, &p.selectedUnit},          {2, &p.typeNames[0]},          {9, &p.typeNames[7]},
        {20, &p.lowerLeftTexts[0]},    {27, &p.lowerLeftTexts[7]},    {30, &p.lowerRightTexts[0]},
        {37, &p.lowerRightTexts[7]},   {40, &p.lowerLeftRouting[0]},  {47, &p.lowerLeftRouting[7]},
        {50, &p.lowerRightRouting[0]}, {57, &p.lowerRightRouting[7]}, {60, &p.upperLeftTexts[0]},
        {67, &p.upperLeftTexts[7]},    {70, &p.upperRightTexts[0]},   {77, &p.upperRightTexts[7]},
        {80, &p.upperLeftRouting[0]},  {87, &p.upperLeftRouting[7]},  {90, &p.upperRightRouting[0]},
        {97, &p.upperRightRouting[7]},
    };
    for (const TextCase& c : texts) {
        const std::wstring value = L"text " + std::to_wstring(c.id);
        EXPECT_TRUE(SetEffectsRackParameter(p, c.id, qiro::ValueCell(value))) << c.id;
        EXPECT_EQ(*c.member, value) << c.id;
        EXPECT_FALSE(SetEffectsRackParameter(p, c.id, qiro::ValueCell(3))) << c.id;
        EXPECT_EQ(*c.member, value) << c.id;
    }
    struct IntCase {
        std::int16_t id;
        const int* member;
    };
    const IntCase ints[] = {{10, &p.typeActive[0]},     {17, &p.typeActive[7]},     {100, &p.isolationCopy[0]},
                            {107, &p.isolationCopy[7]}, {200, &p.units}};
    for (const IntCase& c : ints) {
        // Storing id + 1 gives each id a different value, so a write that lands in the wrong
        // member would show up.
        EXPECT_TRUE(SetEffectsRackParameter(p, c.id, qiro::ValueCell(c.id + 1))) << c.id;
        EXPECT_EQ(*c.member, c.id + 1) << c.id;
        EXPECT_FALSE(SetEffectsRackParameter(p, c.id, qiro::ValueCell(std::wstring(L"1")))) << c.id;
        EXPECT_EQ(*c.member, c.id + 1) << c.id;
    }
    // A vector cell is neither kind, so it is refused even for the known int id 200.
    EXPECT_FALSE(SetEffectsRackParameter(p, 200, qiro::ValueCell(std::vector<int>{1})));
}

TEST(EffectsRack, GapsInTheTableAreRefused)
{
    EffectsRackParameters p;
    const std::wstring text = L"x";
    // The ids just before and after each block, and some far from any block (-1, 0, 150, 32767),
    // must be refused with either kind of cell.
    for (const std::int16_t id : {-1, 0, 18, 19, 28, 29, 38, 39, 48, 49, 58, 59, 68, 69, 78, 79, 88, 89, 98, 99,
                                  108, 150, 199, 201, 32767}) {
        EXPECT_FALSE(SetEffectsRackParameter(p, id, qiro::ValueCell(1))) << id;
        EXPECT_FALSE(SetEffectsRackParameter(p, id, qiro::ValueCell(text))) << id;
    }
}

TEST(EffectsRack, AtMostEightUnitsAreDrawn)
{
    // Values in range pass through unchanged. 9 and INT_MAX give 8, and -1 and INT_MIN give 0.
    const std::pair<int, int> cases[] = {{0, 0}, {3, 3}, {8, 8}, {9, 8}, {-1, 0}, {INT_MAX, 8}, {INT_MIN, 0}};
    for (const auto& [units, drawn] : cases) EXPECT_EQ(UnitsDrawn(units), drawn) << units;
}

TEST(EffectsRack, SelectedUnitMatchesTheExactText)
{
    EXPECT_TRUE(IsSelectedUnit(L"2", 2));
    EXPECT_TRUE(IsSelectedUnit(L"8", 8));
    // No leading zero, space, sign or decimal form is accepted, and the empty text selects
    // nothing.
    for (const wchar_t* text : {L"02", L" 2", L"2 ", L"+2", L"", L"3", L"2.0"}) {
        EXPECT_FALSE(IsSelectedUnit(text, 2)) << testing::PrintToString(std::wstring(text));
    }
}

TEST(EffectsRack, TypeNamesInUpperCase)
{
    EXPECT_EQ(ToUpper(L"stereo delay 2"), L"STEREO DELAY 2");
    EXPECT_EQ(ToUpper(L"Hall & Plate"), L"HALL & PLATE");
    EXPECT_EQ(ToUpper(L""), L"");
    // The global locale is the "C" one under this runtime: letters outside ASCII stay as they are.
    EXPECT_EQ(ToUpper(L"caf\u00e9 \u03b1"), L"CAF\u00e9 \u03b1");
}

TEST(EffectsRack, ColumnsOfTheUnits)
{
    // RackColumnOf takes a 0-based unit. The third unit sits at x = 200, 100 per unit, and its
    // boxes are offsets from that x; for example, the type name box runs from x + 9 to x + 90.
    const RackColumn third = RackColumnOf(2);
    EXPECT_EQ(third.x, 200);
    EXPECT_EQ(third.title, (Box{200, 17, 300, 45}));
    EXPECT_EQ(third.selectedImage.left, 211);
    EXPECT_EQ(third.selectedImage.top, 17);
    EXPECT_EQ(third.menuButton.left, 200);
    EXPECT_EQ(third.menuButton.top, 50);
    EXPECT_EQ(third.boxTitle, (Box{209, 99, 290, 117}));
    EXPECT_EQ(third.typeName, (Box{209, 119, 290, 142}));
    EXPECT_EQ(third.iconX, 207);
}

TEST(EffectsRack, RoutingSidesByValue)
{
    const int x = 100;
    const Box upperText{107, 58, 193, 78};
    const Box lowerText{107, 171, 193, 185};
    struct Case {
        bool upper;
        Side side;
        const wchar_t* value;
        std::optional<RoutingSide> expected;
    };
    // With x = 100, left markers span 116..122 and right markers 178..184. The upper Insert Send
    // marker sits at y 80..98, or 80..97 on the right, while Bus Out and Direct Out share 52..58.
    // Matching is case-sensitive, so "insert send" gives none. Each half knows only its own
    // values, so Insert Send and Bus Out give nothing below.
    const Case cases[] = {
        {true, Side::Left, L"Insert Send", RoutingSide{{116, 80, 122, 98}, upperText, TextAlignment::Left}},
        {true, Side::Right, L"Insert Send", RoutingSide{{178, 80, 184, 97}, upperText, TextAlignment::Right}},
        {true, Side::Left, L"Bus Out", RoutingSide{{116, 52, 122, 58}, upperText, TextAlignment::Left}},
        {true, Side::Right, L"Bus Out", RoutingSide{{178, 52, 184, 58}, upperText, TextAlignment::Right}},
        {true, Side::Left, L"Direct Out", RoutingSide{{116, 52, 122, 58}, upperText, TextAlignment::Left}},
        {true, Side::Right, L"Direct Out", RoutingSide{{178, 52, 184, 58}, upperText, TextAlignment::Right}},
        {true, Side::Left, L"Insert Return", std::nullopt},
        {true, Side::Left, L"insert send", std::nullopt},
        {true, Side::Right, L"", std::nullopt},
        {false, Side::Left, L"Insert Return", RoutingSide{{116, 149, 122, 168}, lowerText, TextAlignment::Left}},
        {false, Side::Right, L"Insert Return", RoutingSide{{178, 149, 184, 168}, lowerText, TextAlignment::Right}},
        {false, Side::Left, L"Input1", RoutingSide{{116, 189, 122, 196}, lowerText, TextAlignment::Left}},
        {false, Side::Right, L"Input1", RoutingSide{{178, 189, 184, 196}, lowerText, TextAlignment::Right}},
        {false, Side::Left, L"Input2", RoutingSide{{116, 189, 122, 196}, lowerText, TextAlignment::Left}},
        {false, Side::Right, L"Input2", RoutingSide{{178, 189, 184, 196}, lowerText, TextAlignment::Right}},
        {false, Side::Left, L"Input3", std::nullopt},
        {false, Side::Right, L"Insert Send", std::nullopt},
        {false, Side::Left, L"Bus Out", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto side = c.upper ? UpperRouting(x, c.side, c.value) : LowerRouting(x, c.side, c.value);
        EXPECT_EQ(side, c.expected) << c.upper << " " << testing::PrintToString(std::wstring(c.value));
    }
}

} // namespace
