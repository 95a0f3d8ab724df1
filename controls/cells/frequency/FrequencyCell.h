#pragma once

// The parameter table of the frequency cells (an equaliser or filter frequency, and the
// dynamic-EQ band frequency with its function-group label), without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/FrequencyRatioRun.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

// The frequency cell takes ids 1-23; the dynamic-EQ frequency cell adds its function group (24).
enum class FrequencyCellKind { Plain, Quell };

// Parameter ids of the frequency cells: the run they share with the ratio cell, then their own in
// the order of their parameter table.
struct FrequencyCellId : FrequencyRatioRunId {
    enum : std::int16_t {
        FrequencyInHz = 7,
        FunctionGroupText = 24, // the dynamic-EQ cell only
    };
};

// Every parameter with its default.
struct FrequencyCellParameters : FrequencyRatioRunParameters {
    explicit FrequencyCellParameters(FrequencyCellKind kind) : kind(kind)
    {
        if (kind == FrequencyCellKind::Quell) spare5 = 2;
    }

    FrequencyCellKind kind;
    double frequency = std::numeric_limits<double>::infinity(); // Hz; +infinity is no value
    std::wstring functionGroup;  // dynamic-EQ cell only
};

// Stores the value of a known id when the cell holds the id's kind; any other id or kind stores
// nothing and gives false.
bool SetFrequencyParameter(FrequencyCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells
