// The range form of a table: row values by repeated steps, To exactly, interpolated images, and
// the ranges that cannot make a sane table.

#include "RangeRows.h"
#include "TableFileException.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace tables {
namespace {

// Builds a table named "Range" from one range alone; appendRangeRows appends to the values and
// imageIndexes already in data.
TableData range(ValueKind kind, RangeEnd from, RangeEnd to, double step)
{
    TableData data;
    data.name = "Range";
    appendRangeRows(data, kind, from, to, step);
    return data;
}

struct RangeCase {
    const char* what;
    ValueKind kind;
    RangeEnd from, to;
    double step;
    std::vector<double> values;
    std::vector<long> images;
};

// The last row always holds To and its image. This holds when the last step is shorter (0.6 to
// 1.0), when the first step already passes To (0 by 3 up to 2 gives 0, 2), and when both ends are
// equal, which still gives two rows.
const RangeCase rangeCases[] = {
    {"long with a shorter last step", ValueKind::Long, {0, 0}, {10, 10}, 3, {0, 3, 6, 10}, {0, 1, 5, 10}},
    {"double with a shorter last step", ValueKind::Double, {0.0, 0}, {1.0, 3}, 0.3, {0.0, 0.3, 0.6, 1.0}, {0, 1, 2, 3}},
    {"falling long", ValueKind::Long, {10, 4}, {0, 0}, -5, {10, 5, 0}, {4, 5, 0}},
    {"one row computed still gives both ends", ValueKind::Long, {0, 2}, {2, 7}, 3, {0, 2}, {2, 7}},
    {"equal ends", ValueKind::Double, {5.0, 1}, {5.0, 1}, 1.0, {5.0, 5.0}, {1, 1}},
};

TEST(RangeRows, ValuesAndImages)
{
    for (const auto& c : rangeCases) {
        SCOPED_TRACE(c.what);
        const TableData data = range(c.kind, c.from, c.to, c.step);
        ASSERT_EQ(data.values.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_DOUBLE_EQ(data.values[i], c.values[i]) << "row " << i;
        EXPECT_EQ(data.imageIndexes, c.images);
    }
}

TEST(RangeRows, LongRangesAddWholeSteps)
{
    // 61 rows: -30 through 30 in whole steps. Row 20 is -30 + 20 = -10.
    const TableData data = range(ValueKind::Long, {-30, 9}, {30, 69}, 1);
    ASSERT_EQ(data.values.size(), 61u);
    EXPECT_EQ(data.values[20], -10.0);
    EXPECT_EQ(data.imageIndexes[21], 30);
    EXPECT_EQ(data.imageIndexes.back(), 69);
}

TEST(RangeRows, QuarterStepsReachTheirRowsExactly)
{
    // (60.25 - -69.25) / 0.25 = 518 steps, so 519 rows. Row 37 is -69.25 + 37 * 0.25 = -60.
    // Quarters are exact in binary, so EXPECT_EQ can compare without a tolerance.
    const TableData data = range(ValueKind::Double, {-69.25, 1}, {60.25, 519}, 0.25);
    ASSERT_EQ(data.values.size(), 519u);
    EXPECT_EQ(data.values[37], -60.0);
    EXPECT_EQ(data.values.back(), 60.25);
    EXPECT_EQ(data.imageIndexes[37], 38);
}

struct RejectedCase {
    const char* what;
    ValueKind kind;
    double from, to, step;
};

// Each range is rejected for a different reason: a step of 0, a step pointing away from To, a NaN
// step, or a row count above the limit. 0 to maxRangeRows by 1 gives maxRangeRows + 1 rows, and 0
// to 1 by 1e-9 gives about a billion. The last case spans more than long can hold.
const RejectedCase rejectedCases[] = {
    {"long step 0", ValueKind::Long, 0, 10, 0},
    {"double step 0", ValueKind::Double, 0, 10, 0},
    {"long step away from To", ValueKind::Long, 0, 10, -1},
    {"double step away from To", ValueKind::Double, 0, 1, -0.1},
    {"double step NaN", ValueKind::Double, 0, 1, std::numeric_limits<double>::quiet_NaN()},
    {"long too many rows", ValueKind::Long, 0, maxRangeRows, 1},
    {"double too many rows", ValueKind::Double, 0, 1, 1e-9},
    {"long over the whole range of long", ValueKind::Long, LONG_MIN, LONG_MAX, 1},
};

TEST(RangeRows, RejectsRangesWithoutASaneRowCount)
{
    for (const auto& c : rejectedCases) {
        SCOPED_TRACE(c.what);
        TableData data;
        // A rejected range throws TableFileException and leaves values empty, so the check comes
        // before any row is appended.
        EXPECT_THROW(appendRangeRows(data, c.kind, {c.from, 0}, {c.to, 1}, c.step), TableFileException);
        EXPECT_TRUE(data.values.empty());
    }
    // The limit itself is allowed: 0 to maxRangeRows - 1 by 1 counts exactly maxRangeRows rows,
    // one fewer than the rejected long case.
    EXPECT_EQ(rangeRowCount(ValueKind::Long, 0, maxRangeRows - 1, 1, "Range"), maxRangeRows);
}

} // namespace
} // namespace tables
