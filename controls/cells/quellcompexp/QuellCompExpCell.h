#pragma once

// The parameter table of the dynamic-EQ band compressor/expander cell, without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellValues.h"

#include <cstdint>
#include <string>

namespace qiro::cells {

// Every parameter with its default; the comment is the parameter id.
struct QuellCompExpCellParameters {
    int stripIndex = 0;          // 1: parity picks "Bright" or "Dark"
    int useStripParity = 0;      // 2: not 0: the background suffix comes from the strip index, else "Bright"
    std::wstring baseColour;     // 3
    int enabled = -1;            // 4
    int spare15 = 2;             // 15: stored, never read
    std::wstring valueText;      // 5: formatted by the host
    int statusImage = -1;        // 6: -1 no status image
    std::wstring statusListActive;   // 7
    std::wstring statusListInactive; // 8
    std::wstring description;    // 9
    std::wstring subDescription; // 10
    int switchState = -1;        // 11: 1 on, -1 none, else off
    std::wstring switchOffLabel; // 12: key label, or image-list name in image mode
    std::wstring switchOnLabel;  // 13
    int keyActive = 1;           // 14: 1 draws the key in colour
    int descriptionCopyMark = 0; // 16: > 0 marked
    int keyCopyMark = 0;         // 17: > 0 marked
    int descriptionIsolationMark = 0; // 18: > 0 marked
    int spare23 = 0;             // 23: stored, never read
    BandMeters meters{};         // 24-39: id 24 + n sets meter n
    std::wstring bandText;       // 40: names the band whose meter shows
    int switchAsImage = 0;       // 19: not 0: the switch is an image
    std::wstring backgroundListActive;   // 21
    std::wstring backgroundListInactive; // 20
    int backgroundImages = 0;    // 22: not 0: background from image lists
};

// Stores the value of a known id (1 to 40) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetQuellCompExpParameter(QuellCompExpCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells
