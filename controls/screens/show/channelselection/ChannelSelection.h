#pragma once

// The channel selection screen's parameter table and what its painting derives from it: which of
// the 35 slots are shown and where, which bus button each shown slot holds, and how a button
// looks for its state and bus type. Pure.

#include "qiro/ColourMath.h"
#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qiro::channelselection {

inline constexpr int kBusSlots = 35;

// Parameter ids of the channel selection screen, in the order of its parameter table. The bus
// buttons take one name id and one type id each, from First (button 0) to Last (button 34).
struct ChannelSelectionId {
    enum : std::int16_t {
        BusStates = 1,
        ButtonsPerRow = 2,
        LeadingSlotsShown = 3,
        TrailingSlotsShown = 4,
        ButtonNameFirst = 100,
        ButtonNameLast = 134,
        ButtonTypeFirst = 200,
        ButtonTypeLast = 234,
    };
};

// Every parameter of the screen with its default.
struct ChannelSelectionParameters {
    std::vector<int> states;                        // 0 deselected, 1 selected, 2 left, 3 right half
    int perRow = 16;
    int leading = 32;                               // slots 0.. shown
    int trailing = 3;                               // slots ..34 shown
    std::array<std::wstring, kBusSlots> names;
    std::array<int, kBusSlots> types{};             // 0 AUX, 1 GRP, 2 MTX, 3 MST
};

// Stores a known id's value when the cell holds the id's kind; any other id (above 234, between
// the groups) stores nothing and gives false.
bool SetChannelSelectionParameter(ChannelSelectionParameters& parameters, std::int16_t id,
                                  const qiro::ValueCell& cell);

// Slot n is shown when n is below the leading count or at least 35 - the trailing count, both
// compared as unsigned numbers (a negative leading count shows every slot).
bool SlotShown(int slot, int leading, int trailing);

struct BusButtonPlace {
    int slot = 0;
    int button = 0; // k: the k-th shown slot holds button k
    qiro::drawing::Box box;
    friend bool operator==(const BusButtonPlace&, const BusButtonPlace&) = default;
};
// The shown slots in order, 48 x 48 on a grid from (1, 75): 50 px to the right after each slot,
// back to x = 1 and 51 px down after every perRow slots (never for perRow 0 or less). Hidden
// slots keep their place.
std::vector<BusButtonPlace> LayOutBusButtons(int perRow, int leading, int trailing);

// How a button looks: an image list name (none when null) and its text colour.
enum class TextColour { Unchanged, Black, White, Palette };
struct ButtonLook {
    const wchar_t* image = nullptr;
    TextColour text = TextColour::Unchanged;
    const wchar_t* paletteColour = nullptr; // for TextColour::Palette
};
// A button without a state keeps the text colour and has no image. State 0 shows "SCREEN OSC
// Setup Bus Deselect" in its type's colour, states 1-3 the type's selected, left-half or
// right-half image with black text; any other state keeps the colour and has no image. A type
// outside 0-3 has no colour or image of its own: what the type would give is left out.
ButtonLook LookOf(bool hasState, int state, int type);

// Every image list the screen draws a bus button with.
const std::vector<const wchar_t*>& BusButtonImageNames();

} // namespace qiro::channelselection
