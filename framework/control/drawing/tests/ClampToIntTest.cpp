/*
 * Checks that the narrowing helpers saturate at the limits instead of wrapping. ClampToInt clamps
 * a double to lo..hi, then truncates toward zero, and gives the caller's value for NaN.
 * ClampToIntRange cuts a long long to the int range. RowCountOf cuts a size_t count to INT_MAX.
 */
#include "qiro/drawing/ClampToInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using qiro::drawing::ClampToInt;
using qiro::drawing::ClampToIntRange;
using qiro::drawing::RowCountOf;

TEST(ClampToInt, ClampsThenTruncatesAndNaNGivesTheDefault)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        int lo;
        int hi;
        int nanValue;
        int expected;
    };
    // Bounds given high-first, as in 3.5 in 10..0, are put in order by the helper, and 12.0 in
    // 10..0 clamps to 10. The INT_MIN..INT_MAX rows check that values just past the int range,
    // such as 2147483647.9, still land on the limit.
    const Case cases[] = {
        {2.9, 0, 10, -1, 2},
        {-2.9, -10, 10, -1, -2},          // toward zero, not down
        {-0.5, -10, 10, -1, 0},
        {10.0, 0, 10, -1, 10},
        {10.7, 0, 10, -1, 10},
        {-3.0, 0, 10, -1, 0},
        {1e300, 0, 10, -1, 10},
        {-1e300, 0, 10, -1, 0},
        {inf, -5, 5, 7, 5},
        {-inf, -5, 5, 7, -5},
        {nan, -5, 5, 7, 7},
        {nan, 0, 10, 99, 99},              // the default is the caller's, even outside lo..hi
        {-nan, 0, 10, 3, 3},
        {3.5, 10, 0, -1, 3},               // bounds in either order
        {12.0, 10, 0, -1, 10},
        {1e300, INT_MIN, INT_MAX, 0, INT_MAX},
        {-1e300, INT_MIN, INT_MAX, 0, INT_MIN},
        {2147483647.9, INT_MIN, INT_MAX, 0, INT_MAX},
        {-2147483648.9, INT_MIN, INT_MAX, 0, INT_MIN},
        {5.0, 5, 5, 0, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClampToInt(c.value, c.lo, c.hi, c.nanValue), c.expected)
            << c.value << " in " << c.lo << ".." << c.hi;
    }
}

TEST(ClampToInt, WideValuesAreCutToWhatAnIntHolds)
{
    // The last row is 2^32 + 5. Keeping only the low 32 bits would give 5, so this row shows the
    // value saturates instead.
    const std::pair<long long, int> cases[] = {
        {0, 0},
        {-7, -7},
        {INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN},
        {static_cast<long long>(INT_MAX) + 1, INT_MAX},
        {static_cast<long long>(INT_MIN) - 1, INT_MIN},
        {LLONG_MAX, INT_MAX},
        {LLONG_MIN, INT_MIN},
        {4294967296LL + 5, INT_MAX}, // not wrapped round to 5
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(ClampToIntRange(value), expected) << value;
}

TEST(ClampToInt, RowCountKeepsToAnInt)
{
    EXPECT_EQ(RowCountOf(0), 0);
    EXPECT_EQ(RowCountOf(12), 12);
    EXPECT_EQ(RowCountOf(static_cast<std::size_t>(INT_MAX)), INT_MAX);
    EXPECT_EQ(RowCountOf(static_cast<std::size_t>(INT_MAX) + 5), INT_MAX);
    // The argument is 2^32 + 1 only where size_t is wider than 32 bits. Keeping the low 32 bits
    // would give 1, so the expected INT_MAX shows saturation.
    EXPECT_EQ(RowCountOf(static_cast<std::size_t>(UINT_MAX) + 2), INT_MAX) << "not wrapped round to 1";
}

} // namespace
