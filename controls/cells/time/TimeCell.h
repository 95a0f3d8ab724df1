#pragma once

// The parameter tables of the time cell and the effect time cell, and which lines each draws,
// without any drawing. Pure.

#include "TimeText.h"
#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellParts.h"
#include "qiro/cells/KnobHead.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

// Parameter ids of the time cell, in the order of its parameter table.
struct TimeCellId : KnobHeadId {
    enum : std::int16_t {
        SpareInt = 5,
        ValueType = 7,
        TimeInMsDouble = 9,
        TimeInMsInteger = 8,
        StatusImageIndex = 10,
        StatusImageListActive = 11,
        StatusImageListInactive = 12,
        Description = 13,
        SubDescription = 14,
        SwitchState = 15,
        SwitchOffLabel = 16,
        SwitchOnLabel = 17,
        KeyActive = 18,
        DescriptionCopyMark = 19,
        KeyCopyMark = 20,
        DescriptionIsolationMark = 21,
        FineDisplay = 22,
        ValueText = 23,
        ValueTextUnit = 24,
        FunctionGroupText = 25,
        DisplayUnit = 26,
        SwitchAsImage = 27,
        BackgroundListActive = 29,
        BackgroundListInactive = 28,
        BackgroundImages = 30,
    };
};

// Every parameter of the time cell with its default.
struct TimeCellParameters : KnobHeadParameters, StatusImageParameters,
                            DescriptionParameters, KeySwitchParameters, BackgroundListParameters {
    int spare5 = 0;              // stored, never read
    int valueType = -1;          // -1 none, 0 integer, 1 double, other values the text
    double doubleMs = std::numeric_limits<double>::infinity();
    int integerMs = 0;           // 0 is no value
    int keyCopyMark = 0;
    int descriptionIsolationMark = 0;
    bool fine = false;           // stored as the value equals 1
    std::wstring valueText;
    std::wstring valueTextUnit;
    std::wstring functionGroup;
    int displayUnit = 0;         // 1 metres, 2 feet, else time
};

bool SetTimeParameter(TimeCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The time cell's value: none for type -1; the text with its unit for types other than 0 and 1
// (none for an empty text); else the metres, feet or time rules by the display unit.
ValueLines TimeCellLines(const TimeCellParameters& parameters);

// Parameter ids of the effect time cell, in the order of its parameter table.
struct FxTimeCellId : KnobHeadId {
    enum : std::int16_t {
        SpareInt = 5,
        ValueType = 7,
        TimeInMsInteger = 8,
        TimeInMsDouble = 9,
        ValueText = 10,
        StatusImageIndex = 11,
        StatusImageListActive = 12,
        StatusImageListInactive = 13,
        Description = 14,
        SubDescription = 15,
        SwitchState = 16,
        SwitchOffLabel = 17,
        SwitchOnLabel = 18,
        KeyActive = 19,
        CopyMark = 20,
        SwitchAsImage = 21,
        BackgroundListActive = 23,
        BackgroundListInactive = 22,
        BackgroundImages = 24,
    };
};

// Every parameter of the effect time cell with its default; its description copy mark marks
// the key too.
struct FxTimeCellParameters : KnobHeadParameters, StatusImageParameters,
                              DescriptionParameters, KeySwitchParameters, BackgroundListParameters {
    int spare5 = 0;              // stored, never read
    int valueType = -1;
    int integerMs = 0;
    double doubleMs = std::numeric_limits<double>::infinity();
    std::wstring valueText;      // one line, or two split at "\n"
};

bool SetFxTimeParameter(FxTimeCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The effect time cell's description is narrowed to (0, 0, 49, 2 x height) beside a status image.
inline constexpr int kFxTimeDescriptionWidth = 49;
Box FxTimeDescriptionBox(int statusImage, int width, int height);

} // namespace qiro::cells
