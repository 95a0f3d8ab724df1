#pragma once

// The stagebox status screen's parameter table and where its pieces go: the selector buttons of
// the stageboxes a model supports and the card slots of the selected stagebox. Pure.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"
#include "qiro/screens/SlotRow.h"
#include "qiro/screens/StatusLooks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qiro::screens {

// Parameter ids of the stagebox status screen, in the order of its parameter table; the slot
// lists come first, as on the local I/O page.
struct StageboxStatusId : SlotListId {
    enum : std::int16_t {
        PowerSupplyStates = 6,
        SupplyVoltageState7 = 7,
        SupplyVoltageState8 = 8,
        ConnectionState = 9,
        SpareText10 = 10,
        SpareText11 = 11,
        SpareInt12 = 12,
        SpareInt13 = 13,
        SpareInt14 = 14,
        SpareInt15 = 15,
        StageboxState1 = 16,
        StageboxState2 = 17,
        StageboxState3 = 18,
        StageboxState4 = 19,
        StageboxState5 = 20,
        StageboxState6 = 21,
        SelectedStagebox = 22,
        ConsoleModelName = 23,
        HideCards = 24,
    };
};

// Every parameter of the screen with its default.
struct StageboxStatusParameters {
    SlotLists slots;                      // the slot row
    std::vector<int> powerSupplies;       // stored, not drawn
    int vdSupply = -1;                    // stored, not drawn
    int vaSupply = -1;                    // stored, not drawn
    int connection = 0;                   // of the selected stagebox; 1 ok, -1 none
    std::wstring text10;                  // stored, not drawn
    std::wstring text11;                  // stored, not drawn
    int value12 = 0;                      // these four stored, not drawn
    int value13 = 0;
    int value14 = 1;
    int value15 = -1;
    int stageboxStates[6] = {0, 0, 0, 0, 0, 0}; // stagebox 1 to 6
    std::wstring selected;                // the selected stagebox's number as text
    std::wstring model;
    int hideCards = 0;                    // with the connection state -1, non-zero hides the card area
};

// Stores a known id's value (1 to 24) when the cell holds the id's kind; false otherwise.
bool SetStageboxStatusParameter(StageboxStatusParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// One selector button: stagebox index + 1 is its number.
struct SelectorButton {
    int index = 0;
    qiro::drawing::Box button;   // the button's rectangle; its image goes at (left + 1, 21)
    qiro::drawing::Box caption;  // where "R01" ... is centred
    std::wstring text;
    bool selected = false;
    std::optional<StatusBoxLook> state; // the state box's look; none for state -1
    qiro::drawing::Box stateBox;
};
// The "Ky1" has stagebox 5 only, the "Ky2k" and "Ky3k" 5 and 6, every other model 1 to 6. A
// button is selected when id 22 is exactly its number in decimal ("5", not "05").
std::vector<SelectorButton> SelectorButtons(const StageboxStatusParameters& parameters);

// The card area is drawn unless id 9 is -1 and id 24 is not 0.
bool CardAreaShown(const StageboxStatusParameters& parameters);

// A slot of the card area: its card image, type text and status cell when a card starts there,
// a bevel for the empty slots of a stagebox without cards, and its letter cell.
struct StageboxSlot {
    bool hasCard = false;
    bool doublePanel = false;
    qiro::drawing::Box card;       // image at its top-left; the type text along its top
    std::wstring type;
    std::optional<StatusBoxLook> status;
    qiro::drawing::Box statusBox;
    bool bevel = false;            // an empty slot: a raised bevel over card
    qiro::drawing::Box letter;
    std::wstring label;
    bool patchIn = false;
    bool patchOut = false;
};
// With cards (id 1 not empty) the slot row of ids 1 to 5, cards from y 96 to 195, as far as its
// slots can paint left of shownRight (the control's width); without them twelve bevelled empty
// slots "A" to "L". Marks only when ids 3 and 4 both hold entries.
std::vector<StageboxSlot> StageboxSlots(const StageboxStatusParameters& parameters, int shownRight);

} // namespace qiro::screens
