#pragma once

// The parameter table of the gate's side-chain filter cell and its background colour name,
// without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

// Every parameter with its default; the comment is the parameter id.
struct GateFilterCellParameters {
    int stripIndex = 0;          // 1: parity picks "Bright" or "Dark" when id 2 is 1
    int useStripParity = 0;      // 2: exactly 1: the background follows the strip's parity
    int enabled = -1;            // 3
    double cutOff = std::numeric_limits<double>::infinity(); // 4: Hz; +infinity is no value
    int statusImage = -1;        // 5: -1 no status image
    int switchState = -1;        // 6: 1 on, -1 none, else off
    int keyActive = 1;           // no parameter: the external-key switch is always in colour
    int copyMark = 0;            // 7: > 0 marks the description and the key
    int descriptionIsolationMark = 0; // 8: > 0 marked
    std::wstring switchOffList;  // 9: image-list name in image mode
    std::wstring switchOnList;   // 10
    int switchAsImage = 0;       // 11: not 0: the switch is an image
    std::wstring backgroundListActive;   // 13
    std::wstring backgroundListInactive; // 12
    int backgroundImages = 0;    // 14: not 0: background from image lists
};

// Stores the value of a known id (1 to 14) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetGateFilterParameter(GateFilterCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// "FILTER Dark" on an odd strip when id 2 is exactly 1, else "FILTER Bright".
std::wstring GateFilterBackgroundName(const GateFilterCellParameters& parameters);

} // namespace qiro::cells
