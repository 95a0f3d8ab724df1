#pragma once

// The parameter table of the dynamic-EQ band compressor/expander cell, without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellValues.h"
#include "qiro/cells/PanCompExpRun.h"

#include <cstdint>
#include <string>

namespace qiro::cells {

// Parameter ids of the dynamic-EQ band compressor/expander cell: the run it shares with the pan
// cell, then its own in the order of its parameter table.
struct QuellCompExpCellId : PanCompExpRunId {
    enum : std::int16_t {
        SpareInt15 = 15,
        SpareInt23 = 23,
        MeterValues = 24, // to 39: MeterValues + n sets meter n
        BandText = 40,
    };
};

// Every parameter with its default.
struct QuellCompExpCellParameters : PanCompExpRunParameters {
    int spare15 = 2;             // stored, never read
    int spare23 = 0;             // stored, never read
    BandMeters meters{};
    std::wstring bandText;       // names the band whose meter shows
};

// Stores the value of a known id (1 to 40) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetQuellCompExpParameter(QuellCompExpCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells
