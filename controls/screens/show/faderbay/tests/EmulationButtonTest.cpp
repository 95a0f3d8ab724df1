/*
 * Tests the emulation name table and PlanEmulationButton. PlanEmulationButton turns a button's
 * box, type, caption, lit flag, image name and image index into a plan: the image list, whether an
 * image is drawn, the font, the text colour, the DrawText flags and one or two text boxes. The
 * cases fix the exact box adjustments and colours each button type produces. Lit colours are keyed
 * by the colour word in the image name, and unlit text is always white.
 */
#include "EmulationButton.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::faderbay;
using qiro::drawing::Box;

TEST(EmulationNames, FamiliesNumberTheirNamesFromZero)
{
    const auto& table = EmulationNameTable();
    // The table holds 68 names.
    EXPECT_EQ(table.size(), 68u);
    // Each family numbers its names from zero, so equal values recur across families. Lookup is
    // exact and case-sensitive: "rect_white", the empty name and unknown names all give -1.
    const std::pair<const wchar_t*, int> cases[] = {
        {L"TYPE_RECTANGULAR", 0},       {L"TYPE_LABEL_5_TOP", 13},   {L"RECT_YELLOW", 6},
        {L"RECTSMALL_WHITE_DARK", 0},   {L"RECTSMALL_YELLOW_DARK", 2}, {L"RECTSMALL_YELLOW_LIGHT", 5},
        {L"ON_RED_LIGHT", 5},           {L"MUTEVCA_RED", 0},          {L"MUTEVCA_PURPLE", 2},
        {L"PRE_WHITE_LIGHT", 2},        {L"MUTESAFE_YELLOW_DARK", 1}, {L"AFLPFL_AFL", 2},
        {L"WIDE_WHITE", 0},             {L"TRI_DOWN_YELLOW", 7},      {L"unknown", -1},
        {L"", -1},                      {L"rect_white", -1},
    };
    for (const auto& [name, value] : cases) EXPECT_EQ(LookupEmulationName(table, name), value) << name;
}

TEST(EmulationButton, SmallRectangularButtonsShrinkTheirTextBox)
{
    // The same box as the strip's "F" button.
    const Box rect{11, 80, 42, 111};
    struct Case {
        bool lit;
        std::wstring image;
        COLORREF colour;
    };
    // A lit red or yellow image gives its own text colour, while a lit white image and any unlit
    // button give white.
    const Case cases[] = {
        {true, L"RECTSMALL_YELLOW_DARK", RGB(255, 255, 0)},
        {true, L"RECTSMALL_RED_LIGHT", RGB(247, 32, 32)},
        {true, L"RECTSMALL_WHITE_DARK", RGB(255, 255, 255)},
        {false, L"RECTSMALL_RED_DARK", RGB(255, 255, 255)},
    };
    for (const Case& c : cases) {
        // The image index passes through the plan unchanged, here 4.
        const EmulationButtonPlan plan = PlanEmulationButton(rect, L"TYPE_RECTANGULAR_SMALL", L"ISO", c.lit, c.image, 4);
        EXPECT_TRUE(plan.drawsImage);
        EXPECT_EQ(plan.listName, L"Emulation Button Small");
        EXPECT_EQ(plan.imageIndex, 4);
        EXPECT_EQ(plan.fontName, L"Emulation Button Small");
        EXPECT_EQ(plan.textColour, c.colour) << c.image;
        EXPECT_EQ(plan.flags, UINT(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_CENTER));
        ASSERT_EQ(plan.texts.size(), 1u);
        // Small rectangular buttons shrink the box by 6 on the left, 10 at the top, 4 on the right
        // and 8 at the bottom. Thus (11, 80)-(42, 111) becomes (17, 90)-(38, 103).
        EXPECT_EQ(plan.texts[0], (ButtonText{Box{17, 90, 38, 103}, L"ISO"}));
    }
}

