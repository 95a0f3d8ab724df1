#pragma once

// The parameter table of the ratio cell, without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/FrequencyRatioRun.h"

#include <cstdint>
#include <string>

namespace qiro::cells {

// Parameter ids of the ratio cell: the run it shares with the frequency cells, then its own.
struct RatioCellId : FrequencyRatioRunId {
    enum : std::int16_t {
        ValueText = 7,
    };
};

// Every parameter with its default.
struct RatioCellParameters : FrequencyRatioRunParameters {
    std::wstring valueText;      // formatted by the host
};

// Stores the value of a known id (1 to 23) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetRatioParameter(RatioCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells
