#include "LevelCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace qiro::cells;
using qiro::ValueCell;

TEST(LevelCellParameters, AcceptsIdsOneToThirtyEight)
{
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

TEST(LevelCellParameters, IdsReachTheirMembers)
{
    LevelCellParameters p;
    const std::wstring active = L"active", inactive = L"inactive", valueText = L"L10";
    const double level = -3.5;
    EXPECT_TRUE(SetLevelParameter(p, LevelCellId::BackgroundListActive, ValueCell(active)));
    EXPECT_TRUE(SetLevelParameter(p, LevelCellId::BackgroundListInactive, ValueCell(inactive)));
    EXPECT_TRUE(SetLevelParameter(p, LevelCellId::ValueText, ValueCell(valueText)));
    EXPECT_TRUE(SetLevelParameter(p, LevelCellId::DoubleValue, ValueCell(level)));
    EXPECT_TRUE(SetLevelParameter(p, LevelCellId::IntegerValue, ValueCell(-12)));
    EXPECT_TRUE(SetLevelParameter(p, LevelCellId::OverlayX, ValueCell(11)));
    EXPECT_TRUE(SetLevelParameter(p, LevelCellId::OverlayY, ValueCell(12)));
    EXPECT_EQ(p.backgroundListActive, active);
    EXPECT_EQ(p.backgroundListInactive, inactive);
    EXPECT_EQ(p.valueText, valueText);
    EXPECT_EQ(p.doubleValue, -3.5);
    EXPECT_EQ(p.integerValue, -12);
    EXPECT_EQ(p.overlayX, 11);
    EXPECT_EQ(p.overlayY, 12);
}

TEST(LevelValueText, Table)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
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

TEST(LevelValueText, EmptyHostTextShowsNothing)
{
    LevelCellParameters p;
    p.valueType = 2;
    p.doubleValue = 3.0;
    EXPECT_FALSE(LevelValueText(p).has_value());
}

} // namespace