TEST(EmulationButton, OtherTypesPickTheirListAdjustmentAndColour)
{
    const Box rect{0, 0, 40, 40};
    struct Case {
        std::wstring type;
        std::wstring image;
        std::wstring list;
        Box textBox;
        COLORREF litColour;
        UINT align;
    };
    // Long-rounded buttons move the text box's left edge in by 9, and both triangle types by 8.
    // Wide buttons extend the right edge from 40 to 136. Only TYPE_TRI_RIGHT aligns left; every
    // other type centres.
    const Case cases[] = {
        {L"TYPE_ROUND", L"ROUND_BLUE", L"Emulation Button Round", rect, RGB(0, 150, 250), DT_CENTER},
        {L"TYPE_LONGROUNDED", L"LONGROUNDED_RED", L"Emulation Button Clear Solo", {9, 0, 40, 40}, RGB(247, 32, 32), DT_CENTER},
        {L"TYPE_LONGROUNDED", L"LONGROUNDED_WHITE", L"Emulation Button Clear Solo", {9, 0, 40, 40}, RGB(255, 255, 255), DT_CENTER},
        {L"TYPE_TRI_RIGHT", L"TRI_RIGHT_BLUE", L"Emulation Button Arrow", {8, 0, 40, 40}, RGB(0, 150, 250), DT_LEFT},
        {L"TYPE_TRI_LEFT", L"TRI_LEFT_BLUE", L"Emulation Button Arrow", {8, 0, 40, 40}, RGB(0, 150, 250), DT_CENTER},
        {L"TYPE_WIDE", L"WIDE_WHITE", L"Emulation Button Wide", {0, 0, 136, 40}, RGB(255, 255, 255), DT_CENTER},
        {L"TYPE_RECTANGULAR", L"RECT_ORANGE", L"Emulation Button Big", rect, RGB(248, 163, 32), DT_CENTER},
        {L"TYPE_RECTANGULAR", L"RECT_PURPLE", L"Emulation Button Big", rect, RGB(247, 74, 247), DT_CENTER},
        {L"TYPE_RECTANGULAR", L"RECT_GREEN", L"Emulation Button Big", rect, RGB(0, 255, 0), DT_CENTER},
    };
    for (const Case& c : cases) {
        const EmulationButtonPlan lit = PlanEmulationButton(rect, c.type, L"X", true, c.image, 1);
        EXPECT_EQ(lit.listName, c.list) << c.type;
        EXPECT_EQ(lit.fontName, L"Emulation Button Big") << c.type;
        EXPECT_EQ(lit.textColour, c.litColour) << c.type << " " << c.image;
        EXPECT_EQ(lit.flags, UINT(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | c.align)) << c.type;
        ASSERT_EQ(lit.texts.size(), 1u);
        EXPECT_EQ(lit.texts[0].box, c.textBox) << c.type;
        // Unlit text is white for every type and colour.
        EXPECT_EQ(PlanEmulationButton(rect, c.type, L"X", false, c.image, 1).textColour, RGB(255, 255, 255));
    }
    // An upward triangle draws its image but gets no text box at all.
    const EmulationButtonPlan up = PlanEmulationButton(rect, L"TYPE_TRI_UP", L"X", true, L"TRI_UP_YELLOW", 5);
    EXPECT_TRUE(up.drawsImage);
    EXPECT_EQ(up.listName, L"Emulation Button Arrow");
    EXPECT_TRUE(up.texts.empty());
}

TEST(EmulationButton, LabelsDrawNoImageAndWidenByTheirType)
{
    // Labels draw no image and use black text in the "Emulation Label" font. Their box loses 3 at
    // top and bottom, except TYPE_LABEL_5_TOP, which starts 6 down.
    const Box rect{10, 20, 50, 60}; // 40 wide
    struct Case {
        std::wstring type;
        Box box;
        UINT flags;
    };
    const UINT common = DT_NOPREFIX | DT_NOCLIP;
    // An n-wide label ends at left + n * width + (n - 1) * 8. For example, three spans give 10 +
    // 120 + 16 = 146.
    const Case cases[] = {
        {L"TYPE_LABEL_1", {10, 23, 50, 57}, DT_SINGLELINE | DT_BOTTOM | DT_CENTER | common},
        {L"TYPE_LABEL_MULTILINE", {10, 23, 50, 57}, DT_BOTTOM | DT_CENTER | DT_WORDBREAK | common},
        {L"TYPE_LABEL_2_TOP", {10, 23, 98, 57}, DT_SINGLELINE | DT_TOP | DT_CENTER | common},
        {L"TYPE_LABEL_2_BOTTOM", {10, 23, 98, 57}, DT_SINGLELINE | DT_BOTTOM | DT_CENTER | common},
        {L"TYPE_LABEL_3", {10, 23, 146, 57}, DT_SINGLELINE | DT_BOTTOM | DT_CENTER | common},
        {L"TYPE_LABEL_5_TOP", {10, 26, 242, 57}, DT_CENTER | common},
    };
    for (const Case& c : cases) {
        // DT_NOPREFIX makes the "&" show literally instead of underlining the next letter.
        const EmulationButtonPlan plan = PlanEmulationButton(rect, c.type, L"A & B", false, L"", -1);
        EXPECT_FALSE(plan.drawsImage) << c.type;
        EXPECT_EQ(plan.fontName, L"Emulation Label");
        EXPECT_EQ(plan.textColour, RGB(0, 0, 0));
        EXPECT_EQ(plan.flags, c.flags) << c.type;
        ASSERT_EQ(plan.texts.size(), 1u);
        EXPECT_EQ(plan.texts[0], (ButtonText{c.box, L"A & B"})) << c.type;
    }
}

TEST(EmulationButton, LineMarkerSplitsTheTextIntoHalves)
{
    const Box rect{0, 0, 60, 60};
    // The caption holds two markers, yet the plan keeps two texts: the part before the first
    // marker and the part between the markers.
    const EmulationButtonPlan plan = PlanEmulationButton(rect, L"TYPE_RECTANGULAR", L"SEL%n%MST%n%X", false, L"RECT_WHITE", 0);
    // Shrunk to (1, 13)-(59, 47); middle at 13 + 34 / 2 = 30.
    ASSERT_EQ(plan.texts.size(), 2u);
    EXPECT_EQ(plan.texts[0], (ButtonText{Box{1, 13, 59, 30}, L"SEL"}));
    EXPECT_EQ(plan.texts[1], (ButtonText{Box{1, 30, 59, 47}, L"MST"}));
    // A caption that is only the marker still yields two boxes, each with empty text.
    const EmulationButtonPlan tail = PlanEmulationButton(rect, L"TYPE_RECTANGULAR", L"%n%", false, L"RECT_WHITE", 0);
    ASSERT_EQ(tail.texts.size(), 2u);
    EXPECT_EQ(tail.texts[0].text, L"");
    EXPECT_EQ(tail.texts[1].text, L"");
}

} // namespace
