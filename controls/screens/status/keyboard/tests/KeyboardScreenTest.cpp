/*
 * Tests the keyboard screen's pure helpers: the parameter table behind SetKeyboardParameter,
 * TextToInt, KeyLookOf for a key's caption and pressed state, and LayOutKeyboardFields for the
 * long and short label fields. Each test builds a KeyboardParameters by hand, fills it directly or
 * through SetKeyboardParameter, and checks the results with no drawing involved.
 */
#include "KeyboardKeys.h"
#include "KeyboardScreen.h"

#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace qiro::screens;
using qiro::drawing::Box;

// Numbers each caption after its prefix, so ("a", 3) gives a0, a1, a2. A key's caption then shows
// both its caption set and its index.
std::vector<std::wstring> Captions(const std::wstring& prefix, int count)
{
    std::vector<std::wstring> captions;
    for (int i = 0; i < count; ++i) captions.push_back(prefix + std::to_wstring(i));
    return captions;
}

// Written from the keyboard's parameter table.
TEST(KeyboardScreen, IdsReachTheirMembers)
{
    using P = KeyboardParameters;
    using qiro_testkit::ElementOf;
    // Each entry gives an id, a value of that id's kind and the member the value is expected to
    // land in. ElementOf picks one of the three caption sets, so ids 20 to 22 each fill one set.
    qiro_testkit::ExpectIdsReachTheirMembers<P>(
        {
            {1, 1001, &P::modifierLevel},
            {2, 1002, &P::capsActive},
            {3, 1003, &P::activeLabel},
            {4, L"Kick In", &P::longLabel},
            {5, L"Kick", &P::shortLabel},
            {7, 1007, &P::cursor},
            {8, std::vector<int>{0, 1}, &P::pressed},
            {9, L"LONG", &P::longCaption},
            {10, L"SHORT", &P::shortCaption},
            {11, 1011, &P::longSelected},
            {12, 1012, &P::shortSelected},
            {13, L"3", &P::swatch},
            {14, L"colours", &P::colourRow},
            {20, Captions(L"a", 3), ElementOf(&P::captions, 0)},
            {21, Captions(L"b", 3), ElementOf(&P::captions, 1)},
            {22, Captions(L"c", 3), ElementOf(&P::captions, 2)},
        },
        SetKeyboardParameter);
}

TEST(KeyboardScreen, ParameterTableStoresKnownIdsOfTheirKind)
{
    KeyboardParameters p;
    // The default of longSelected is 1, unlike the other integer ids.
    EXPECT_EQ(p.longSelected, 1);
    const std::wstring text = L"Kick";
    const std::vector<int> pressed{0, 1};
    const auto captions = Captions(L"c", 3);
    // Each integer id is written with its own number as the value, so a member's value shows which
    // id reached it: cursor 7, shortSelected 12.
    for (std::int16_t id : {1, 2, 3, 7, 11, 12}) EXPECT_TRUE(SetKeyboardParameter(p, id, qiro::ValueCell(id))) << id;
    for (std::int16_t id : {4, 5, 9, 10, 13, 14}) EXPECT_TRUE(SetKeyboardParameter(p, id, qiro::ValueCell(text))) << id;
    EXPECT_TRUE(SetKeyboardParameter(p, 8, qiro::ValueCell(pressed)));
    for (std::int16_t id : {20, 21, 22}) EXPECT_TRUE(SetKeyboardParameter(p, id, qiro::ValueCell(captions))) << id;
    EXPECT_EQ(p.cursor, 7);
    EXPECT_EQ(p.shortSelected, 12);
    EXPECT_EQ(p.swatch, text);
    EXPECT_EQ(p.pressed, pressed);
    EXPECT_EQ(p.captions[2], captions);

    // Ids outside the table are rejected: 0, the gap at 6, the gap from 15 to 19, 23 past the last
    // caption set, and a negative id.
    for (std::int16_t id : {0, 6, 15, 19, 23, -1}) EXPECT_FALSE(SetKeyboardParameter(p, id, qiro::ValueCell(1))) << id;
    // A value of the wrong kind is rejected and the member keeps its earlier value: swatch stays
    // "Kick" and modifierLevel stays 1 from the loop above.
    EXPECT_FALSE(SetKeyboardParameter(p, 13, qiro::ValueCell(3)));
    EXPECT_FALSE(SetKeyboardParameter(p, 20, qiro::ValueCell(text)));
    EXPECT_FALSE(SetKeyboardParameter(p, 1, qiro::ValueCell(text)));
    EXPECT_EQ(p.swatch, text);
    EXPECT_EQ(p.modifierLevel, 1);
}

