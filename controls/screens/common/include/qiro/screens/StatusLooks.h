#pragma once

// How the small state boxes of the local I/O and stagebox status pages look: the health
// indicators, the stagebox selector boxes and the card status cells. Pure: colours are palette
// names or fixed values, resolved by the painter.

#include "qiro/drawing/Box.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qiro::screens {

// A palette colour by name, or (name empty) a fixed COLORREF value.
struct LookColour {
    std::wstring name;
    std::uint32_t value = 0;
    friend bool operator==(const LookColour&, const LookColour&) = default;
};
LookColour Palette(const std::wstring& name);
LookColour Fixed(std::uint32_t value);

// The box framed (1 px on its inner border) or filled in its colour, with a centred caption.
struct StatusBoxLook {
    bool filled = false;
    LookColour box;
    LookColour text;
    std::wstring caption;
    friend bool operator==(const StatusBoxLook&, const StatusBoxLook&) = default;
};

// What a health state of -1 (none) shows: an empty grey frame on the local I/O page, no box at
// all on the stagebox page.
enum class NoHealth { GreyFrame, NoBox };

// State 1: "ok" in "White", framed "Green" when the connection state is not 0, else 0x5E5E5E.
// State -1: see NoHealth. Any other state: "fail" in "Black" on "Red".
std::optional<StatusBoxLook> HealthLook(int state, int connection, NoHealth none);

// The card status cell: on the local I/O page "error", "fail" and "missing" fill "Red"; on the
// stagebox page only "error" does, and any other state is framed "Yellow" whatever the
// connection. "ok" is framed 0x54FD61 with the connection state 1, else 0x5E5E5E. A card
// without a type text shows nothing unless its state fills the box.
enum class CardStatusPage { LocalIo, Stagebox };
std::optional<StatusBoxLook> CardStatusLook(CardStatusPage page, const std::wstring& typeText,
                                            const std::wstring& stateText, int connection);

// Patch In fills the number cell "Patch In" (with a "Patch Out" triangle over it when both
// marks are set); Patch Out alone fills it "Patch Out"; neither gives the card colour.
enum class SlotCellFill { Card, PatchIn, PatchOut, PatchInWithOutTriangle };
SlotCellFill SlotCellFillOf(bool patchIn, bool patchOut);

// Inside a card's rectangle: the type text's rectangle along its top (25 px high), and the
// status box near the bottom of the card's first slot (3 px in at the sides, 5 px up from the
// bottom, 15 px high).
qiro::drawing::Box TypeTextBox(const qiro::drawing::Box& card);
qiro::drawing::Box StatusCellBox(const qiro::drawing::Box& firstSlot);

// A type text wraps (two lines from the top) only when it holds a blank and is wider on one line
// than its box.
bool TypeTextWraps(const std::wstring& text, int singleLineWidth, int boxWidth);

} // namespace qiro::screens
