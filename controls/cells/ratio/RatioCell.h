#pragma once

// The parameter table of the ratio cell, without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <string>

namespace qiro::cells {

// Every parameter with its default; the comment is the parameter id.
struct RatioCellParameters {
    int stripIndex = 0;          // 1: parity picks "Bright" or "Dark"
    int useStripParity = 0;      // 2: not 0: the background suffix comes from the strip index
    int enabled = -1;            // 6
    std::wstring baseColour;     // 3
    std::wstring backgroundSuffix; // 4: used when id 2 is 0
    int spare5 = 0;              // 5: stored, never read
    std::wstring valueText;      // 7: formatted by the host
    int statusImage = -1;        // 8: -1 no status image
    std::wstring statusListActive;   // 9
    std::wstring statusListInactive; // 10
    std::wstring description;    // 11
    std::wstring subDescription; // 12
    int switchState = -1;        // 13: 1 on, -1 none, else off
    std::wstring switchOffLabel; // 14: key label, or image-list name in image mode
    std::wstring switchOnLabel;  // 15
    int keyActive = 1;           // 16: 1 draws the key in colour
    int descriptionCopyMark = 0; // 17: > 0 marked
    int keyCopyMark = 0;         // 18: > 0 marked
    int descriptionIsolationMark = 0; // 19: > 0 marked
    int switchAsImage = 0;       // 20: not 0: the switch is an image
    std::wstring backgroundListActive;   // 22
    std::wstring backgroundListInactive; // 21
    int backgroundImages = 0;    // 23: not 0: background from image lists
};

// Stores the value of a known id (1 to 23) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetRatioParameter(RatioCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells
