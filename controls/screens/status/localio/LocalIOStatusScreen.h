#pragma once

// The local I/O status screen's parameter table and where its pieces go: the health column,
// the first two slots and the DSP card row of most models, the fixed top panel of the "Ky1"
// and the slot row. Pure.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"
#include "qiro/screens/SlotRow.h"
#include "qiro/screens/StatusLooks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qiro::screens {

// Parameter ids of the local I/O status screen, in the order of its parameter table; the slot
// lists come first, as on the stagebox page.
struct LocalIoStatusId : SlotListId {
    enum : std::int16_t {
        PowerSupplyStates = 6,
        VdSupplyState = 7,
        VaSupplyState = 8,
        ConnectionState = 9,
        TopCardTypeText = 10,
        TopCardStateText = 11,
        TopCardPatchInMark = 12,
        TopCardPatchOutMark = 13,
        TopCardPanelSize = 14,
        FanState = 15,
        DspCardTypeTexts = 16,
        DspCardStateTexts = 17,
        DspCardRevisions = 18,
        ConsoleModelName = 19,
        HideFan = 20,
    };
};

// Every parameter of the screen with its default.
struct LocalIoStatusParameters {
    SlotLists slots;                      // the slot row
    std::vector<int> powerSupplies;       // PSU 1, PSU 2
    int vdSupply = -1;
    int vaSupply = -1;
    int connection = -1;
    std::wstring topCardType;             // the first top card
    std::wstring topCardState;
    int topPatchIn = 0;
    int topPatchOut = 0;
    int topPanelSize = 1;                 // below 2 a single panel
    int fan = -1;
    std::vector<std::wstring> dspTypes;
    std::vector<std::wstring> dspStates;
    std::vector<int> dspRevisions;
    std::wstring model;
    int hideFan = -1;                     // 1 hides the fan indicator
};

// Stores a known id's value (1 to 20) when the cell holds the id's kind; false otherwise.
bool SetLocalIoStatusParameter(LocalIoStatusParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The "Ky1" has the fixed DSP and ULM panel, the reconfiguration button and the slot row's
// "Ky1" form.
bool IsKy1Page(const LocalIoStatusParameters& parameters);

inline constexpr qiro::drawing::Box kReconfButton{626, 188, 674, 218};

// One row of the health column: its label, its rectangle and the state it shows.
struct HealthRow {
    std::wstring label;
    qiro::drawing::Box box;
    int state = 0;
    friend bool operator==(const HealthRow&, const HealthRow&) = default;
};
// Only when id 6 has exactly two entries: CONNECT, PSU 1, PSU 2 (swapped on the "Ky3k"), VD,
// VA and FAN (left out when id 20 is 1); none otherwise.
std::vector<HealthRow> HealthRows(const LocalIoStatusParameters& parameters);
// The label over a health row and the state box under it.
qiro::drawing::Box HealthLabelBox(const qiro::drawing::Box& row);
qiro::drawing::Box HealthStateBox(const qiro::drawing::Box& row);

// The revision text's rectangle inside a DSP card.
qiro::drawing::Box RevisionTextBox(const qiro::drawing::Box& card);
// "Rev.: " and the revision, or nothing when the card has no type text.
std::wstring RevisionText(const std::wstring& typeText, int revision);

// The panel images the page draws.
enum class PanelImage { None, Panel, DoublePanel, DspInfo };

// A slot of the page: where its panel image or bevel goes, its card with texts, its number cell.
struct PageSlot {
    PanelImage image = PanelImage::None;
    bool bevel = false;              // a raised bevel over card instead of an image
    qiro::drawing::Box card;         // where the image or bevel goes
    std::wstring type;               // drawn in typeBox when not empty
    qiro::drawing::Box typeBox;
    bool hasStatus = false;          // the status cell of type and state in statusArea
    qiro::drawing::Box statusArea;   // the card's first slot
    std::wstring state;
    bool hasRevision = false;
    int revision = 0;
    bool hasNumber = false;
    qiro::drawing::Box number;
    std::wstring label;
    bool patchIn = false;
    bool patchOut = false;
};

// Models other than "Ky1": slots 1 and 2 with the first top card (id 10 to 14).
std::vector<PageSlot> FirstTwoSlots(const LocalIoStatusParameters& parameters);
// Models other than "Ky1": the DSP cards from x 102 that can paint left of shownRight (the
// control's width), or ten empty panels numbered 3 to 12.
std::vector<PageSlot> DspCardRow(const LocalIoStatusParameters& parameters, int shownRight);
// "Ky1": the four bevelled panels "DSP", "ULM" and two empty ones with their empty cells.
std::vector<PageSlot> FixedTopPanel();
// The slot row of ids 1 to 5, cards from y 121 to 195, number cells to 220: the slots that can
// paint left of shownRight (the control's width).
std::vector<PageSlot> SlotRow(const LocalIoStatusParameters& parameters, int shownRight);

} // namespace qiro::screens
