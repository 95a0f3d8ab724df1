/*
 * Turns health states, card state texts and patch marks into plain looks, and card and slot
 * rectangles into the boxes the status cells use. None of it touches a device context:
 * StatusCellDrawing resolves the colours and paints the results.
 */
#include "qiro/screens/StatusLooks.h"

namespace qiro::screens {

namespace {

constexpr std::uint32_t kGreyFrame = 0x5E5E5E;
constexpr std::uint32_t kConnectedOk = 0x54FD61;

} // namespace

LookColour Palette(const std::wstring& name) { return LookColour{name, 0}; }
LookColour Fixed(std::uint32_t value) { return LookColour{L"", value}; }

std::optional<StatusBoxLook> HealthLook(int state, int connection, NoHealth none)
{
    if (state == 1) {
        // Any non-zero connection frames green (e.g. 2), unlike the card cell, which needs exactly
        // 1.
        return StatusBoxLook{false, connection != 0 ? Palette(L"Green") : Fixed(kGreyFrame), Palette(L"White"), L"ok"};
    }
    if (state == -1) {
        if (none == NoHealth::NoBox) return std::nullopt;
        return StatusBoxLook{false, Fixed(kGreyFrame), Palette(L"White"), L""};
    }
    // Every other state, 0 included, fills red with "fail".
    return StatusBoxLook{true, Palette(L"Red"), Palette(L"Black"), L"fail"};
}

std::optional<StatusBoxLook> CardStatusLook(CardStatusPage page, const std::wstring& typeText,
                                            const std::wstring& stateText, int connection)
{
    const bool fills = stateText == L"error" ||
                       (page == CardStatusPage::LocalIo && (stateText == L"fail" || stateText == L"missing"));
    // The caption is the state text itself, e.g. "missing" on the local I/O page.
    if (fills) return StatusBoxLook{true, Palette(L"Red"), Palette(L"Black"), stateText};
    // This is checked after the filling states, so a card with no type text still shows a red
    // "error".
    if (typeText.empty()) return std::nullopt;
    const bool connected = connection == 1;
    LookColour frame;
    if (stateText == L"ok") {
        frame = connected ? Fixed(kConnectedOk) : Fixed(kGreyFrame);
    } else {
        // E.g. a stagebox "fail" with connection 0 is framed Yellow; a local I/O "fail" never gets
        // here because it fills.
        frame = connected || page == CardStatusPage::Stagebox ? Palette(L"Yellow") : Fixed(kGreyFrame);
    }
    return StatusBoxLook{false, frame, Palette(L"White"), stateText};
}

SlotCellFill SlotCellFillOf(bool patchIn, bool patchOut)
{
    if (patchIn) return patchOut ? SlotCellFill::PatchInWithOutTriangle : SlotCellFill::PatchIn;
    return patchOut ? SlotCellFill::PatchOut : SlotCellFill::Card;
}

qiro::drawing::Box TypeTextBox(const qiro::drawing::Box& card)
{
    return qiro::drawing::Box{card.left, card.top, card.right, card.top + 25};
}

qiro::drawing::Box StatusCellBox(const qiro::drawing::Box& firstSlot)
{
    // A first slot {10, 0, 60, 100} gives the cell {13, 80, 57, 95}.
    return qiro::drawing::Box{firstSlot.left + 3, firstSlot.bottom - 20, firstSlot.right - 3, firstSlot.bottom - 5};
}

bool TypeTextWraps(const std::wstring& text, int singleLineWidth, int boxWidth)
{
    // A single word never wraps, however wide it is.
    return text.find(L' ') != std::wstring::npos && singleLineWidth > boxWidth;
}

} // namespace qiro::screens
