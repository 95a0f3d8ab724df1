// The graphic EQ's scale table, marker rows and parameter table, worked out by hand.

#include "GraphicEqParameters.h"
#include "GraphicEqScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace qiro::meters::geq;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The three texts are joined with single spaces so one comparison checks all of them in order.
std::wstring Texts(const GraphicEqScale& scale)
{
    return std::wstring(scale.texts[0]) + L" " + scale.texts[1] + L" " + scale.texts[2];
}

// Near misses in case, trailing space, a truncated name or another range all fall to the default
// scale; only an exact name selects one of the other two.
TEST(GraphicEqScale, ScaleByExactTypeName)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* texts;
        int numerator, denominator;
        bool zeroAtMid;
    } const cases[] = {
        {L"Graphic EQ +6/-6", L"+6 0 -6", 10, 3, true},
        {L"Graphic EQ 0/-24", L"0 -12 -24", 5, 6, false},
        {L"", L"+12 0 -12", 5, 3, true},
        {L"graphic eq +6/-6", L"+12 0 -12", 5, 3, true},
        {L"Graphic EQ +6/-6 ", L"+12 0 -12", 5, 3, true},
        {L"Graphic EQ 0/-2", L"+12 0 -12", 5, 3, true},
        {L"Graphic EQ +12/-12", L"+12 0 -12", 5, 3, true},
    };
    for (const Case& c : cases) {
        const GraphicEqScale& scale = ScaleFor(c.name);
        EXPECT_EQ(Texts(scale), c.texts) << std::string(c.name, c.name + wcslen(c.name));
        EXPECT_EQ(scale.pixelsPerDbNumerator, c.numerator);
        EXPECT_EQ(scale.pixelsPerDbDenominator, c.denominator);
        EXPECT_EQ(scale.zeroAtMid, c.zeroAtMid);
    }
}

// MidRow(61) rounds down to 29 like 60 does, and MidRow(100) = 6 + 44 - 1 = 49. The 0/-24 line
// stays at row 8 whatever mid is.
TEST(GraphicEqScale, MidAndZeroRows)
{
    EXPECT_EQ(MidRow(60), 29);
    EXPECT_EQ(MidRow(61), 29);
    EXPECT_EQ(MidRow(100), 49);
    EXPECT_EQ(ZeroLineRow(ScaleFor(L"Graphic EQ +6/-6"), 29), 29);
    EXPECT_EQ(ZeroLineRow(ScaleFor(L"x"), 49), 49);
    EXPECT_EQ(ZeroLineRow(ScaleFor(L"Graphic EQ 0/-24"), 49), 8) << "kept as the type has it: row 8";
}

// Worked edges on +6/-6 with mid 29 and height 60: 8.9 dB gives 29.67, truncated to 29, so row 0
// is still inside. 9.3 dB gives 31, the upper clamp, so row -2. -20 dB gives -66.7, clamped to 29
// - 60 = -31, so row 60. -infinity counts as 0 dB on any scale.
TEST(GraphicEqScale, MarkerRowsByGainAndScale)
{
    const std::wstring six = L"Graphic EQ +6/-6";
    const std::wstring deep = L"Graphic EQ 0/-24";
    const std::wstring other = L"";
    struct Case {
        double gain;
        const std::wstring& type;
        int row; // field 60 high: mid 29
    } const cases[] = {
        {6, six, 9},        {-6, six, 49},       {0, six, 29},         {12, other, 9},      {-12, other, 49},
        {-24, deep, 49},    {0, deep, 29},       {1.1, other, 28},     {-1.1, other, 30},   {0.6, other, 28},
        {0.59, other, 29},  {8.9, six, 0},       {9.3, six, -2},       {20, six, -2},       {-20, six, 60},
        {1e300, other, -2}, {-1e300, other, 60}, {kNaN, six, 29},      {kInfinity, six, 29}, {-kInfinity, deep, 29},
        {std::numeric_limits<double>::max(), six, -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarkerRow(c.gain, ScaleFor(c.type), 29, 60), c.row) << c.gain;
    }
}

TEST(GraphicEqScale, StripeAndMarkerBoxes)
{
    // The boxes are exclusive at right and bottom: stripe 29 is 69 + 2 = 71 wide at its right edge
    // and covers rows 9-50.
    EXPECT_EQ(StripeBox(0, 29), (Box{11, 9, 13, 51}));
    EXPECT_EQ(StripeBox(29, 29), (Box{69, 9, 71, 51}));
    EXPECT_EQ(MarkerBox(1, 9), (Box{13, 9, 15, 11}));
}

TEST(GraphicEqParameters, IdsKindsAndFrameState)
{
    GraphicEqParameters p;
    for (int id = 1; id <= 30; ++id) {
        // Gain id / 2.0 makes every band's value distinct, so gains[0] is 0.5 and gains[29] is
        // 15.0.
        const double gain = id / 2.0;
        EXPECT_TRUE(SetGraphicEqParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(gain))) << id;
    }
    EXPECT_EQ(p.gains[0], 0.5);
    EXPECT_EQ(p.gains[29], 15.0);
    for (int id : {32, 33, 34, 37, 38, 39, 40, 41}) {
        EXPECT_TRUE(SetGraphicEqParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(1))) << id;
    }
    EXPECT_TRUE(p.indicationFrame);
    // Writing 2 to id 37 clears the flag that 1 set, so each write replaces the value rather than
    // adding to it.
    EXPECT_TRUE(SetGraphicEqParameter(p, 37, qiro::ValueCell(2)));
    EXPECT_FALSE(p.whiteFrame) << "value == 1";
    const std::wstring type = L"Graphic EQ +6/-6";
    EXPECT_TRUE(SetGraphicEqParameter(p, 35, qiro::ValueCell(type)));
    EXPECT_EQ(p.typeName, type);
    const std::vector<std::wstring> names = {L"a", L"b"};
    EXPECT_TRUE(SetGraphicEqParameter(p, 36, qiro::ValueCell(names)));
    EXPECT_EQ(p.names, names);
    for (int id : {0, 31, 42, 100, -1}) {
        EXPECT_FALSE(SetGraphicEqParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(1))) << id;
    }
    EXPECT_FALSE(SetGraphicEqParameter(p, 1, qiro::ValueCell(1))) << "a gain is a double";
    EXPECT_FALSE(SetGraphicEqParameter(p, 34, qiro::ValueCell(1.0))) << "active is an int";
    EXPECT_FALSE(SetGraphicEqParameter(p, 36, qiro::ValueCell(type))) << "the list is a string vector";

    // The cases expect these rules. A non-zero copyState is passed through as the copy state, and
    // -1 becomes 0xFFFFFFFF as unsigned. Otherwise any non-zero copyMark gives 1, and 7 also gives
    // 1. secondState passes straight through as the isolation state.
    struct Case {
        int p38, p39, p40;
        unsigned copy, isolation;
    } const cases[] = {
        {0, 0, 0, 0, 0}, {0, 1, 0, 1, 0}, {0, 1, 1, 1, 1}, {0, 7, 5, 1, 5}, {2, 1, 0, 2, 0}, {0, 0, 3, 0, 3},
        {-1, 0, 0, 0xFFFFFFFFu, 0},
    };
    for (const Case& c : cases) {
        GraphicEqParameters q;
        q.copyState = c.p38;
        q.copyMark = c.p39;
        q.secondState = c.p40;
        const FrameStateArguments state = FrameState(q);
        EXPECT_EQ(state.copyState, c.copy) << c.p38 << " " << c.p39 << " " << c.p40;
        EXPECT_EQ(state.isolationState, c.isolation);
    }
}

} // namespace
