#pragma once

// The parameter tables of the time cell and the effect time cell, and which lines each draws,
// without any drawing. Pure.

#include "TimeText.h"
#include "qiro/ValueCell.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

// Every parameter of the time cell with its default; the comment is the parameter id.
struct TimeCellParameters {
    int stripIndex = 0;          // 1
    int useStripParity = 0;      // 2
    int enabled = -1;            // 6
    std::wstring baseColour;     // 3
    std::wstring backgroundSuffix; // 4
    int spare5 = 0;              // 5: stored, never read
    int valueType = -1;          // 7: -1 none, 0 integer, 1 double, other values the text
    double doubleMs = std::numeric_limits<double>::infinity(); // 9
    int integerMs = 0;           // 8: 0 is no value
    int statusImage = -1;        // 10
    std::wstring statusListActive;   // 11
    std::wstring statusListInactive; // 12
    std::wstring description;    // 13
    std::wstring subDescription; // 14
    int switchState = -1;        // 15
    std::wstring switchOffLabel; // 16
    std::wstring switchOnLabel;  // 17
    int keyActive = 1;           // 18
    int descriptionCopyMark = 0; // 19
    int keyCopyMark = 0;         // 20
    int descriptionIsolationMark = 0; // 21
    bool fine = false;           // 22: stored as the value equals 1
    std::wstring valueText;      // 23
    std::wstring valueTextUnit;  // 24
    std::wstring functionGroup;  // 25
    int displayUnit = 0;         // 26: 1 metres, 2 feet, else time
    int switchAsImage = 0;       // 27
    std::wstring backgroundListActive;   // 29
    std::wstring backgroundListInactive; // 28
    int backgroundImages = 0;    // 30
};

bool SetTimeParameter(TimeCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The time cell's value: none for type -1; the text with its unit for types other than 0 and 1
// (none for an empty text); else the metres, feet or time rules by the display unit.
ValueLines TimeCellLines(const TimeCellParameters& parameters);

// Every parameter of the effect time cell with its default.
struct FxTimeCellParameters {
    int stripIndex = 0;          // 1
    int useStripParity = 0;      // 2
    int enabled = -1;            // 6
    std::wstring baseColour;     // 3
    std::wstring backgroundSuffix; // 4
    int spare5 = 0;              // 5: stored, never read
    int valueType = -1;          // 7
    int integerMs = 0;           // 8
    double doubleMs = std::numeric_limits<double>::infinity(); // 9
    std::wstring valueText;      // 10: one line, or two split at "\n"
    int statusImage = -1;        // 11
    std::wstring statusListActive;   // 12
    std::wstring statusListInactive; // 13
    std::wstring description;    // 14
    std::wstring subDescription; // 15
    int switchState = -1;        // 16
    std::wstring switchOffLabel; // 17
    std::wstring switchOnLabel;  // 18
    int keyActive = 1;           // 19
    int descriptionCopyMark = 0; // 20: marks the description and the key
    int switchAsImage = 0;       // 21
    std::wstring backgroundListActive;   // 23
    std::wstring backgroundListInactive; // 22
    int backgroundImages = 0;    // 24
};

bool SetFxTimeParameter(FxTimeCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The effect time cell's description is narrowed to (0, 0, 49, 2 x height) beside a status image.
inline constexpr int kFxTimeDescriptionWidth = 49;
Box FxTimeDescriptionBox(int statusImage, int width, int height);

} // namespace qiro::cells
