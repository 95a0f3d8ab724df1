/*
 * Tests the pure half of the level cell. It checks which ids are accepted, which value kind each
 * id takes, which member each id writes, and what LevelValueText shows for each combination of
 * type, integer, double and sign flag. None of these tests draws anything.
 */
#include "LevelCell.h"

#include "qiro_knob_testing/KnobRunIdTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace qiro::cells;
using qiro::ValueCell;
using qiro_testkit::ExpectIdsReachTheirMembers;
using qiro_testkit::Joined;

TEST(LevelCellParameters, AcceptsIdsOneToThirtyEight)
{
    // Covers both ends of the range (0 and 39), the limits 1 and 38, and negative ids. An id
    // counts as accepted if it takes either an int or a string, because a string id refuses an
    // int.
    const struct {
        std::int16_t id;
        bool accepted;
    } cases[] = {{0, false}, {1, true}, {38, true}, {39, false}, {-1, false}, {100, false}, {-32768, false}};
    for (const auto& c : cases) {
        LevelCellParameters p;
        const std::wstring text = L"x";
        const bool stored = SetLevelParameter(p, c.id, ValueCell(7)) || SetLevelParameter(p, c.id, ValueCell(text));
        EXPECT_EQ(stored, c.accepted) << c.id;
    }
}

TEST(LevelCellParameters, EachIdTakesItsOwnKindOnly)
{
    // These ids take strings and 9 alone takes a double. Every other id from 1 to 38 takes an int,
    // so each id accepts exactly one kind.
    const std::int16_t stringIds[] = {3, 4, 11, 12, 13, 14, 15, 18, 19, 20, 28, 33, 34, 38};
    const double number = 1.5;
    const std::wstring text = L"x";
    for (std::int16_t id = 1; id <= 38; ++id) {
        LevelCellParameters p;
        const bool isString = std::find(std::begin(stringIds), std::end(stringIds), id) != std::end(stringIds);
        const bool isDouble = id == 9;
        EXPECT_EQ(SetLevelParameter(p, id, ValueCell(text)), isString) << id;
        EXPECT_EQ(SetLevelParameter(p, id, ValueCell(number)), isDouble) << id;
        EXPECT_EQ(SetLevelParameter(p, id, ValueCell(3)), !isString && !isDouble) << id;
    }
}

TEST(LevelCellParameters, EachIdReachesItsOwnMember)
{
    using P = LevelCellParameters;
    // Values 229 to 237 carry their id's last digits, so a case that writes the wrong member shows
    // up.
    const auto rows = Joined(qiro_knob_testing::LevelRunIdRows<P>(), {
        {29, 229, &P::blackArea},
        {30, 230, &P::forcedInactive},
        {31, 231, &P::withSign},
        {32, 232, &P::switchAsImage},
        {33, L"background list inactive", &P::backgroundListInactive},
        {34, L"background list active", &P::backgroundListActive},
        {35, 235, &P::backgroundImages},
        {36, 236, &P::overlayX},
        {37, 237, &P::overlayY},
        {38, L"value text", &P::valueText},
    });
    ExpectIdsReachTheirMembers(rows, SetLevelParameter);
}

TEST(LevelValueText, Table)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case also sets unit "dB" and text "L&R", so the expected unit and layout must come from
    // LevelValueText. For example, -89.96 rounds to "-90.0" but stays above -90, so it is a number
    // with "dB" rather than silence.
    const struct {
        const char* what;
        int type;
        int integer;
        double value;
        int withSign;
        const wchar_t* text; // null: nothing shown
        const wchar_t* unit;
        int layout;
    } cases[] = {
        {"no value type", -1, 5, 3.0, 1, nullptr, nullptr, 0},
        {"integer 0 and no double", 0, 0, inf, 1, nullptr, nullptr, 0},
        {"integer -90 is silence", 0, -90, inf, 1, L"-inf", L"", 0},
        {"integer -120 is silence", 0, -120, inf, 1, L"-inf", L"", 0},
        {"integer -89 is a number", 0, -89, inf, 1, L"-89", L"dB", 0},
        {"integer with sign", 0, 6, inf, 1, L"+6", L"dB", 0},
        {"integer without sign", 0, -6, inf, 0, L"6", L"dB", 0},
        {"integer wins over double", 0, 5, 3.0, 1, L"+5", L"dB", 0},
        {"type 0 falls back to the double", 0, 0, -12.5, 1, L"-12.5", L"dB", 0},
        {"double ignores the integer", 1, 5, 3.0, 1, L"+3.0", L"dB", 0},
        {"double -90 is silence", 1, 0, -90.0, 1, L"-inf", L"", 0},
        {"double below -90 is silence", 1, 0, -inf, 1, L"-inf", L"", 0},
        {"double just above -90", 1, 0, -89.96, 1, L"-90.0", L"dB", 0},
        {"double without sign", 1, 0, -12.5, 0, L"12.5", L"dB", 0},
        {"sign only when the flag is 1", 1, 0, 3.0, 2, L"3.0", L"dB", 0},
        {"three characters", 1, 0, 123.45, 1, L"+123", L"dB", 0},
        {"no double", 1, 0, inf, 1, nullptr, nullptr, 0},
        {"NaN is no value", 1, 0, nan, 1, nullptr, nullptr, 0},
        {"other types show the double", 5, 7, 1.25, 1, L"+1.3", L"dB", 0},
        {"host text right aligned", 2, 5, 3.0, 1, L"L&R", L"dB", 2},
    };
    // withSign 2 counts as no sign, because only exactly 1 adds "+".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LevelCellParameters p;
        p.valueType = c.type;
        p.integerValue = c.integer;
        p.doubleValue = c.value;
        p.withSign = c.withSign;
        p.unit = L"dB";
        p.valueText = L"L&R";
        const auto shown = LevelValueText(p);
        if (c.text == nullptr) {
            EXPECT_FALSE(shown.has_value());
        } else {
            ASSERT_TRUE(shown.has_value());
            EXPECT_EQ(*shown, (CellValueText{c.text, c.unit, c.layout}));
        }
    }
}

// Type 2 with empty text shows nothing, even with a double set, so there is no fallback to the
// number.
TEST(LevelValueText, EmptyHostTextShowsNothing)
{
    LevelCellParameters p;
    p.valueType = 2;
    p.doubleValue = 3.0;
    EXPECT_FALSE(LevelValueText(p).has_value());
}

} // namespace
