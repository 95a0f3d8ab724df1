/*
 * Unit tests for the pure parts of the channel selection screen: storing parameters by id and
 * kind, laying out the shown slots, and choosing each button's look. Each layout case gives the
 * full place count and then checks a few buttons' slots and boxes.
 */
#include "ChannelSelection.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using namespace qiro::channelselection;
using qiro::drawing::Box;

TEST(ChannelSelection, ParameterTable)
{
    ChannelSelectionParameters p;
    const std::vector<int> states{0, 1, 2, 3};
    // A vector stores the states; an int cell at id 1 is refused and leaves the stored states as
    // they were.
    EXPECT_TRUE(SetChannelSelectionParameter(p, 1, qiro::ValueCell(states)));
    EXPECT_EQ(p.states, states);
    EXPECT_FALSE(SetChannelSelectionParameter(p, 1, qiro::ValueCell(1)));
    EXPECT_EQ(p.states, states);
    struct IntCase {
        std::int16_t id;
        const int* member;
    };
    // Each int id, from the first and last type ids to the three counts, stores a negative value
    // as given. Each refuses a string or vector and keeps the value already stored.
    const IntCase ints[] = {{2, &p.perRow}, {3, &p.leading}, {4, &p.trailing}, {200, &p.types[0]}, {234, &p.types[34]}};
    for (const IntCase& c : ints) {
        EXPECT_TRUE(SetChannelSelectionParameter(p, c.id, qiro::ValueCell(-7))) << c.id;
        EXPECT_EQ(*c.member, -7) << c.id;
        EXPECT_FALSE(SetChannelSelectionParameter(p, c.id, qiro::ValueCell(std::wstring(L"1")))) << c.id;
        EXPECT_FALSE(SetChannelSelectionParameter(p, c.id, qiro::ValueCell(states))) << c.id;
        EXPECT_EQ(*c.member, -7) << c.id;
    }
    // Name ids map to names[id - 100]: 100, 117 and 134 fill entries 0, 17 and 34.
    for (const std::int16_t id : {100, 117, 134}) {
        const std::wstring name = L"AUX " + std::to_wstring(id);
        EXPECT_TRUE(SetChannelSelectionParameter(p, id, qiro::ValueCell(name))) << id;
        EXPECT_EQ(p.names[static_cast<std::size_t>(id - 100)], name);
        EXPECT_FALSE(SetChannelSelectionParameter(p, id, qiro::ValueCell(1))) << id;
    }
    // Ids below 1, between the groups, just past each group and at the int16 maximum are refused
    // for both kinds.
    for (const std::int16_t id : {-1, 0, 5, 99, 135, 199, 235, 236, 300, 32767}) {
        EXPECT_FALSE(SetChannelSelectionParameter(p, id, qiro::ValueCell(1))) << id;
        EXPECT_FALSE(SetChannelSelectionParameter(p, id, qiro::ValueCell(std::wstring(L"x")))) << id;
    }
}

struct Expected {
    int button;
    int slot;
    int x;
    int y;
};

// The count covers every place. Only the listed buttons are checked, by index, and each must have
// a 48 x 48 box at its expected corner.
void ExpectPlaces(const std::vector<BusButtonPlace>& places, std::size_t count, std::initializer_list<Expected> some,
                  const char* what)
{
    EXPECT_EQ(places.size(), count) << what;
    for (const Expected& e : some) {
        ASSERT_LT(static_cast<std::size_t>(e.button), places.size()) << what;
        const BusButtonPlace& place = places[static_cast<std::size_t>(e.button)];
        EXPECT_EQ(place.button, e.button) << what;
        EXPECT_EQ(place.slot, e.slot) << what << " button " << e.button;
        EXPECT_EQ(place.box, (Box{e.x, e.y, e.x + 48, e.y + 48})) << what << " button " << e.button;
    }
}

