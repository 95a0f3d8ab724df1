/*
 * Pure layout of the stagebox status page. It stores parameter values by id and builds one
 * selector button for each stagebox the console model offers. It also lays out the card slots:
 * twelve empty lettered slots when no card types are given, otherwise the row from LayOutSlotRow.
 * Nothing here draws; the control paints what these functions return.
 */
#include "StageboxStatusScreen.h"

#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/ConsoleModel.h"
#include "qiro/drawing/ListRead.h"
#include "qiro/screens/SlotRow.h"

namespace qiro::screens {

using qiro::drawing::RowCountOf;
using qiro::drawing::Box;
using qiro::drawing::ConsoleModel;
using qiro::drawing::IsConsoleModel;
using qiro::drawing::ItemOrDefault;

namespace {

// Cards span y 96 to 195, and the letter cells sit below them from 195 to 220.
constexpr int kCardTop = 96;
constexpr int kCardBottom = 195;
constexpr int kLetterBottom = 220;
constexpr int kEmptySlots = 12;

// Ky1 offers only stagebox index 4, and Ky2k or Ky3k offer 4 and 5. Any other model text, an empty
// one included, offers all six.
std::vector<int> StageboxesOf(const std::wstring& model)
{
    if (IsConsoleModel(model, {ConsoleModel::Ky1})) return {4};
    if (IsConsoleModel(model, {ConsoleModel::Ky2k, ConsoleModel::Ky3k})) return {4, 5};
    return {0, 1, 2, 3, 4, 5};
}

// Only numbers below 10 get a leading zero: 5 gives "05" and 12 gives "12".
std::wstring TwoDigits(int number) { return (number < 10 ? L"0" : L"") + std::to_wstring(number); }

} // namespace

bool SetStageboxStatusParameter(StageboxStatusParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    using Id = StageboxStatusId;
    // Every id from CardTypeTexts to CardWidths goes to the shared slot-list setter.
    if (id >= Id::CardTypeTexts && id <= Id::CardWidths) return SetSlotListParameter(p.slots, id, cell);
    switch (id) {
    case Id::PowerSupplyStates: return cell.read(p.powerSupplies);
    case Id::SupplyVoltageState7: return cell.read(p.vdSupply);
    case Id::SupplyVoltageState8: return cell.read(p.vaSupply);
    case Id::ConnectionState: return cell.read(p.connection);
    case Id::SpareText10: return cell.read(p.text10);
    case Id::SpareText11: return cell.read(p.text11);
    case Id::SpareInt12: return cell.read(p.value12);
    case Id::SpareInt13: return cell.read(p.value13);
    case Id::SpareInt14: return cell.read(p.value14);
    case Id::SpareInt15: return cell.read(p.value15);
    case Id::StageboxState1:
    case Id::StageboxState2:
    case Id::StageboxState3:
    case Id::StageboxState4:
    case Id::StageboxState5:
    // The six state ids map to stageboxStates[0] to [5] by their offset from StageboxState1, which
    // relies on those ids being consecutive.
    case Id::StageboxState6: return cell.read(p.stageboxStates[id - Id::StageboxState1]);
    case Id::SelectedStagebox: return cell.read(p.selected);
    case Id::ConsoleModelName: return cell.read(p.model);
    case Id::HideCards: return cell.read(p.hideCards);
    // Unknown ids store nothing and return false.
    default: return false;
    }
}

std::vector<SelectorButton> SelectorButtons(const StageboxStatusParameters& p)
{
    std::vector<SelectorButton> buttons;
    for (const int a : StageboxesOf(p.model)) {
        SelectorButton button;
        button.index = a;
        // For index 4 the button spans x 425 to 475 and y 21 to 70. Its caption is inset to 426 to
        // 474, and its state box runs from 430 to 470 at y 74 to 89.
        button.button = Box{100 * a + 25, 21, 100 * a + 75, 70};
        button.caption = Box{button.button.left + 1, 21, button.button.right - 1, 68};
        // Labels count from 1: index 4 reads "R05".
        button.text = L"R" + TwoDigits(a + 1);
        // The selection is compared as text, so "5" selects index 4 while "05" selects nothing.
        button.selected = p.selected == std::to_wstring(a + 1);
        button.state = HealthLook(p.stageboxStates[a], p.connection, NoHealth::NoBox);
        button.stateBox = Box{button.button.left + 5, 74, button.button.right - 5, 89};
        buttons.push_back(std::move(button));
    }
    return buttons;
}

// The card area is hidden only when the connection is -1 and hideCards is non-zero.
bool CardAreaShown(const StageboxStatusParameters& p) { return p.connection != -1 || p.hideCards == 0; }

std::vector<StageboxSlot> StageboxSlots(const StageboxStatusParameters& p, int shownRight)
{
    // Empty mark lists mean no marks at all.
    const bool marked = !p.slots.patchIn.empty() && !p.slots.patchOut.empty();
    std::vector<StageboxSlot> slots;
    // The number of places comes from the count of card type texts.
    const int n = RowCountOf(p.slots.cardTypes.size());
    // With no card types, twelve bevelled placeholder slots are drawn. Slot k spans x 50k + 2 to
    // 50k + 50 and is labelled A to L; k = 11 gives 'L'.
    if (n == 0) {
        for (int k = 0; k < kEmptySlots; ++k) {
            StageboxSlot slot;
            slot.bevel = true;
            slot.card = Box{50 * k + 2, kCardTop, 50 * k + 50, kCardBottom};
            slot.letter = Box{50 * k + 2, kCardBottom, 50 * k + 50, kLetterBottom};
            slot.label = std::wstring(1, static_cast<wchar_t>(L'A' + k));
            slot.patchIn = marked && ItemOrDefault(p.slots.patchIn, k) != 0;
            slot.patchOut = marked && ItemOrDefault(p.slots.patchOut, k) != 0;
            slots.push_back(std::move(slot));
        }
        return slots;
    }
    // Otherwise LayOutSlotRow places the slots up to shownRight. Each place carries the index that
    // reads the parameter lists.
    for (const SlotPlace& place : LayOutSlotRow(n, p.slots.cardWidths, SlotRowForm::General, shownRight)) {
        StageboxSlot slot;
        const int i = place.index;
        // Only a card's first place draws it. The card box reaches cardRight, while the status box
        // uses only this place's own width.
        if (place.startsCard) {
            slot.hasCard = true;
            slot.doublePanel = place.cardSlots > 1;
            slot.card = Box{place.left, kCardTop, place.cardRight, kCardBottom};
            slot.type = p.slots.cardTypes[static_cast<std::size_t>(i)];
            slot.statusBox = StatusCellBox(Box{place.left, kCardTop, place.right, kCardBottom});
            slot.status = CardStatusLook(CardStatusPage::Stagebox, slot.type, ItemOrDefault(p.slots.cardStates, i),
                                         p.connection);
        }
        // Every place gets a letter cell and its patch marks, including places that a wider card
        // covers.
        slot.letter = Box{place.left, kCardBottom, place.right, kLetterBottom};
        slot.label = place.label;
        slot.patchIn = marked && ItemOrDefault(p.slots.patchIn, i) != 0;
        slot.patchOut = marked && ItemOrDefault(p.slots.patchOut, i) != 0;
        slots.push_back(std::move(slot));
    }
    return slots;
}

} // namespace qiro::screens
