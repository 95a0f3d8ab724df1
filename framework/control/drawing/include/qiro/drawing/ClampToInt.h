#pragma once

// Turning a computed double into a pixel or an index: a double beyond what an int holds (or an
// infinity) must never be converted as it is. Pure.

namespace qiro::drawing {

// value cut to the range lo..hi first, then truncated toward zero; NaN gives nanValue as it is.
// The bounds may come in either order.
int ClampToInt(double value, int lo, int hi, int nanValue);

} // namespace qiro::drawing
