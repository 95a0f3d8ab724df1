/*
 * Turns a table's range form into rows. rangeRowCount checks From, To and Step and counts the
 * rows; appendRangeRows then pushes From, the stepped inner rows and To, with interpolated image
 * indexes. A range that cannot be counted throws TableFileException naming the table.
 */
#include "RangeRows.h"

#include "TableFileException.h"
#include "TableImpl.h"

#include "qiro/Text.h"

#include <cmath>

namespace tables {

namespace {

[[noreturn]] void throwInvalidRange(const std::string& tableName)
{
    throw TableFileExceptionImpl(L"Table '" + qiro::widen(tableName) +
                                 L"': its range has a zero step, a step away from To or too many rows");
}

} // namespace

long rangeRowCount(ValueKind kind, double from, double to, double step, const std::string& tableName)
{
    if (kind == ValueKind::Long) {
        // 64-bit, so the difference of two longs cannot overflow.
        const long long difference = static_cast<long long>(to) - static_cast<long long>(from);
        const long long longStep = static_cast<long long>(step);
        // A Long range truncates all three numbers first, so a step of 0.5 counts as zero.
        if (longStep == 0) throwInvalidRange(tableName);
        const long long steps = difference / longStep;
        if (steps < 0 || steps + 1 > maxRangeRows) throwInvalidRange(tableName);
        // From 0 to 10 with step 3: 10 / 3 is 3 whole steps, so 4 rows: 0, 3, 6, 10.
        return static_cast<long>(steps + 1);
    }
    if (step == 0.0) throwInvalidRange(tableName);
    const double quotient = (to - from) / step;
    // Also rejects NaN and infinities.
    if (!(quotient >= 0.0) || !(quotient + 1.0 <= static_cast<double>(maxRangeRows))) throwInvalidRange(tableName);
    // The cast truncates: 0 to 1 with step 0.3 gives 3.33 steps and 4 rows.
    return static_cast<long>(quotient + 1.0);
}

void appendRangeRows(TableData& data, ValueKind kind, const RangeEnd& from, const RangeEnd& to, double step)
{
    const long rows = rangeRowCount(kind, from.value, to.value, step, data.name);

    data.values.push_back(from.value);
    data.imageIndexes.push_back(from.imageIndex);

    if (rows >= 3) {
        // Inner images rise from From's image plus one toward To's image. Images 0 and 10 over 4
        // rows give slope 4.5 and inner images 1 and 5.
        const double slope = static_cast<double>(to.imageIndex - from.imageIndex - 1) / static_cast<double>(rows - 2);
        const double firstInner = static_cast<double>(from.imageIndex) + 1.0;
        double value = from.value;
        for (long row = 1; row <= rows - 2; ++row) {
            // Repeated addition, as the steps are written; a Long range adds whole steps.
            value = kind == ValueKind::Long ? static_cast<double>(static_cast<long long>(value) + static_cast<long long>(step))
                                            : value + step;
            data.values.push_back(value);
            data.imageIndexes.push_back(truncateToLong(firstInner + slope * static_cast<double>(row - 1)));
        }
    }

    // To is appended even when it equals From, so a count of one still yields two rows.
    data.values.push_back(to.value);
    data.imageIndexes.push_back(to.imageIndex);
}

} // namespace tables
