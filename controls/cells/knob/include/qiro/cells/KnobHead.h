#pragma once

// The ids 1 to 4 and 6 that most knob cells give the same members: strip index, the choice of
// the background suffix, enabled, base colour and suffix. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <string>

namespace qiro::cells {

// The head of a knob cell's parameter ids; a cell's own ids derive from it.
struct KnobHeadId {
    enum : std::int16_t {
        StripIndex = 1,
        UseStripParity = 2,
        Enabled = 6,
        BaseColourName = 3,
        BackgroundSuffix = 4,
    };
};

struct KnobHeadParameters {
    int stripIndex = 0;            // parity picks "Bright" or "Dark"
    int useStripParity = 0;        // not 0: the background suffix comes from the strip index
    int enabled = -1;
    std::wstring baseColour;       // prefix of every colour name the cell asks for
    std::wstring backgroundSuffix; // used when UseStripParity is 0
};

// Stores the value of a head id when the cell holds the id's kind; false for any other id or kind.
bool SetKnobHeadParameter(KnobHeadParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells
