#pragma once

// The parameter table of the effect frequency cell, without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobHead.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

// Parameter ids of the effect frequency cell, in the order of its parameter table (its key copy
// mark has no id).
struct FxFrequencyCellId : KnobHeadId {
    enum : std::int16_t {
        SpareInt = 5,
        ValueType = 7,
        IntegerFrequencyInHz = 8,
        DoubleFrequencyInHz = 9,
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
        DescriptionCopyMark = 20,
        SwitchAsImage = 21,
        BackgroundListActive = 23,
        BackgroundListInactive = 22,
        BackgroundImages = 24,
    };
};

// Every parameter with its default.
struct FxFrequencyCellParameters : KnobHeadParameters {
    int spare5 = 0;              // stored, never read
    int valueType = -1;          // -1 none, 0 integer, any other value double
    int integerHz = 0;           // 0 is no value
    double doubleHz = std::numeric_limits<double>::infinity(); // +infinity is no value
    std::wstring valueText;      // shown instead of the numbers when not empty
    int statusImage = -1;        // -1 no status image
    std::wstring statusListActive;
    std::wstring statusListInactive;
    std::wstring description;
    std::wstring subDescription;
    int switchState = -1;        // 1 on, -1 none, else off
    std::wstring switchOffLabel; // key label, or image-list name in image mode
    std::wstring switchOnLabel;
    int keyActive = 1;           // 1 draws the key in colour
    int descriptionCopyMark = 0; // > 0 marked
    int switchAsImage = 0;       // not 0: the switch is an image
    std::wstring backgroundListActive;
    std::wstring backgroundListInactive;
    int backgroundImages = 0;    // not 0: background from image lists
};

// Stores the value of a known id (1 to 24) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetFxFrequencyParameter(FxFrequencyCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells
