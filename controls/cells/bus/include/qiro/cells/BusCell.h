#pragma once

// What the bus send and bus master cells decide the same way: the label of a bus kind, the
// background and ON button lists by kind and activity, whether a user name is worth showing and
// where it goes. Pure, so each choice can be tested as a table.

#include "qiro/drawing/Box.h"

#include <optional>
#include <string>

namespace qiro::cells {

using qiro::drawing::Box;

// Bus kinds: -1 none, 0 AUX, 1 GRP, 2 MTX. The send cell knows the first two, the master cell
// all three.
inline constexpr int kSendBusKinds = 2;
inline constexpr int kMasterBusKinds = 3;

// The label a bus kind gives: "AUX", "GRP" or "MTX" for a kind the cell knows (below
// knownKinds), "AUX" for no kind (-1); none for any other kind, which draws only a background.
std::optional<std::wstring> BusKindLabel(int busKind, int knownKinds);

// The background image list of an active bus by kind (the blank one for no kind); every
// inactive bus shows the blank one.
std::wstring BusBackgroundList(int busKind, bool active);

// The ON button list by kind and the switch state; a kind without its own buttons (no kind, or
// one the cell does not know) uses the lists the host names for on and off.
std::wstring BusOnButtonList(int busKind, bool on, const std::wstring& hostOnList,
                             const std::wstring& hostOffList);

// The send cell's background colour: "Field Bright" when the indication text is exactly
// "true", otherwise by the strip's parity the other way round from the knob cells
// ("Field Dark" for -1 and even strips).
std::wstring SendBackgroundName(const std::wstring& indication, int stripIndex);

// Whether a user name is shown: not empty and not the description again, ignoring letter case
// (the global locale's lower case, character by character, equal lengths).
bool UserNameShown(const std::wstring& userName, const std::wstring& description);

// Where the send cell writes the user name: over the pan when the pan shows, beside the level
// value when the level shows, low in the audio point layout, otherwise across the cell.
Box SendUserNameBox(int panShown, int levelShown, int layout);
// The master cell writes it beside the level value.
inline constexpr Box kMasterUserNameBox{4, 34, 54, 48};

} // namespace qiro::cells
