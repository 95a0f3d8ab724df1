#pragma once

// The parameter table of the bus assignment cell. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qiro::cells {

// Every parameter with its default; the comment is the parameter id.
struct BusSelectionParameters {
    int stripIndex = -1;            // 1: -1 or even " Bright", odd " Dark"
    std::wstring baseColour;        // 2
    int enabled = 0;                // 3: not 0 is active
    int lockState = -1;             // 4: -1 no grid and no lock, 1 locked, else unlocked
    std::vector<int> assigned;      // 5
    std::vector<int> colourKinds;   // 6
    int lockImage = -1;             // 7: 1 shows the lock image
    std::wstring description;       // 8
    std::wstring subDescription;    // 9
    std::wstring model;             // 10
    int extraBuses = -1;            // 11: 1 adds three buses to a model of at most 24
    int stereoPairs = 0;            // 12: 1 shows stereo pairs as half cells
    std::wstring backgroundListInactive; // 13
    std::wstring backgroundListActive;   // 14
    int backgroundImages = 0;       // 15
    std::wstring lockListUnlocked;  // 16
    std::wstring lockListLocked;    // 17
    int lockButton = 0;             // 18: not 0 shows the lock button image
};

bool SetBusSelectionParameter(BusSelectionParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells
