/*
 * Turns the insert screen's parameters into layout values without drawing anything.
 * SetInsertParameter fills an InsertParameters from host cells, and the other functions read it to
 * decide the page buttons, the columns of each half, the slots within a half, and the colour and
 * line split of each name. DrawnLayoutMode folds every unknown layout mode into 0 before any
 * decision is made, so all functions agree on the mode. Channel sums are done in long long, so
 * first channel plus half step plus effect offset cannot wrap, even at INT_MIN.
 */
#include "InsertScreen.h"

#include "qiro/drawing/ConsoleModel.h"
#include "qiro/drawing/ListRead.h"

namespace qiro::insert {

using qiro::drawing::Box;
using qiro::drawing::ItemOrDefault;

// Each id reads into exactly one member, and the result is whatever the cell's read reports. A
// cell of the wrong kind is refused, and the tests show the member then keeps its old value. Any
// id outside 1 to 13 returns false and changes nothing.
bool SetInsertParameter(InsertParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case InsertId::FirstChannel: return cell.read(p.firstChannel);
    case InsertId::LabelNames: return cell.read(p.labels);
    case InsertId::SendPatchNames: return cell.read(p.sends);
    case InsertId::ReturnPatchNames: return cell.read(p.returns);
    case InsertId::SelectedChannel: return cell.read(p.selectedChannel);
    case InsertId::SetupMode: return cell.read(p.setupMode);
    case InsertId::LinkedFlags: return cell.read(p.linked);
    case InsertId::InactiveFlags: return cell.read(p.inactive);
    case InsertId::ReturnNameTrimming: return cell.read(p.returnTrimming);
    case InsertId::ConsoleModel: return cell.read(p.model);
    case InsertId::LayoutMode: return cell.read(p.layoutMode);
    case InsertId::EffectChannelOffsetMode1: return cell.read(p.effectOffset1);
    case InsertId::EffectChannelOffsetMode2: return cell.read(p.effectOffset2);
    default: return false;
    }
}

bool IsSmallInsertConsole(const std::wstring& model)
{
    using qiro::drawing::ConsoleModel;
    // The tests show the match is exact and case-sensitive, so "ky2k" and an empty model are not
    // small consoles.
    return qiro::drawing::IsConsoleModel(model, {ConsoleModel::Ky2k, ConsoleModel::Ky3k});
}

int DrawnLayoutMode(int mode) { return mode == 1 || mode == 2 ? mode : 0; }

bool ShowsPageTitle(int mode, bool smallConsole)
{
    const int drawn = DrawnLayoutMode(mode);
    // Mode 0 always shows the page title, mode 2 shows it only on a large console, and mode 1
    // never does.
    return drawn == 0 || (drawn == 2 && !smallConsole);
}

bool ShowsPoolSetup(int mode) { return DrawnLayoutMode(mode) != 1; }

std::vector<PageButton> PageButtons(int firstChannel, int mode, bool smallConsole)
{
    std::vector<PageButton> buttons;
    if (!ShowsPageTitle(mode, smallConsole)) return buttons;
    // Mode 0 offers eight pages of eight channels, and mode 2 offers only the first two.
    const int pages = DrawnLayoutMode(mode) == 0 ? 8 : 2;
    // The page a first channel lies in (floor division, so -1 lies in no shown page).
    const long long first = firstChannel;
    // Example: first channel 20 gives page 2, which lights "17-24". First channel -1 gives -((1 +
    // 7) / 8) = -1, which matches no k. INT_MIN stays in range because it is negated in 64 bits.
    const long long page = first >= 0 ? first / 8 : -((-first + 7) / 8);
    for (int k = 0; k < pages; ++k) {
        // Pages 0 to 3 stack in the left column and pages 4 to 7 in a second column at x 95, each
        // 49 px below the last from y 50. So page 2 sits at (25, 148) and page 7 at (95, 197).
        const int x = k < 4 ? 25 : 95;
        const int y = 50 + 49 * (k % 4);
        buttons.push_back(PageButton{x, y, std::to_wstring(8 * k + 1) + L"-" + std::to_wstring(8 * k + 8), page == k});
    }
    return buttons;
}

std::vector<InsertHalf> LayOutHalves(const InsertParameters& p, bool smallConsole)
{
    const int mode = DrawnLayoutMode(p.layoutMode);
    const long long first = p.firstChannel;
    const bool setup = p.setupMode != 0;
    std::vector<InsertHalf> halves;
    for (int half = 0; half < 2; ++half) {
        const int x = half == 0 ? 175 : 450;
        // Each half shows four channels, so the right half starts four channels after the first
        // channel and sits at x 450.
        const long long numberFirst = first + 4 * half;
        // Mode 0 prints and reads the same channels. Its first column is Link in setup mode and
        // Select otherwise, followed by Send, a 100 px Label column and Return.
        if (mode == 0) {
            halves.push_back(InsertHalf{x, numberFirst, numberFirst,
                                        {{setup ? InsertColumn::Link : InsertColumn::Select, x},
                                         {InsertColumn::Send, x + 50},
                                         {InsertColumn::Label, x + 100},
                                         {InsertColumn::Return, x + 200}}});
            continue;
        }
        // In mode 1 a small console shows only the left half.
        if (mode == 1 && half == 1 && smallConsole) continue;
        const long long offset = mode == 1 ? p.effectOffset1 : p.effectOffset2;
        // Effect modes print the same numbers as mode 0 but read data shifted by the mode's
        // offset. For example, first channel 8 with offset 64 reads channels 72 to 75 while
        // printing 9 to 12.
        halves.push_back(InsertHalf{x, numberFirst + offset, numberFirst,
                                    {{setup ? InsertColumn::EffectLink : InsertColumn::EffectSelect, x},
                                     {InsertColumn::EffectLabel, x + 50}}});
    }
    return halves;
}

bool IsLinked(const InsertParameters& p, long long channel) { return ItemOrDefault(p.linked, channel) != 0; }

std::vector<InsertSlot> SlotsOf(const InsertParameters& p, const InsertHalf& half, bool pairs)
{
    std::vector<InsertSlot> slots;
    int place = 0;
    // Walks the four 50 px places. A linked channel takes its own place and the next one as a
    // single 100 px slot. With linked {1, 0, 0, 0} from channel 0, this yields channel 0 as a pair
    // at y 50, then channels 2 and 3. Without pairs every place gets its own slot, and a pair
    // found at the last place still reports 100 px.
    while (place < 4) {
        const long long channel = half.dataFirst + place;
        const long long number = half.numberFirst + place + 1;
        const bool pair = pairs && IsLinked(p, channel);
        const int height = pair ? 100 : 50;
        slots.push_back(InsertSlot{channel, number, 50 + 50 * place, height, pair});
        place += pair ? 2 : 1;
    }
    return slots;
}

bool SlotSelected(const InsertParameters& p, const InsertSlot& slot)
{
    // A pair's slot also lights when the selected channel is its second channel.
    return slot.channel == p.selectedChannel || (slot.pair && slot.channel + 1 == p.selectedChannel);
}

std::wstring SlotNumberText(const InsertSlot& slot)
{
    if (!slot.pair) return std::to_wstring(slot.number);
    // A pair prints both its numbers, for example "1\n//\n2" for channels 0 and 1.
    return std::to_wstring(slot.number) + L"\n//\n" + std::to_wstring(slot.number + 1);
}

NameColour NameColourOf(const InsertParameters& p, long long channel)
{
    // A name counts as selected when its own channel is selected, or when it is an even channel
    // linked to a selected odd neighbour. An odd channel follows only its own selection.
    const bool selected = channel == p.selectedChannel ||
                          (channel % 2 == 0 && IsLinked(p, channel) && channel + 1 == p.selectedChannel);
    // Selected names take the background colour outside setup mode and white in it. Unselected
    // names are grey only when their inactive flag is exactly 1.
    if (selected) return p.setupMode != 0 ? NameColour::White : NameColour::Background;
    return ItemOrDefault(p.inactive, channel) == 1 ? NameColour::Grey : NameColour::White;
}

std::vector<PatchNameLine> LayOutPatchName(int x, int y, int width, int height, const std::wstring& name, int trimming,
                                           bool isSend, const std::function<int(const std::wstring&)>& textWidth)
{
    const std::size_t colon = name.find(L':');
    const std::size_t bar = name.find(L'|');
    // Without a ':' or a '|', the whole name fills the box as one line.
    if (colon == std::wstring::npos && bar == std::wstring::npos) {
        return {PatchNameLine{name, Box{x, y, x + width, y + height}, false}};
    }
    std::wstring upper;
    std::wstring lower;
    // A colon puts the text after it on top, so "IN:12" gives "12" over "IN". A bar keeps the
    // order, so "IN|12" gives "IN" over "12". The colon is checked first, so it wins when both
    // occur.
    if (colon != std::wstring::npos) {
        upper = name.substr(colon + 1);
        lower = name.substr(0, colon);
    } else {
        upper = name.substr(0, bar);
        lower = name.substr(bar + 1);
    }
    // Only return names are trimmed, and only with trimming 0 or 1 when the top part contains
    // "DANTE MADI". Trimming 0 keeps the first word and 1 drops it, so "DANTE MADI 3" becomes
    // "DANTE" or "MADI 3". The blank is always found, because the matched text itself holds one.
    if (!isSend && (trimming == 0 || trimming == 1) && upper.find(L"DANTE MADI") != std::wstring::npos) {
        const std::size_t blank = upper.find(L' ');
        upper = trimming == 0 ? upper.substr(0, blank) : upper.substr(blank + 1);
    }
    const bool blanks = upper.find(L' ') != std::wstring::npos || lower.find(L' ') != std::wstring::npos;
    // Word wrap is used only when some part has a blank to break at and the upper text is wider
    // than the box. A missing textWidth skips it.
    if (blanks && textWidth && textWidth(upper) > width) {
        // Wrapping gives the upper part about two thirds of the box. With height 50 the split is
        // at y + 32, so the upper box runs from y + 5 to y + 32 and the lower from y + 32 to y +
        // 45.
        const int split = y + (height / 3) * 2;
        return {PatchNameLine{upper, Box{x, y + 5, x + width, split}, true},
                PatchNameLine{lower, Box{x, split, x + width, y + height - 5}, false}};
    }
    // Otherwise each part is a single line in its half of the box, inset by 10. With height 50 the
    // boxes run from y + 10 to y + 25 and from y + 25 to y + 40.
    return {PatchNameLine{upper, Box{x, y + 10, x + width, y + height / 2}, false},
            PatchNameLine{lower, Box{x, y + height / 2, x + width, y + height - 10}, false}};
}

} // namespace qiro::insert
