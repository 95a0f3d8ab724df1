#pragma once

// The parameter table of the pan cell, without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/PanCompExpRun.h"

#include <cstdint>
#include <string>

namespace qiro::cells {

// Parameter ids of the pan cell: the run it shares with the dynamic-EQ band compressor/expander
// cell, then its own.
struct PanCellId : PanCompExpRunId {
    enum : std::int16_t {
        SpareInt = 15,
    };
};

// Every parameter with its default.
struct PanCellParameters : PanCompExpRunParameters {
    int spare15 = 0;             // stored, never read
};

// Stores the value of a known id (1 to 22) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetPanParameter(PanCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells
