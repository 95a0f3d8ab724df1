#pragma once

// The level cell's parameter table and the value it shows, without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellValues.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace qiro::cells {

// Every parameter of the level cell with its default; the comment is the parameter id.
struct LevelCellParameters {
    int stripIndex = 0;          // 1: parity picks "Bright" or "Dark"
    int useStripParity = 0;      // 2: not 0: the background suffix comes from the strip index
    int spare5 = 0;              // 5: stored, never read
    int enabled = -1;            // 6
    std::wstring baseColour;     // 3: prefix of every colour name the cell asks for
    std::wstring backgroundSuffix; // 4: used when id 2 is 0
    int valueType = -1;          // 7: -1 none, 0 integer, 1 double, 2 host text
    double doubleValue = std::numeric_limits<double>::infinity(); // 9: +infinity is no value
    int integerValue = 0;        // 8: 0 is no value
    std::wstring valueText;      // 38: shown for value type 2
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
    std::wstring overlayList;    // 28: empty: no overlay
    int overlayX = 5;            // 36
    int overlayY = 58;           // 37
    int blackArea = 1;           // 29: 1 fills the black area before the status image
    int forcedInactive = 0;      // 30: 1 greys the cell
    int withSign = 1;            // 31: 1 numbers carry a sign
    int switchAsImage = 0;       // 32: not 0: the switch is an image
    std::wstring backgroundListActive;   // 34
    std::wstring backgroundListInactive; // 33
    int backgroundImages = 0;    // 35: not 0: background from image lists
};

// Stores the value of a known id (1 to 38) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetLevelParameter(LevelCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// Nothing for no value. An integer set with value type 0 wins over the double, so one number is
// shown, never two on top of each other; levels at or below -90 show "-inf" without a unit; a
// NaN double is no value.
std::optional<CellValueText> LevelValueText(const LevelCellParameters& parameters);

} // namespace qiro::cells
