#pragma once

// The parameter table of the bus assignment cell. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qiro::cells {

// Parameter ids of the bus assignment cell, in the order of its parameter table.
struct BusSelectionCellId {
    enum : std::int16_t {
        StripIndex = 1,
        BaseColourName = 2,
        Active = 3,
        LockState = 4,
        AssignmentPerBus = 5,
        ColourKindPerBus = 6,
        LockImage = 7,
        Description = 8,
        SubDescription = 9,
        ConsoleModel = 10,
        ExtraBuses = 11,
        StereoPairs = 12,
        SecondBackgroundList = 13,
        FirstBackgroundList = 14,
        BackgroundImages = 15,
        LockButtonListUnlocked = 16,
        LockButtonListLocked = 17,
        LockButton = 18,
    };
};

// Every parameter with its default.
struct BusSelectionParameters {
    int stripIndex = -1;            // -1 or even " Bright", odd " Dark"
    std::wstring baseColour;
    int enabled = 0;                // not 0 is active
    int lockState = -1;             // -1 no grid and no lock, 1 locked, else unlocked
    std::vector<int> assigned;
    std::vector<int> colourKinds;
    int lockImage = -1;             // 1 shows the lock image
    std::wstring description;
    std::wstring subDescription;
    std::wstring model;
    int extraBuses = -1;            // 1 adds three buses to a model of at most 24
    int stereoPairs = 0;            // 1 shows stereo pairs as half cells
    std::wstring backgroundListInactive;
    std::wstring backgroundListActive;
    int backgroundImages = 0;
    std::wstring lockListUnlocked;
    std::wstring lockListLocked;
    int lockButton = 0;             // not 0 shows the lock button image
};

bool SetBusSelectionParameter(BusSelectionParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells
