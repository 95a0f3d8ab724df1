/*
 * Tests the text cell's pure logic with no drawing. The first three tests check the parameter
 * table: which ids it takes and of what kind, where each id's value lands, and the defaults. The
 * last test is a table of cases for TextCellBoxText, from the value type down to list indices at
 * and past the ends.
 */
#include "TextCell.h"

#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_testkit/IdTable.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>

namespace {

using namespace qiro_knob_testing;
using qiro_testkit::ExpectParameterTable;
using qiro_testkit::IdRange;
using qiro::cells::BoxText;
using qiro::cells::TextCellBoxText;
using qiro::cells::TextCellParameters;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ExpectParameterTable calls the setter once for each id. The brace groups follow the header: ids
// 1 to 30, then the ids of the string members, then 6, the only double member, then the three list
// ids by element type.
TEST(TextCellParameters, TableTakesIdsOneToThirtyWithThreeLists)
{
    TextCellParameters p;
    ExpectParameterTable([&](std::int16_t id, const qiro::ValueCell& cell) { return SetTextParameter(p, id, cell); },
                         {IdRange(1, 30), {2, 7, 8, 9, 16, 19, 20, 22, 23, 25, 26, 28, 29}, {6}},
                         {.texts = 12, .integers = 13, .doubles = 14});
}

// Written from the cell's parameter table.
TEST(TextCellParameters, IdsReachTheirMembers)
{
    using P = TextCellParameters;
    // Each row gives an id, a value to send and the member it must land in. The rows follow the
    // enum's table order, not numeric order, so an id wired to the wrong member shows up as a
    // mismatch.
    qiro_testkit::ExpectIdsReachTheirMembers<P>(
        {
            {11, 111, &P::listIndex},
            {1, 101, &P::stripIndex},
            {2, L"EQ", &P::baseColour},
            {3, 103, &P::enabled},
            {15, 115, &P::spare15},
            {4, 104, &P::valueType},
            {5, 105, &P::integerValue},
            {6, 2.5, &P::doubleValue},
            {7, L"Value", &P::valueText},
            {8, L"GAIN", &P::description},
            {9, L"Sub", &P::subDescription},
            {10, 110, &P::spare10},
            {12, std::vector<std::wstring>{L"Mic 1", L"Line 2"}, &P::texts},
            {13, std::vector<int>{10, 20}, &P::integers},
            {14, std::vector<double>{0.25, 1.5}, &P::doubles},
            {16, L"Value Font", &P::fontName},
            {17, 117, &P::switchState},
            {18, 118, &P::switchShown},
            {19, L"OFF", &P::switchOffLabel},
            {20, L"ON", &P::switchOnLabel},
            {21, 121, &P::keyActive},
            {24, 124, &P::boxImages},
            {22, L"Box Off", &P::boxListInactive},
            {23, L"Box On", &P::boxListActive},
            {27, 127, &P::backgroundImages},
            {26, L"First", &P::backgroundListActive},
            {25, L"Second", &P::backgroundListInactive},
            {30, 130, &P::switchAsImage},
            {28, L"Switch Off", &P::switchOffList},
            {29, L"Switch On", &P::switchOnList},
        },
        qiro::cells::SetTextParameter);
}

// Only the defaults that change what is drawn are checked. One example: valueText starts as
// "_Invalid", so a cell set to type 2 with no text shows an empty box.
TEST(TextCellParameters, Defaults)
{
    const TextCellParameters p;
    EXPECT_EQ(p.listIndex, -1);
    EXPECT_EQ(p.stripIndex, -1);
    EXPECT_EQ(p.enabled, -1);
    EXPECT_EQ(p.valueType, -1);
    EXPECT_EQ(p.doubleValue, 0.0);
    EXPECT_EQ(p.valueText, L"_Invalid");
    EXPECT_EQ(p.fontName, L"Textcontrol Text");
    EXPECT_EQ(p.switchShown, -1);
    EXPECT_EQ(p.keyActive, -1);
}

// Each case starts from default parameters, so an unset listIndex is -1. The "unset index" cases
// rely on that -1 to expect an empty box even when the list is filled.
TEST(TextCellBoxText, ByValueTypeAndListIndex)
{
    using Set = std::function<void(TextCellParameters&)>;
    // Texts expect an ellipsis and numbers do not. For empty expectations the flag is not compared
    // (see the loop).
    const auto text = [](const wchar_t* t) { return BoxText{t, true}; };
    const auto number = [](const wchar_t* t) { return BoxText{t, false}; };
    // The cases cover every type from -2 to 6. Doubles expect six significant digits: 123456.7
    // gives "123457" and 1e6 gives "1e+06". Non-finite doubles and "_Invalid" list elements give
    // an empty box.
    const struct {
        const char* name;
        Set set;
        BoxText expected;
    } cases[] = {
        {"no type", [](auto& p) { p.integerValue = 4; }, {}},
        {"integer 0 is drawn", [](auto& p) { p.valueType = 0; }, number(L"0")},
        {"integer -3", [](auto& p) { p.valueType = 0, p.integerValue = -3; }, number(L"-3")},
        {"integer INT_MIN", [](auto& p) { p.valueType = 0, p.integerValue = INT_MIN; }, number(L"-2147483648")},
        {"double unset is 0", [](auto& p) { p.valueType = 1; }, number(L"0")},
        {"double 0.5", [](auto& p) { p.valueType = 1, p.doubleValue = 0.5; }, number(L"0.5")},
        {"double a million", [](auto& p) { p.valueType = 1, p.doubleValue = 1e6; }, number(L"1e+06")},
        {"double six digits", [](auto& p) { p.valueType = 1, p.doubleValue = 123456.7; }, number(L"123457")},
        {"double +infinity", [](auto& p) { p.valueType = 1, p.doubleValue = kInfinity; }, {}},
        {"double -infinity", [](auto& p) { p.valueType = 1, p.doubleValue = -kInfinity; }, {}},
        {"double NaN", [](auto& p) { p.valueType = 1, p.doubleValue = kNaN; }, {}},
        {"default text", [](auto& p) { p.valueType = 2; }, {}},
        {"text with &", [](auto& p) { p.valueType = 2, p.valueText = L"A&B"; }, text(L"A&B")},
        {"empty text", [](auto& p) { p.valueType = 2, p.valueText = L""; }, text(L"")},
        {"text list empty", [](auto& p) { p.valueType = 3, p.listIndex = 0; }, {}},
        {"text list unset index", [](auto& p) { p.valueType = 3, p.texts = {L"a", L"b", L"c"}; }, {}},
        {"text list first", [](auto& p) { p.valueType = 3, p.texts = {L"a", L"b", L"c"}, p.listIndex = 0; }, text(L"a")},
        {"text list last", [](auto& p) { p.valueType = 3, p.texts = {L"a", L"b", L"c"}, p.listIndex = 2; }, text(L"c")},
        {"text list at size", [](auto& p) { p.valueType = 3, p.texts = {L"a", L"b", L"c"}, p.listIndex = 3; }, {}},
        {"text list invalid",
         [](auto& p) { p.valueType = 3, p.texts = {L"a", L"_Invalid"}, p.listIndex = 1; },
         {}},
        {"integer list empty", [](auto& p) { p.valueType = 4, p.listIndex = 0; }, {}},
        {"integer list unset index", [](auto& p) { p.valueType = 4, p.integers = {10, 20}; }, {}},
        {"integer list first 0", [](auto& p) { p.valueType = 4, p.integers = {0, 20}, p.listIndex = 0; }, number(L"0")},
        {"integer list last", [](auto& p) { p.valueType = 4, p.integers = {10, 20}, p.listIndex = 1; }, number(L"20")},
        {"integer list at size", [](auto& p) { p.valueType = 4, p.integers = {10, 20}, p.listIndex = 2; }, {}},
        {"integer list INT_MIN index",
         [](auto& p) { p.valueType = 4, p.integers = {10, 20}, p.listIndex = INT_MIN; },
         {}},
        {"double list empty", [](auto& p) { p.valueType = 5, p.listIndex = 0; }, {}},
        {"double list unset index", [](auto& p) { p.valueType = 5, p.doubles = {0.25}; }, {}},
        {"double list first", [](auto& p) { p.valueType = 5, p.doubles = {0.25, 1e6}, p.listIndex = 0; }, number(L"0.25")},
        {"double list last", [](auto& p) { p.valueType = 5, p.doubles = {0.25, 1e6}, p.listIndex = 1; }, number(L"1e+06")},
        {"double list at size", [](auto& p) { p.valueType = 5, p.doubles = {0.25, 1e6}, p.listIndex = 2; }, {}},
        {"double list infinity", [](auto& p) { p.valueType = 5, p.doubles = {kInfinity}, p.listIndex = 0; }, {}},
        {"double list NaN", [](auto& p) { p.valueType = 5, p.doubles = {kNaN}, p.listIndex = 0; }, {}},
        {"type 6", [](auto& p) { p.valueType = 6, p.valueText = L"x", p.integerValue = 1; }, {}},
        {"type -2", [](auto& p) { p.valueType = -2, p.valueText = L"x"; }, {}},
    };
    // A fresh TextCellParameters per case keeps one case's settings from leaking into the next.
    for (const auto& c : cases) {
        TextCellParameters p;
        c.set(p);
        const BoxText got = TextCellBoxText(p);
        EXPECT_EQ(got.text, c.expected.text) << c.name;
        // An empty box has no text to cut, so its ellipsis flag is left unchecked. "empty text"
        // passes whatever the flag is.
        if (!c.expected.text.empty()) {
            EXPECT_EQ(got.ellipsis, c.expected.ellipsis) << c.name;
        }
    }
}

} // namespace
