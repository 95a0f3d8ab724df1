/*
 * Reads the channel selection parameters and derives the bus button layout and looks for kBusSlots
 * slots. Fixed ids set the states, the per-row count and the leading and trailing shown counts.
 * Two id ranges set one name and one type per slot. SlotShown keeps the first leading slots and
 * the last trailing ones, and LayOutBusButtons places those slots on a grid. LookOf picks a
 * button's image and text colour from its state and type. BusButtonImageNames lists every distinct
 * image once, for fetching.
 */
#include "ChannelSelection.h"

namespace qiro::channelselection {

using qiro::drawing::Box;

bool SetChannelSelectionParameter(ChannelSelectionParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    using Id = ChannelSelectionId;
    // These checks keep id - first within 0 to kBusSlots - 1 for both ranges.
    static_assert(Id::ButtonNameLast - Id::ButtonNameFirst + 1 == kBusSlots, "one name id per button");
    static_assert(Id::ButtonTypeLast - Id::ButtonTypeFirst + 1 == kBusSlots, "one type id per button");
    switch (id) {
    case Id::BusStates: return cell.read(p.states);
    case Id::ButtonsPerRow: return cell.read(p.perRow);
    case Id::LeadingSlotsShown: return cell.read(p.leading);
    case Id::TrailingSlotsShown: return cell.read(p.trailing);
    default: break;
    }
    if (id >= Id::ButtonNameFirst && id <= Id::ButtonNameLast) {
        return cell.read(p.names[static_cast<std::size_t>(id - Id::ButtonNameFirst)]);
    }
    if (id >= Id::ButtonTypeFirst && id <= Id::ButtonTypeLast) {
        return cell.read(p.types[static_cast<std::size_t>(id - Id::ButtonTypeFirst)]);
    }
    return false;
}

bool SlotShown(int slot, int leading, int trailing)
{
    // 35 - trailing in unsigned arithmetic: the same number the signed sum would give, without
    // its overflow.
    const unsigned n = static_cast<unsigned>(slot);
    // For example, with leading 2 and trailing 3 of 35 slots, slots 0, 1, 32, 33 and 34 are shown.
    return n < static_cast<unsigned>(leading) || n >= static_cast<unsigned>(kBusSlots) - static_cast<unsigned>(trailing);
}

std::vector<BusButtonPlace> LayOutBusButtons(int perRow, int leading, int trailing)
{
    constexpr int kLeft = 1;
    constexpr int kTop = 75;
    std::vector<BusButtonPlace> places;
    int x = kLeft;
    int y = kTop;
    int inRow = 0;
    for (int slot = 0; slot < kBusSlots; ++slot) {
        if (SlotShown(slot, leading, trailing)) {
            // The second value is the running count of shown slots. A hidden slot still moves x,
            // so it leaves a gap. Each 48-pixel box sits in a 50-pixel step, and rows step 51.
            places.push_back(BusButtonPlace{slot, static_cast<int>(places.size()), Box{x, y, x + 48, y + 48}});
        }
        x += 50;
        // A counter, not a remainder: a per-row count of 0 or less never wraps.
        if (++inRow == perRow) {
            inRow = 0;
            x = kLeft;
            y += 51;
        }
    }
    return places;
}

namespace {

constexpr const wchar_t* kDeselect = L"SCREEN OSC Setup Bus Deselect";
// Rows: states 1, 2, 3; columns: types AUX, GRP, MTX, MST.
constexpr const wchar_t* kSelectedImages[3][4] = {
    {L"SCREEN OSC Setup AUX Select", L"SCREEN OSC Setup GRP Select", L"SCREEN OSC Setup MTX Select",
     L"SCREEN OSC Setup MST Select"},
    {L"SCREEN OSC Setup Bus Select Left", L"SCREEN OSC Setup Bus Grp Select Left",
     L"SCREEN OSC Setup Matrix Select Left", L"SCREEN OSC Setup MST Select"},
    {L"SCREEN OSC Setup Bus Select Right", L"SCREEN OSC Setup Bus Grp Select Right",
     L"SCREEN OSC Setup Matrix Select Right", L"SCREEN OSC Setup MST Select"},
};
constexpr const wchar_t* kDeselectedColours[3] = {L"AUX Indication", L"GRP Indication", L"MTX Indication"};

// Types 0 to 3 index the image table's columns.
bool KnownType(int type) { return type >= 0 && type <= 3; }

} // namespace

// With no state, or a state outside 0 to 3, the default look is returned. State 0 gives the
// deselect image, with white text for type 3 and a palette colour for types 0 to 2. States 1 to 3
// give black text, and also an image when the type is known.
ButtonLook LookOf(bool hasState, int state, int type)
{
    ButtonLook look;
    if (!hasState) return look;
    if (state == 0) {
        look.image = kDeselect;
        if (type == 3) {
            look.text = TextColour::White;
        } else if (KnownType(type)) {
            look.text = TextColour::Palette;
            // Type 3 was handled above, so the index here is 0 to 2, within the three colour
            // names.
            look.paletteColour = kDeselectedColours[type];
        }
        return look;
    }
    if (state >= 1 && state <= 3) {
        look.text = TextColour::Black;
        // The state picks a row: state 1 gives row 0.
        if (KnownType(type)) look.image = kSelectedImages[state - 1][type];
    }
    return look;
}

const std::vector<const wchar_t*>& BusButtonImageNames()
{
    // The list is built once, on the first call. Names are compared by content because the MST
    // image repeats in every row. The deselect image comes first, then the others in table order.
    static const std::vector<const wchar_t*> names = [] {
        std::vector<const wchar_t*> all{kDeselect};
        for (const auto& row : kSelectedImages) {
            for (const wchar_t* name : row) {
                bool listed = false;
                for (const wchar_t* other : all) listed = listed || std::wstring(other) == name;
                if (!listed) all.push_back(name);
            }
        }
        return all;
    }();
    return names;
}

} // namespace qiro::channelselection