TEST(ChannelSelection, SlotPlacesAndPacking)
{
    // At 16 per row, slot 15 ends row 0 at x 1 + 15 * 50 = 751, and slot 16 starts row 1 at y 75 +
    // 51 = 126.
    ExpectPlaces(LayOutBusButtons(16, 32, 3), 35,
                 {{0, 0, 1, 75}, {1, 1, 51, 75}, {15, 15, 751, 75}, {16, 16, 1, 126}, {31, 31, 751, 126},
                  {32, 32, 1, 177}, {34, 34, 101, 177}},
                 "defaults");
    ExpectPlaces(LayOutBusButtons(16, 24, 3), 27,
                 {{23, 23, 351, 126}, {24, 32, 1, 177}, {25, 33, 51, 177}, {26, 34, 101, 177}},
                 "leading 24: slots 24-31 are gaps");
    // -1 read as unsigned exceeds every slot number, so every slot is shown.
    ExpectPlaces(LayOutBusButtons(16, -1, 0), 35, {{34, 34, 101, 177}}, "leading -1 counts as large");
    // 35 - 40 is -5, which is huge as unsigned, so no slot reaches it and only slots 0-31 are
    // shown.
    ExpectPlaces(LayOutBusButtons(16, 32, 40), 32, {{31, 31, 751, 126}}, "trailing above 35 shows no trailing slot");
    ExpectPlaces(LayOutBusButtons(16, 0, 35), 35, {{0, 0, 1, 75}}, "trailing 35 shows every slot");
    // 35 - (-1) = 36 is past slot 34, so only the two leading slots are shown.
    ExpectPlaces(LayOutBusButtons(16, 2, -1), 2, {{1, 1, 51, 75}}, "trailing -1 counts as large");
    // With leading 0, both extreme trailing counts must show nothing.
    ExpectPlaces(LayOutBusButtons(16, 0, INT_MIN), 0, {}, "35 - INT_MIN without overflow");
    ExpectPlaces(LayOutBusButtons(16, 0, INT_MAX), 0, {}, "35 - INT_MAX");
    // Without wrapping, slot 16 sits at x 1 + 16 * 50 = 801 and slot 34 at 1701, both on row 0.
    ExpectPlaces(LayOutBusButtons(0, 32, 3), 35, {{16, 16, 801, 75}, {34, 34, 1701, 75}}, "per row 0 never wraps");
    ExpectPlaces(LayOutBusButtons(-3, 32, 3), 35, {{34, 34, 1701, 75}}, "per row below 0 never wraps");
    // At 8 per row, slot 34 is in row 4 (34 / 8), column 2: x 101 and y 75 + 4 * 51 = 279.
    ExpectPlaces(LayOutBusButtons(8, 32, 3), 35, {{7, 7, 351, 75}, {8, 8, 1, 126}, {34, 34, 101, 279}}, "per row 8");
    // Only slots 0 and 34 are shown, but slot 34 keeps its row-34 place, 34 * 51 px below slot 0.
    ExpectPlaces(LayOutBusButtons(1, 1, 1), 2, {{0, 0, 1, 75}, {1, 34, 1, 75 + 34 * 51}}, "per row 1");
}

TEST(ChannelSelection, LookOfAButtonByStateAndType)
{
    struct Case {
        bool hasState;
        int state;
        int type;
        const wchar_t* image;
        TextColour text;
        const wchar_t* palette;
    };
    // MST uses one image for all three shown states and is white when deselected. The other types
    // have their own selected, left and right images.
    const Case cases[] = {
        {true, 0, 0, L"SCREEN OSC Setup Bus Deselect", TextColour::Palette, L"AUX Indication"},
        {true, 0, 1, L"SCREEN OSC Setup Bus Deselect", TextColour::Palette, L"GRP Indication"},
        {true, 0, 2, L"SCREEN OSC Setup Bus Deselect", TextColour::Palette, L"MTX Indication"},
        {true, 0, 3, L"SCREEN OSC Setup Bus Deselect", TextColour::White, nullptr},
        {true, 1, 0, L"SCREEN OSC Setup AUX Select", TextColour::Black, nullptr},
        {true, 1, 1, L"SCREEN OSC Setup GRP Select", TextColour::Black, nullptr},
        {true, 1, 2, L"SCREEN OSC Setup MTX Select", TextColour::Black, nullptr},
        {true, 1, 3, L"SCREEN OSC Setup MST Select", TextColour::Black, nullptr},
        {true, 2, 0, L"SCREEN OSC Setup Bus Select Left", TextColour::Black, nullptr},
        {true, 2, 1, L"SCREEN OSC Setup Bus Grp Select Left", TextColour::Black, nullptr},
        {true, 2, 2, L"SCREEN OSC Setup Matrix Select Left", TextColour::Black, nullptr},
        {true, 2, 3, L"SCREEN OSC Setup MST Select", TextColour::Black, nullptr},
        {true, 3, 0, L"SCREEN OSC Setup Bus Select Right", TextColour::Black, nullptr},
        {true, 3, 1, L"SCREEN OSC Setup Bus Grp Select Right", TextColour::Black, nullptr},
        {true, 3, 2, L"SCREEN OSC Setup Matrix Select Right", TextColour::Black, nullptr},
        {true, 3, 3, L"SCREEN OSC Setup MST Select", TextColour::Black, nullptr},
        // an unknown state keeps the colour and draws no image
        {true, 4, 1, nullptr, TextColour::Unchanged, nullptr},
        {true, -1, 0, nullptr, TextColour::Unchanged, nullptr},
        // a type outside 0-3: what its table entry would give is left out
        {true, 0, 7, L"SCREEN OSC Setup Bus Deselect", TextColour::Unchanged, nullptr},
        {true, 1, 7, nullptr, TextColour::Black, nullptr},
        {true, 3, -1, nullptr, TextColour::Black, nullptr},
        {true, 2, INT_MIN, nullptr, TextColour::Black, nullptr},
        // no state for the button
        {false, 0, 1, nullptr, TextColour::Unchanged, nullptr},
    };
    for (const Case& c : cases) {
        const ButtonLook look = LookOf(c.hasState, c.state, c.type);
        const std::wstring image = look.image != nullptr ? look.image : L"(none)";
        EXPECT_EQ(image, c.image != nullptr ? c.image : L"(none)") << c.state << " " << c.type;
        EXPECT_EQ(look.text, c.text) << c.state << " " << c.type;
        const std::wstring palette = look.paletteColour != nullptr ? look.paletteColour : L"";
        EXPECT_EQ(palette, c.palette != nullptr ? c.palette : L"") << c.state << " " << c.type;
    }
    // The eleven names are the Deselect image, four selected images and three left and three right
    // half images.
    EXPECT_EQ(BusButtonImageNames().size(), 11u);
}

} // namespace
