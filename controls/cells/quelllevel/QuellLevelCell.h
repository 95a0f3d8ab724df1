#pragma once

// The parameter table of the dynamic-EQ band level cell and the value it shows, without any
// drawing. Pure. Its ids are the level cell's, shifted from 29 on, with the band text and the
// sixteen band meters added.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellValues.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace qiro::cells {

// Every parameter with its default; the comment is the parameter id.
struct QuellLevelCellParameters {
    int stripIndex = 0;          // 1: parity picks "Bright" or "Dark"
    int useStripParity = 0;      // 2: not 0: the background suffix comes from the strip index
    int spare5 = 0;              // 5: stored, never read
    int enabled = -1;            // 6
    std::wstring baseColour;     // 3
    std::wstring backgroundSuffix; // 4: used when id 2 is 0
    int valueType = -1;          // 7: -1 none, 0 integer, any other value double
    double doubleValue = std::numeric_limits<double>::infinity(); // 9: +infinity is no value
    int integerValue = 0;        // 8: 0 is no value
    int statusImage = -1;        // 10: -1 no status image
    std::wstring statusListActive;   // 11
    std::wstring statusListInactive; // 12
    std::wstring description;    // 13
    std::wstring subDescription; // 14
    std::wstring unit;           // 15
    int switchState = -1;        // 16: 1 on, -1 none, else off
    int switchShown = -1;        // 17: the switch shows only when 1
    std::wstring switchOffLabel; // 18: key label, or image-list name in image mode
    std::wstring switchOnLabel;  // 19
    std::wstring functionGroup;  // 20
    int keyActive = 1;           // 21: 1 draws the key in colour
    int selectedBand = -1;       // 22
    int ownBand = -1;            // 23
    int descriptionCopyMark = 0; // 24: > 0 marked
    int keyCopyMark = 0;         // 25: > 0 marked
    int descriptionIsolationMark = 0; // 26: > 0 marked
    int spare27 = 0;             // 27: stored, never read
    BandMeters meters{};         // 50-65: id 50 + n sets meter n
    std::wstring bandText;       // 39: names the band whose meter shows
    std::wstring overlayList;    // 28: empty: no overlay
    std::wstring spare29;        // 29: stored, never read
    int overlayX = 5;            // 37
    int overlayY = 58;           // 38
    int blackArea = 1;           // 30: 1 fills the black area before the status image
    int forcedInactive = 0;      // 31: 1 greys the cell
    int withSign = 1;            // 32: 1 numbers carry a sign
    int switchAsImage = 0;       // 33: not 0: the switch is an image
    std::wstring backgroundListActive;   // 35
    std::wstring backgroundListInactive; // 34
    int backgroundImages = 0;    // 36: not 0: background from image lists
};

// Stores the value of a known id (1 to 39, 50 to 65) when the cell holds the id's kind; any
// other id or kind stores nothing and gives false.
bool SetQuellLevelParameter(QuellLevelCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// Value type 0 shows the integer (none for 0) and never the double; any other type but -1 the
// double with one decimal (none when not finite); no "-inf" rule. Left aligned, sign by id 32.
std::optional<CellValueText> QuellLevelValueText(const QuellLevelCellParameters& parameters);

} // namespace qiro::cells
