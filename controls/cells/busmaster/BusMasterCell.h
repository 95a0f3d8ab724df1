#pragma once

// The parameter table of the bus master cell and the choice of its one switch. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

// Every parameter with its default; the comment is the parameter id.
struct BusMasterParameters {
    int stripIndex = 0;             // 1
    int bevel = 0;                  // 2: 0 "Field Bright" and the marker; else strip parity and the bevel
    int offState = -1;              // 3: 0 is on (active)
    int onKey = -1;                 // 4: not -1 shows the ON key
    int talkback = -1;              // 5: -1 none, 1 on
    int solo = -1;                  // 6: -1 none, 1 on
    double level = std::numeric_limits<double>::infinity(); // 7: +infinity is no value
    int levelImage = -1;            // 8
    std::wstring spare9;            // 9: stored, never read
    int busKind = 0;                // 10: -1 none, 0 AUX, 1 GRP, 2 MTX
    int showBus = 1;                // 11: 0 shows only the marker or bevel
    int keysActive = 1;             // 13
    int select = -1;                // 14: -1 none, 1 on
    int descriptionCopyMark = 0;    // 15
    int keyCopyMark = 0;            // 16
    std::wstring userName;          // 17
    std::wstring description;       // 18
    std::wstring buttonListOff;     // 19
    std::wstring buttonListOn;      // 20
    int buttons = 0;                // 21
    std::wstring backgroundListInactive; // 22
    std::wstring backgroundListActive;   // 23
    int backgroundImages = 0;       // 24
    std::wstring spare25;           // 25: stored, never read
};

bool SetBusMasterParameter(BusMasterParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The one switch the cell shows, the first that applies: ON, talkback assign, solo, select.
enum class BusSwitch { None, On, TalkbackAssign, Solo, Select };
BusSwitch BusSwitchOf(const BusMasterParameters& parameters);

} // namespace qiro::cells
