#pragma once

// The parameter table of the bus master cell and the choice of its one switch. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/BusNamesAndImages.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

// Parameter ids of the bus master cell, in the order of its parameter table.
struct BusMasterCellId {
    enum : std::int16_t {
        StripIndex = 1,
        StripParityAndBevel = 2,
        BusOffState = 3,
        OnKey = 4,
        TalkbackAssignKey = 5,
        SoloKey = 6,
        BusLevel = 7,
        LevelImageIndex = 8,
        Spare9 = 9,
        BusKind = 10,
        ShowBus = 11,
        KeysActive = 13,
        SelectKey = 14,
        DescriptionCopyMark = 15,
        KeyCopyMark = 16,
        UserName = 17,
        Description = 18,
        ButtonListOff = 19,
        ButtonListOn = 20,
        ButtonImages = 21,
        SecondBackgroundList = 22,
        FirstBackgroundList = 23,
        BackgroundImages = 24,
        Spare25 = 25,
    };
};

// Every parameter with its default; the names and image lists (ids 17-24) are the run the
// send cell shares.
struct BusMasterParameters : BusNamesAndImagesParameters {
    int stripIndex = 0;
    int bevel = 0;                  // 0 "Field Bright" and the marker; else strip parity and the bevel
    int offState = -1;              // 0 is on (active)
    int onKey = -1;                 // not -1 shows the ON key
    int talkback = -1;              // -1 none, 1 on
    int solo = -1;                  // -1 none, 1 on
    double level = std::numeric_limits<double>::infinity(); // +infinity is no value
    int levelImage = -1;
    std::wstring spare9;            // stored, never read
    int busKind = 0;                // -1 none, 0 AUX, 1 GRP, 2 MTX
    int showBus = 1;                // 0 shows only the marker or bevel
    int keysActive = 1;
    int select = -1;                // -1 none, 1 on
    int descriptionCopyMark = 0;
    int keyCopyMark = 0;
    std::wstring spare25;           // stored, never read
};

bool SetBusMasterParameter(BusMasterParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The one switch the cell shows, the first that applies: ON, talkback assign, solo, select.
enum class BusSwitch { None, On, TalkbackAssign, Solo, Select };
BusSwitch BusSwitchOf(const BusMasterParameters& parameters);

} // namespace qiro::cells