TEST(KeyboardScreen, TextToIntNeverThrows)
{
    // No digits gives 0, a leading space is skipped, trailing letters are ignored, and too many
    // digits saturate at INT_MAX or INT_MIN.
    const std::pair<std::wstring, int> cases[] = {
        {L"3", 3},   {L"", 0},    {L"abc", 0},   {L"7", 7},           {L" 12x", 12},
        {L"-2", -2}, {L"+4", 4},  {L"-", 0},     {L"99999999999999", INT_MAX}, {L"-99999999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(TextToInt(text), value) << text;
}

TEST(KeyboardScreen, KeyLooks)
{
    KeyboardParameters p;
    // Sixty captions per set cover keys 0 to 59, and pressed has a matching 60 entries.
    p.captions = {Captions(L"n", 60), Captions(L"s", 60), Captions(L"c", 60)};
    p.pressed.assign(60, 0);
    p.pressed[5] = 1;
    p.pressed[28] = 1;
    p.pressed[41] = 2;
    p.pressed[58] = 1;
    EXPECT_EQ(KeyLookOf(p, 5), (KeyLook{true, L"n5"}));
    // The caps key follows id 2 alone.
    EXPECT_EQ(KeyLookOf(p, 28), (KeyLook{false, L"n28"}));
    p.capsActive = 1;
    p.pressed[28] = 0;
    // With capsActive 1 the caps key shows pressed even though its pressed entry is 0.
    EXPECT_EQ(KeyLookOf(p, 28), (KeyLook{true, L"n28"}));
    p.capsActive = 2;
    EXPECT_FALSE(KeyLookOf(p, 28).pressed);
    // Pressed means exactly 1.
    EXPECT_FALSE(KeyLookOf(p, 41).pressed);
    // The arrows carry no caption.
    EXPECT_EQ(KeyLookOf(p, 58), (KeyLook{true, L""}));
    // Key 59 has pressed 0, so it is neither pressed nor captioned; key 57 below still has its
    // caption.
    EXPECT_EQ(KeyLookOf(p, 59), (KeyLook{false, L""}));
    EXPECT_EQ(KeyLookOf(p, 57).caption, L"n57");
    // The set of the modifier level; a level outside 0 to 2 shows no captions.
    p.modifierLevel = 2;
    EXPECT_EQ(KeyLookOf(p, 0).caption, L"c0");
    for (int level : {3, 5, -1, INT_MIN}) {
        p.modifierLevel = level;
        EXPECT_EQ(KeyLookOf(p, 0).caption, L"") << level;
    }
}

TEST(KeyboardScreen, ShortCaptionSetsAndPressedLists)
{
    KeyboardParameters p;
    p.captions[0] = Captions(L"n", 10);
    p.pressed.assign(40, 1);
    // A caption set of ten entries leaves key 10 with an empty caption, and a pressed list of 40
    // leaves keys 40 and up unpressed.
    EXPECT_EQ(KeyLookOf(p, 9).caption, L"n9");
    EXPECT_EQ(KeyLookOf(p, 10).caption, L"");
    EXPECT_TRUE(KeyLookOf(p, 39).pressed);
    EXPECT_FALSE(KeyLookOf(p, 40).pressed);
    EXPECT_FALSE(KeyLookOf(p, 59).pressed);
}

TEST(KeyboardScreen, FieldsWithAndWithoutAShortLabel)
{
    KeyboardParameters p;
    // No short label: one long field 150 px with the long image.
    KeyboardFields fields = LayOutKeyboardFields(p, 40, 0);
    // A default KeyboardParameters has no short caption, so only the long field is laid out.
    EXPECT_FALSE(fields.hasShort);
    EXPECT_EQ(fields.longImage, FieldImage::LongDeselect);
    EXPECT_EQ(fields.longLeft, 61);
    EXPECT_EQ(fields.longText, (Box{61, 10, 201, 40}));
    // A short label: the long field 88 px, selected by id 11; the short one after both captions.
    p.shortCaption = L"Short";
    fields = LayOutKeyboardFields(p, 40, 30);
    EXPECT_TRUE(fields.hasShort);
    EXPECT_EQ(fields.longImage, FieldImage::LabelSelect);
    EXPECT_EQ(fields.longText, (Box{61, 10, 139, 40}));
    // The short caption's x, traced from the first argument: 40 + 88 + 16 + 7 = 151.
    EXPECT_EQ(fields.shortCaptionX, 40 + 88 + 16 + 7);
    EXPECT_EQ(fields.shortImage, FieldImage::LabelDeselect);
    // The short text box comes from the second argument: 30 + 151 + 3 = 184, inset to 189 and 267.
    const int u = 30 + 151 + 3;
    EXPECT_EQ(fields.shortText, (Box{u + 5, 10, u + 83, 40}));
    p.longSelected = 0;
    p.shortSelected = 1;
    fields = LayOutKeyboardFields(p, 40, 30);
    EXPECT_EQ(fields.longImage, FieldImage::LabelDeselect);
    EXPECT_EQ(fields.shortImage, FieldImage::LabelSelect);
    // Extreme widths stay within an int.
    fields = LayOutKeyboardFields(p, INT_MAX, INT_MAX);
    // With INT_MAX inputs the short box's right edge clamps to INT_MAX and does not wrap to a
    // negative value.
    EXPECT_EQ(fields.shortText.right, INT_MAX);
}

} // namespace
