#pragma once

// Turning a computed value into a pixel, an index or a row count: a double or a 64-bit value
// beyond what an int holds (or an infinity) must never be converted as it is. Pure; the two
// integer cuts stay inline, since the screens call them for every row they lay out.

#include <algorithm>
#include <climits>
#include <cstddef>

namespace qiro::drawing {

// value cut to the range lo..hi first, then truncated toward zero; NaN gives nanValue as it is.
// The bounds may come in either order.
int ClampToInt(double value, int lo, int hi, int nanValue);

// Geometry worked out in 64 bits, cut to INT_MIN .. INT_MAX before it goes to GDI.
constexpr int ClampToIntRange(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// A list's length as a row count: a list longer than an int holds counts as INT_MAX rows.
constexpr int RowCountOf(std::size_t length) { return static_cast<int>(std::min<std::size_t>(length, INT_MAX)); }

} // namespace qiro::drawing
