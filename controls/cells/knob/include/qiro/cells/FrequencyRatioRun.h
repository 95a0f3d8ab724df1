#pragma once

// The ids that the frequency cells and the ratio cell share (1 to 6 and 8 to 23: all but their
// value at 7 and the dynamic-EQ frequency cell's function group), with the same members and
// defaults. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellParts.h"
#include "qiro/cells/KnobHead.h"

#include <cstdint>
#include <string>

namespace qiro::cells {

struct FrequencyRatioRunId : KnobHeadId {
    enum : std::int16_t {
        SpareInt = 5,
        StatusImageIndex = 8,
        StatusImageListActive = 9,
        StatusImageListInactive = 10,
        Description = 11,
        SubDescription = 12,
        SwitchState = 13,
        SwitchOffLabel = 14,
        SwitchOnLabel = 15,
        KeyActive = 16,
        DescriptionCopyMark = 17,
        KeyCopyMark = 18,
        DescriptionIsolationMark = 19,
        SwitchAsImage = 20,
        BackgroundListActive = 22,
        BackgroundListInactive = 21,
        BackgroundImages = 23,
    };
};

struct FrequencyRatioRunParameters : KnobHeadParameters, StatusImageParameters,
                                     DescriptionParameters, KeySwitchParameters, BackgroundListParameters {
    int spare5 = 0;              // stored, never read
    int keyCopyMark = 0;         // > 0 marked
    int descriptionIsolationMark = 0; // > 0 marked
};

// Stores the value of an id of the run when the cell holds the id's kind; false for any other id
// or kind.
bool SetFrequencyRatioRunParameter(FrequencyRatioRunParameters& parameters, std::int16_t id,
                                   const qiro::ValueCell& cell);

} // namespace qiro::cells
