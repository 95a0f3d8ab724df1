/*
 * Lays out a row of card slots sharing 600 px with 2 px gaps. SlotWidth gives each slot's width.
 * FirstUnseenSlot cuts the row at the first slot that would paint right of the shown edge.
 * LayOutSlotRow walks the slots left of that cut, labels them and marks where each card starts and
 * how far it reaches; it uses CardSlots for card spans and a fixed two-slot Ext card in the Ky1
 * form. SetSlotListParameter stores the lists those spans and the cells' looks come from.
 */
#include "qiro/screens/SlotRow.h"

#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/ListRead.h"

#include <algorithm>

namespace qiro::screens {

using qiro::drawing::ClampToIntRange;

namespace {

constexpr long long kRowWidth = 600;
constexpr long long kGap = 2;
constexpr int kExtSlot = 8;
constexpr int kExtSlots = 2;

// Index 0 gives "A" and 9 gives "J".
std::wstring SlotLetter(int index) { return std::wstring(1, static_cast<wchar_t>(L'A' + index)); }

} // namespace

bool SetSlotListParameter(SlotLists& lists, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    // The result is the read's own, so a cell of the wrong kind gives false.
    case SlotListId::CardTypeTexts: return cell.read(lists.cardTypes);
    case SlotListId::CardStateTexts: return cell.read(lists.cardStates);
    case SlotListId::PatchInMarks: return cell.read(lists.patchIn);
    case SlotListId::PatchOutMarks: return cell.read(lists.patchOut);
    case SlotListId::CardWidths: return cell.read(lists.cardWidths);
    default: return false;
    }
}

int SlotWidth(int slotCount)
{
    if (slotCount <= 0) return 0;
    // Computed in long long and truncated toward zero: 4 slots give (600 - 8) / 4 = 148, and 1000
    // slots give (600 - 2000) / 1000 = -1.
    return ClampToIntRange((kRowWidth - kGap * slotCount) / slotCount);
}

int CardSlots(const std::vector<int>& cardWidths, int index, int slotCount)
{
    const int width = qiro::drawing::ItemOrDefault(cardWidths, index);
    // A missing, zero or negative width counts as one slot, and a width past slotCount is cut to
    // slotCount.
    return std::clamp(width, 1, std::max(slotCount, 1));
}

int FirstUnseenSlot(int slotCount, long long rowLeft, int slotWidth, int shownRight)
{
    if (slotCount <= 0) return 0;
    // The step is kept at least 1, so a negative slot width (e.g. -1, giving step 1) neither
    // divides by zero nor runs backwards.
    const long long step = std::max<long long>(static_cast<long long>(slotWidth) + kGap, 1);
    // Slot i is unseen once rowLeft + i step - kSlotReachLeft >= shownRight.
    const long long room = static_cast<long long>(shownRight) + kSlotReachLeft - rowLeft;
    if (room <= 0) return 0;
    // Ceiling division gives the smallest i with i * step >= room, which is the first slot past
    // the edge, capped at slotCount.
    const long long first = (room + step - 1) / step;
    return static_cast<int>(std::min<long long>(first, slotCount));
}

std::vector<SlotPlace> LayOutSlotRow(int slotCount, const std::vector<int>& cardWidths, SlotRowForm form,
                                     int shownRight)
{
    std::vector<SlotPlace> places;
    if (slotCount <= 0) return places;
    const long long w = SlotWidth(slotCount);
    // The row's first slot starts one gap in from x 0.
    const int seen = FirstUnseenSlot(slotCount, kGap, static_cast<int>(w), shownRight);
    places.reserve(static_cast<std::size_t>(seen));
    long long nextCard = 0;
    for (int i = 0; i < seen; ++i) {
        // In the Ky1 form, slot 8 is the Ext card whatever its width says.
        const bool ext = form == SlotRowForm::Ky1 && i == kExtSlot;
        const long long x = kGap + i * (w + kGap);
        SlotPlace place;
        place.index = i;
        place.left = ClampToIntRange(x);
        place.right = ClampToIntRange(x + w);
        place.label = ext ? L"Ext" : SlotLetter(i);
        // nextCard is where the next card begins, so slots covered by an earlier card keep
        // startsCard false.
        place.startsCard = i == nextCard;
        if (place.startsCard) {
            const int slots = ext ? kExtSlots : CardSlots(cardWidths, i, slotCount);
            place.cardSlots = slots;
            // long long so a card reaching past the row cannot overflow the next start index.
            nextCard = i + static_cast<long long>(slots);
        }
        // With w 148 and a two-slot card at x 2, this gives 2 + 148 + 150 = 300.
        place.cardRight = ClampToIntRange(x + w + (place.cardSlots - 1) * (w + kGap));
        places.push_back(std::move(place));
    }
    return places;
}

} // namespace qiro::screens
