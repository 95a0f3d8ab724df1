#pragma once

// The row of card slots of the local I/O and stagebox status pages: n slots side by side across
// 600 px, each card covering one or more slots from where it starts. Pure; positions are worked
// out in 64 bits and a card's width is kept between 1 and the number of slots, so no list a host
// sends makes a card end before it starts or overflow.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qiro::screens {

// Parameter ids of the slot lists, the first five rows of both I/O pages' parameter tables.
struct SlotListId {
    enum : std::int16_t {
        CardTypeTexts = 1,
        CardStateTexts = 2,
        PatchInMarks = 3,
        PatchOutMarks = 4,
        CardWidths = 5,
    };
};

// The lists that describe the slots: one entry per slot.
struct SlotLists {
    std::vector<std::wstring> cardTypes;
    std::vector<std::wstring> cardStates; // "ok", "error", "fail", "missing" or other
    std::vector<int> patchIn;             // non-zero: set
    std::vector<int> patchOut;
    std::vector<int> cardWidths;          // slots per card
};
// Stores the slot list ids when the cell holds the id's kind; false for any other id or kind.
bool SetSlotListParameter(SlotLists& lists, std::int16_t id, const qiro::ValueCell& cell);

// General: each card of its own width, every slot with its own number cell. Ky1: slot 8 is the
// "Ext" slot, two slots wide whatever its width says, and a card has one number cell over its
// whole width.
enum class SlotRowForm { General, Ky1 };

struct SlotPlace {
    int index = 0;
    int left = 0;            // x of the slot
    int right = 0;           // x + slot width: the slot's own right edge
    bool startsCard = false; // a card is drawn from this slot
    int cardSlots = 1;       // slots the card covers (for a card start)
    int cardRight = 0;       // where the card ends: right + (slots - 1)(slot width + 2)
    std::wstring label;      // "A" + index, or "Ext"
    friend bool operator==(const SlotPlace&, const SlotPlace&) = default;
};

// (600 - 2 n) / n, integer division; n of 0 or less gives 0.
int SlotWidth(int slotCount);

// How many slots the card of a slot covers: its width entry, 1 when the entry is missing, 0 or
// less; at most the number of slots.
int CardSlots(const std::vector<int>& cardWidths, int index, int slotCount);

// How far left of its x a slot's pieces can paint: in a slot of width -1 or 0 the status box,
// inset 3 px on either side, is framed from x + 3 back to x - 5. With a margin.
inline constexpr int kSlotReachLeft = 8;

// The slots start further right one after another (by w + 2, at least 1 px), and a slot paints
// nothing left of its x - kSlotReachLeft: the first slot index whose pieces lie wholly at or
// right of shownRight (slotCount when every slot can be seen).
int FirstUnseenSlot(int slotCount, long long rowLeft, int slotWidth, int shownRight);

// One place per slot that can paint left of shownRight (the control's width), left to right: a
// list far longer than the row has room for costs no more than the slots that can be seen. A
// slot inside a card started before it has startsCard false. Slot i starts at 2 + i (w + 2)
// with w = SlotWidth(slotCount).
std::vector<SlotPlace> LayOutSlotRow(int slotCount, const std::vector<int>& cardWidths, SlotRowForm form,
                                     int shownRight);

} // namespace qiro::screens
