#pragma once

// The parameter table of the effect frequency cell, without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellParts.h"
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
struct FxFrequencyCellParameters : KnobHeadParameters, StatusImageParameters,
                                   DescriptionParameters, KeySwitchParameters, BackgroundListParameters {
    int spare5 = 0;              // stored, never read
    int valueType = -1;          // -1 none, 0 integer, any other value double
    int integerHz = 0;           // 0 is no value
    double doubleHz = std::numeric_limits<double>::infinity(); // +infinity is no value
    std::wstring valueText;      // shown instead of the numbers when not empty
};

// Stores the value of a known id (1 to 24) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetFxFrequencyParameter(FxFrequencyCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells
