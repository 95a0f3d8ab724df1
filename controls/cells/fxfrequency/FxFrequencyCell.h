#pragma once

// The parameter table of the effect frequency cell, without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

// Every parameter with its default; the comment is the parameter id.
struct FxFrequencyCellParameters {
    int stripIndex = 0;          // 1: parity picks "Bright" or "Dark"
    int useStripParity = 0;      // 2: not 0: the background suffix comes from the strip index
    int enabled = -1;            // 6
    std::wstring baseColour;     // 3
    std::wstring backgroundSuffix; // 4: used when id 2 is 0
    int spare5 = 0;              // 5: stored, never read
    int valueType = -1;          // 7: -1 none, 0 integer, any other value double
    int integerHz = 0;           // 8: 0 is no value
    double doubleHz = std::numeric_limits<double>::infinity(); // 9: +infinity is no value
    std::wstring valueText;      // 10: shown instead of the numbers when not empty
    int statusImage = -1;        // 11: -1 no status image
    std::wstring statusListActive;   // 12
    std::wstring statusListInactive; // 13
    std::wstring description;    // 14
    std::wstring subDescription; // 15
    int switchState = -1;        // 16: 1 on, -1 none, else off
    std::wstring switchOffLabel; // 17: key label, or image-list name in image mode
    std::wstring switchOnLabel;  // 18
    int keyActive = 1;           // 19: 1 draws the key in colour
    int descriptionCopyMark = 0; // 20: > 0 marked
    int switchAsImage = 0;       // 21: not 0: the switch is an image
    std::wstring backgroundListActive;   // 23
    std::wstring backgroundListInactive; // 22
    int backgroundImages = 0;    // 24: not 0: background from image lists
};

// Stores the value of a known id (1 to 24) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetFxFrequencyParameter(FxFrequencyCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells
