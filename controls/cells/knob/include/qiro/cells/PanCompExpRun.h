#pragma once

// The ids that the pan cell and the dynamic-EQ band compressor/expander cell share (1 to 14 and
// 16 to 22: all of the pan cell's but its spare int), with the same members and defaults. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellParts.h"

#include <cstdint>
#include <string>

namespace qiro::cells {

struct PanCompExpRunId {
    enum : std::int16_t {
        StripIndex = 1,
        UseStripParity = 2,
        BaseColourName = 3,
        Enabled = 4,
        ValueText = 5,
        StatusImageIndex = 6,
        StatusImageListActive = 7,
        StatusImageListInactive = 8,
        Description = 9,
        SubDescription = 10,
        SwitchState = 11,
        SwitchOffLabel = 12,
        SwitchOnLabel = 13,
        KeyActive = 14,
        DescriptionCopyMark = 16,
        KeyCopyMark = 17,
        DescriptionIsolationMark = 18,
        SwitchAsImage = 19,
        BackgroundListActive = 21,
        BackgroundListInactive = 20,
        BackgroundImages = 22,
    };
};

struct PanCompExpRunParameters : StatusImageParameters, DescriptionParameters,
                                 KeySwitchParameters, BackgroundListParameters {
    int stripIndex = 0;          // parity picks "Bright" or "Dark"
    int useStripParity = 0;      // not 0: the background suffix comes from the strip index, else "Bright"
    std::wstring baseColour;     // prefix of every colour name the cell asks for
    int enabled = -1;
    std::wstring valueText;      // formatted by the host
    int keyCopyMark = 0;         // > 0 marked
    int descriptionIsolationMark = 0; // > 0 marked
};

// Stores the value of an id of the run when the cell holds the id's kind; false for any other id
// or kind.
bool SetPanCompExpRunParameter(PanCompExpRunParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells
