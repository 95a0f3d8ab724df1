#pragma once

// The rows of a table's range form: From, the steps between, and To exactly, with image indexes
// interpolated between the two ends.

#include "TableData.h"

namespace tables {

struct RangeEnd {
    double value = 0.0;
    long imageIndex = 0;
};

// More rows than any console parameter needs; a range beyond it is a broken file.
constexpr long maxRangeRows = 100000;

// The number of rows the range computes to before the two ends are ensured: the whole steps
// from `from` to `to` plus one, in integer division for a Long range. Throws
// TableFileException for a zero step, a step pointing away from `to`, or more than
// maxRangeRows rows.
long rangeRowCount(ValueKind kind, double from, double to, double step, const std::string& tableName);

// Appends the range's rows (value and image index) to `data`; at least the two ends.
void appendRangeRows(TableData& data, ValueKind kind, const RangeEnd& from, const RangeEnd& to, double step);

} // namespace tables
