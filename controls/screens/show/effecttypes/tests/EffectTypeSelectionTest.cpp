/*
 * Checks the pure effect-type logic the selection screen draws from: storing parameters by id and
 * kind, placing items in columns of six, building the lit and unlit type and category buttons, the
 * cap of 42 items, the shown names and which category list is active. Each test builds an
 * EffectTypeParameters by hand or through SetEffectTypeParameter, then compares boxes, texts and
 * lit flags.
 */
#include "EffectTypeSelection.h"

#include <gtest/gtest.h>

#include <list>

namespace {

using namespace qiro::effects;
using qiro::drawing::Box;
using Strings = std::vector<std::wstring>;

TEST(EffectTypeSelection, ParameterTable)
{
    EffectTypeParameters p;
    const std::wstring type = L"Hall";
    const std::wstring category = L"REVERB";
    EXPECT_TRUE(SetEffectTypeParameter(p, 1, qiro::ValueCell(type)));
    EXPECT_TRUE(SetEffectTypeParameter(p, 2, qiro::ValueCell(category)));
    EXPECT_EQ(p.selectedType, type);
    EXPECT_EQ(p.selectedCategory, category);
    // Ids 4 to 6 fill categories[0] to [2]. A plain string or a std::list is refused for them and
    // leaves the stored vector as it was.
    for (const std::int16_t id : {4, 5, 6}) {
        const Strings list{L"C" + std::to_wstring(id), L"Hall"};
        EXPECT_TRUE(SetEffectTypeParameter(p, id, qiro::ValueCell(list))) << id;
        EXPECT_EQ(p.categories[static_cast<std::size_t>(id - 4)], list);
        EXPECT_FALSE(SetEffectTypeParameter(p, id, qiro::ValueCell(type))) << id;
        EXPECT_FALSE(SetEffectTypeParameter(p, id, qiro::ValueCell(std::list<std::wstring>{L"x"}))) << id;
        EXPECT_EQ(p.categories[static_cast<std::size_t>(id - 4)], list);
    }
    EXPECT_FALSE(SetEffectTypeParameter(p, 1, qiro::ValueCell(Strings{L"x"})));
    EXPECT_FALSE(SetEffectTypeParameter(p, 2, qiro::ValueCell(2)));
    // Id 3 and ids outside 1..6 take neither kind, and none of the refused calls changes
    // selectedType.
    for (const std::int16_t id : {3, 0, -1, 7, 100}) {
        EXPECT_FALSE(SetEffectTypeParameter(p, id, qiro::ValueCell(type))) << id;
        EXPECT_FALSE(SetEffectTypeParameter(p, id, qiro::ValueCell(Strings{L"x"}))) << id;
    }
    EXPECT_EQ(p.selectedType, type);
}

TEST(EffectTypeSelection, ItemRectanglesInColumnsOfSix)
{
    // Item n sits in column (n-1)/6 and row (n-1)%6, at x 2+100*column and y 2+50*row, 96 by 46.
    // Item 9 is column 1, row 2, giving (102, 102, 198, 148); item 42 is column 6, row 5.
    const std::pair<int, Box> cases[] = {
        {1, {2, 2, 98, 48}},       {6, {2, 252, 98, 298}},    {7, {102, 2, 198, 48}},
        {9, {102, 102, 198, 148}}, {42, {602, 252, 698, 298}},
    };
    for (const auto& [item, box] : cases) EXPECT_EQ(TypeItemBox(item), box) << item;
}

TEST(EffectTypeSelection, TypeButtonsOfTheActiveList)
{
    EffectTypeParameters p;
    p.selectedCategory = L"DELAY";
    p.selectedType = L"Tape";
    p.categories[0] = {L"REVERB", L"Hall"};
    // Element 0 of a list is the category name and element n is item n. The selected type lights
    // by its raw name, while the shown text is the display name.
    p.categories[1] = {L"DELAY", L"Studio", L"2-Tap", L"X", L"Tape", L"Echo", L"Tremolo", L"", L"Reverse", L"Pong"};
    const std::vector<TypeButton> buttons = TypeButtonsOf(p);
    const std::vector<TypeButton> expected = {
        {{2, 2, 98, 48}, L"Studio Delay", false},       {{2, 52, 98, 98}, L"2-Tap Delay", false},
        // item 3, "X", is one character: its cell stays empty
        {{2, 152, 98, 198}, L"Tape Delay", true},       {{2, 202, 98, 248}, L"Echo", false},
        {{2, 252, 98, 298}, L"Tremolo / Pan", false},   // item 7, empty, skipped
        {{102, 52, 198, 98}, L"Reverse Delay", false},  {{102, 102, 198, 148}, L"Pong Delay", false},
    };
    EXPECT_EQ(buttons, expected);
}

TEST(EffectTypeSelection, AtMost42Items)
{
    EffectTypeParameters p;
    p.selectedCategory = L"MOD";
    p.categories[2] = {L"MOD"};
    for (int i = 1; i <= 50; ++i) p.categories[2].push_back(L"T" + std::to_wstring(i));
    const auto buttons = TypeButtonsOf(p);
    ASSERT_EQ(buttons.size(), 42u);
    EXPECT_EQ(buttons.back().text, L"T42");
    EXPECT_EQ(buttons.back().box, (Box{602, 252, 698, 298}));
    // With the name in element 0, a size of 43 holds exactly items 1 to 42, and a size of 42 holds
    // only 41.
    p.categories[2].resize(43); // items 1..42
    EXPECT_EQ(TypeButtonsOf(p).size(), 42u);
    p.categories[2].resize(42); // items 1..41
    EXPECT_EQ(TypeButtonsOf(p).size(), 41u);
}

TEST(EffectTypeSelection, DisplayNames)
{
    // Only exact matches gain a suffix: lower-case tape and unknown names pass unchanged.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Studio", L"Studio Delay"}, {L"2-Tap", L"2-Tap Delay"},   {L"Modulated", L"Modulated Delay"},
        {L"Mono", L"Mono Delay"},     {L"Pong", L"Pong Delay"},     {L"Tape", L"Tape Delay"},
        {L"Reverse", L"Reverse Delay"}, {L"Tremolo", L"Tremolo / Pan"}, {L"Hall", L"Hall"},
        {L"tape", L"tape"},           {L"", L""},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(DisplayNameOf(name), shown);
}

TEST(EffectTypeSelection, CategoryButtonsAndTheActiveList)
{
    EffectTypeParameters p;
    EXPECT_EQ(ActiveCategory(p), std::nullopt) << "empty lists";
    for (const TypeButton& button : CategoryButtonsOf(p)) {
        EXPECT_FALSE(button.lit);
        EXPECT_EQ(button.text, L"");
    }
    EXPECT_TRUE(TypeButtonsOf(p).empty());

    // Category buttons stand at x 700 from y 152 in steps of 50, 100 wide and 46 high. An empty
    // list gives an unlit button with no text.
    p.categories = {Strings{L"REVERB", L"Hall"}, Strings{}, Strings{L"MOD", L"Chorus"}};
    p.selectedCategory = L"MOD";
    EXPECT_EQ(ActiveCategory(p), 2);
    const auto buttons = CategoryButtonsOf(p);
    EXPECT_EQ(buttons[0], (TypeButton{{700, 152, 800, 198}, L"REVERB", false}));
    EXPECT_EQ(buttons[1], (TypeButton{{700, 202, 800, 248}, L"", false}));
    EXPECT_EQ(buttons[2], (TypeButton{{700, 252, 800, 298}, L"MOD", true}));

    p.selectedCategory = L"DELAY";
    EXPECT_EQ(ActiveCategory(p), std::nullopt) << "a category matching none";
    EXPECT_TRUE(TypeButtonsOf(p).empty());
    p.selectedCategory = L"";
    EXPECT_EQ(ActiveCategory(p), std::nullopt) << "an empty list is never the active one";

    // With two lists named REVERB, the lower index wins.
    p.categories[1] = {L"REVERB", L"Plate"};
    p.selectedCategory = L"REVERB";
    EXPECT_EQ(ActiveCategory(p), 0) << "the first matching list";
}

} // namespace
