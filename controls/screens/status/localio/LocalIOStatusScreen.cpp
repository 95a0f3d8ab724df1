/*
 * Turns the local I/O status screen's parameter table into plain lists of rows and slots that the
 * control paints. SetLocalIoStatusParameter stores each incoming value by id. The layout functions
 * then read the stored parameters on every call and return boxes, texts and flags with no drawing
 * of their own. The model name from id 19 picks the form: "Ky1" gets FixedTopPanel, while other
 * models get FirstTwoSlots and DspCardRow; SlotRow serves both, in its "Ky1" or general form.
 */
#include "LocalIOStatusScreen.h"

#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/ConsoleModel.h"
#include "qiro/drawing/ListRead.h"

#include <algorithm>

namespace qiro::screens {

using qiro::drawing::Box;
using qiro::drawing::ClampToIntRange;
using qiro::drawing::ItemOrDefault;
using qiro::drawing::RowCountOf;

namespace {

// The top row's cards run from y 21 to 95 with number cells down to 120. The slot row's cards run
// from 121 to 195 with number cells down to 220.
constexpr int kCardTop = 21;
constexpr int kCardBottom = 95;
constexpr int kNumberBottom = 120;
constexpr int kRowCardTop = 121;
constexpr int kRowCardBottom = 195;
constexpr int kRowNumberBottom = 220;
// Empty DSP panels shown when id 16 has no entries.
constexpr int kEmptyDspSlots = 10;
constexpr int kDspRowLeft = 102;
constexpr int kMaxPanelSize = 4;

// Id 14 as the page uses it: below 2 a single panel; 2 and more a double panel, capped at 4 so
// the type text's width and the next panel's slot stay small.
int PanelSize(const LocalIoStatusParameters& p) { return std::min(p.topPanelSize, kMaxPanelSize); }

} // namespace

bool SetLocalIoStatusParameter(LocalIoStatusParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    using Id = LocalIoStatusId;
    // Every slot-list id from CardTypeTexts to CardWidths goes to the shared slot-list setter,
    // which fills p.slots.
    if (id >= Id::CardTypeTexts && id <= Id::CardWidths) return SetSlotListParameter(p.slots, id, cell);
    switch (id) {
    // Each case returns the result of cell.read, so a cell of the wrong kind reports false.
    case Id::PowerSupplyStates: return cell.read(p.powerSupplies);
    case Id::VdSupplyState: return cell.read(p.vdSupply);
    case Id::VaSupplyState: return cell.read(p.vaSupply);
    case Id::ConnectionState: return cell.read(p.connection);
    case Id::TopCardTypeText: return cell.read(p.topCardType);
    case Id::TopCardStateText: return cell.read(p.topCardState);
    case Id::TopCardPatchInMark: return cell.read(p.topPatchIn);
    case Id::TopCardPatchOutMark: return cell.read(p.topPatchOut);
    case Id::TopCardPanelSize: return cell.read(p.topPanelSize);
    case Id::FanState: return cell.read(p.fan);
    case Id::DspCardTypeTexts: return cell.read(p.dspTypes);
    case Id::DspCardStateTexts: return cell.read(p.dspStates);
    case Id::DspCardRevisions: return cell.read(p.dspRevisions);
    case Id::ConsoleModelName: return cell.read(p.model);
    case Id::HideFan: return cell.read(p.hideFan);
    default: return false;
    }
}

bool IsKy1Page(const LocalIoStatusParameters& p)
{
    return qiro::drawing::IsConsoleModel(p.model, {qiro::drawing::ConsoleModel::Ky1});
}

std::vector<HealthRow> HealthRows(const LocalIoStatusParameters& p)
{
    // Any count other than two, including an empty list, removes the whole column, even the
    // connection row.
    if (p.powerSupplies.size() != 2) return {};
    // The "Ky3k" reports its supplies the other way round; chosen here on every paint.
    const bool swapped = qiro::drawing::IsConsoleModel(p.model, {qiro::drawing::ConsoleModel::Ky3k});
    // For example, supplies {A, B} on the "Ky3k" show B as PSU 1 and A as PSU 2.
    const int first = p.powerSupplies[swapped ? 1 : 0];
    const int second = p.powerSupplies[swapped ? 0 : 1];
    std::vector<HealthRow> rows{
        {L"CONNECT", Box{621, 21, 680, 51}, p.connection}, {L"PSU 1", Box{621, 54, 680, 84}, first},
        {L"PSU 2", Box{621, 87, 680, 117}, second},        {L"VD", Box{621, 120, 680, 150}, p.vdSupply},
        {L"VA", Box{621, 153, 680, 183}, p.vaSupply},
    };
    // hideFan defaults to -1, so the fan row shows unless id 20 is exactly 1.
    if (p.hideFan != 1) rows.push_back({L"FAN", Box{621, 186, 680, 217}, p.fan});
    return rows;
}

// For a row from y 21 to 51, the label takes 21 to 34 and the state box takes 36 to 50, inset 5 px
// at each side.
Box HealthLabelBox(const Box& row) { return Box{row.left, row.top, row.right, row.top + 13}; }
Box HealthStateBox(const Box& row) { return Box{row.left + 5, row.top + 15, row.right - 5, row.bottom - 1}; }

Box RevisionTextBox(const Box& card) { return Box{card.left, card.top, card.right, card.top + 50}; }

std::wstring RevisionText(const std::wstring& typeText, int revision)
{
    // An empty result makes PaintSlot skip the revision text for cards with no type.
    if (typeText.empty()) return {};
    return L"Rev.: " + std::to_wstring(revision);
}

std::vector<PageSlot> FirstTwoSlots(const LocalIoStatusParameters& p)
{
    const int size = PanelSize(p);
    const bool doublePanel = size >= 2;
    // Panel images go on slot 0 and then every step slots. Size 4 gives a step of 2, so slot 1
    // gets no image of its own. Sizes 2 and 3 give a step of 1, so both slots get the double
    // image. Size 1 or less gives two single panels.
    const int step = doublePanel ? size / 2 : 1;
    std::vector<PageSlot> slots;
    int nextPanel = 0;
    for (int i = 0; i < 2; ++i) {
        PageSlot slot;
        // Slot 0 spans x 2 to 50 and slot 1 spans x 52 to 100.
        const int left = 50 * i + 2;
        const int right = 50 * i + 50;
        if (i == nextPanel) {
            slot.image = doublePanel ? PanelImage::DoublePanel : PanelImage::Panel;
            slot.card = Box{left, kCardTop, right, kCardBottom};
            nextPanel = i + step;
        }
        if (i == 0) {
            // The type text spans both slots only at size 4, where 50 * 2 = 100; at sizes 2 and 3
            // it stays at 50.
            const int typeRight = doublePanel ? 50 * (size / 2) : 50;
            slot.type = p.topCardType;
            slot.typeBox = TypeTextBox(Box{2, kCardTop, typeRight, kCardBottom});
            slot.hasStatus = true;
            // The status cell always covers just slot 0, even under a double panel.
            slot.statusArea = Box{2, kCardTop, 50, kCardBottom};
            slot.state = p.topCardState;
            slot.patchIn = p.topPatchIn != 0;
            slot.patchOut = p.topPatchOut != 0;
        }
        slot.hasNumber = true;
        slot.number = Box{left, kCardBottom, right, kNumberBottom};
        slot.label = std::to_wstring(i + 1);
        slots.push_back(std::move(slot));
    }
    return slots;
}

std::vector<PageSlot> DspCardRow(const LocalIoStatusParameters& p, int shownRight)
{
    std::vector<PageSlot> slots;
    const int n = RowCountOf(p.dspTypes.size());
    // With no DSP types the row shows ten plain panels, numbered 3 to 12, from x 102 in 50 px
    // steps.
    if (n == 0) {
        for (int k = 0; k < kEmptyDspSlots; ++k) {
            PageSlot slot;
            slot.image = PanelImage::Panel;
            slot.card = Box{102 + 50 * k, kCardTop, 150 + 50 * k, kCardBottom};
            slot.hasNumber = true;
            slot.number = Box{102 + 50 * k, kCardBottom, 150 + 50 * k, kNumberBottom};
            slot.label = std::to_wstring(k + 3);
            slots.push_back(std::move(slot));
        }
        return slots;
    }
    // The 500 px span is split evenly with 2 px gaps. For n = 4, w = (500 - 8) / 4 = 123, so cards
    // start at 102, 227, 352 and 477. The sums use long long and are clamped into int.
    const long long w = (500 - 2LL * n) / n;
    // Only cards that can paint left of shownRight are built.
    const int seen = FirstUnseenSlot(n, kDspRowLeft, static_cast<int>(w), shownRight);
    slots.reserve(static_cast<std::size_t>(seen));
    for (int i = 0; i < seen; ++i) {
        const long long x = kDspRowLeft + i * (w + 2);
        const Box card{ClampToIntRange(x), kCardTop, ClampToIntRange(x + w), kCardBottom};
        PageSlot slot;
        slot.image = PanelImage::DspInfo;
        slot.card = card;
        slot.type = p.dspTypes[static_cast<std::size_t>(i)];
        slot.typeBox = TypeTextBox(card);
        slot.hasRevision = true;
        slot.revision = ItemOrDefault(p.dspRevisions, i);
        slot.hasStatus = true;
        slot.statusArea = card;
        slot.state = ItemOrDefault(p.dspStates, i);
        slot.hasNumber = true;
        slot.number = Box{card.left, kCardBottom, card.right, kNumberBottom};
        // Labels start at 3 because slots 1 and 2 come first; the long long cast keeps i + 3 from
        // overflowing.
        slot.label = std::to_wstring(static_cast<long long>(i) + 3);
        slots.push_back(std::move(slot));
    }
    return slots;
}

std::vector<PageSlot> FixedTopPanel()
{
    struct Panel {
        int left;
        int right;
        const wchar_t* type;
    };
    // Each panel's left and right edges with its type text; the last two carry none.
    constexpr Panel kPanels[] = {{2, 400, L"DSP"}, {402, 500, L"ULM"}, {502, 550, L""}, {552, 600, L""}};
    std::vector<PageSlot> slots;
    for (const Panel& panel : kPanels) {
        PageSlot slot;
        slot.bevel = true;
        slot.card = Box{panel.left, kCardTop, panel.right, kCardBottom};
        slot.type = panel.type;
        slot.typeBox = TypeTextBox(slot.card);
        // These cells get an empty label and no patch marks, so only their frames show.
        slot.hasNumber = true;
        slot.number = Box{panel.left, kCardBottom, panel.right, kNumberBottom};
        slots.push_back(std::move(slot));
    }
    return slots;
}

std::vector<PageSlot> SlotRow(const LocalIoStatusParameters& p, int shownRight)
{
    const bool ky1 = IsKy1Page(p);
    const int n = RowCountOf(p.slots.cardTypes.size());
    std::vector<PageSlot> slots;
    const SlotRowForm form = ky1 ? SlotRowForm::Ky1 : SlotRowForm::General;
    for (const SlotPlace& place : LayOutSlotRow(n, p.slots.cardWidths, form, shownRight)) {
        PageSlot slot;
        const int i = place.index;
        // Only a place that starts a card gets the card, type and status. Later places of a wider
        // card keep just their number cell and patch marks.
        if (place.startsCard) {
            slot.card = Box{place.left, kRowCardTop, place.cardRight, kRowCardBottom};
            if (ky1) {
                slot.bevel = true;
            } else {
                // The general form uses one image for a card of one slot and the double image
                // otherwise; "Ky1" draws a bevel instead.
                slot.image = place.cardSlots == 1 ? PanelImage::Panel : PanelImage::DoublePanel;
            }
            slot.type = p.slots.cardTypes[static_cast<std::size_t>(i)];
            slot.typeBox = TypeTextBox(slot.card);
            slot.hasStatus = true;
            // The status area covers the card's first slot only, while the card itself reaches
            // cardRight.
            slot.statusArea = Box{place.left, kRowCardTop, place.right, kRowCardBottom};
            slot.state = ItemOrDefault(p.slots.cardStates, i);
        }
        // The "Ky1" form has one number cell over each card; the general form one per slot.
        slot.hasNumber = !ky1 || place.startsCard;
        slot.number = Box{place.left, kRowCardBottom, ky1 ? place.cardRight : place.right, kRowNumberBottom};
        slot.label = place.label;
        slot.patchIn = ItemOrDefault(p.slots.patchIn, i) != 0;
        slot.patchOut = ItemOrDefault(p.slots.patchOut, i) != 0;
        slots.push_back(std::move(slot));
    }
    return slots;
}

} // namespace qiro::screens
