#pragma once

// Screen geometry is worked out in 64 bits and handed to GDI as int: these keep a wide value or
// a list's length within what an int holds. Pure.

#include <algorithm>
#include <climits>
#include <cstddef>

namespace qiro::screens {

// The value cut to INT_MIN .. INT_MAX.
inline int ClampToIntRange(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// A list's length as a row count, at most INT_MAX.
inline int RowCountOf(std::size_t length) { return static_cast<int>(std::min<std::size_t>(length, INT_MAX)); }

} // namespace qiro::screens
