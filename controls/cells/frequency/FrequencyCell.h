#pragma once

// The parameter table of the frequency cells (an equaliser or filter frequency, and the
// dynamic-EQ band frequency with its function-group label), without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

// The frequency cell takes ids 1-23; the dynamic-EQ frequency cell adds its function group (24).
enum class FrequencyCellKind { Plain, Quell };

// Every parameter with its default; the comment is the parameter id.
struct FrequencyCellParameters {
    explicit FrequencyCellParameters(FrequencyCellKind kind)
        : kind(kind), spare5(kind == FrequencyCellKind::Quell ? 2 : 0)
    {
    }

    FrequencyCellKind kind;
    int stripIndex = 0;          // 1: parity picks "Bright" or "Dark"
    int useStripParity = 0;      // 2: not 0: the background suffix comes from the strip index
    int enabled = -1;            // 6
    std::wstring baseColour;     // 3
    std::wstring backgroundSuffix; // 4: used when id 2 is 0
    int spare5;                  // 5: stored, never read
    double frequency = std::numeric_limits<double>::infinity(); // 7: Hz; +infinity is no value
    int statusImage = -1;        // 8: -1 no status image
    std::wstring statusListActive;   // 9
    std::wstring statusListInactive; // 10
    std::wstring description;    // 11
    std::wstring subDescription; // 12
    std::wstring functionGroup;  // 24: dynamic-EQ cell only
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

// Stores the value of a known id when the cell holds the id's kind; any other id or kind stores
// nothing and gives false.
bool SetFrequencyParameter(FrequencyCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells
