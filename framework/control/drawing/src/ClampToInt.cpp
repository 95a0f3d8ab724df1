#include "qiro/drawing/ClampToInt.h"

#include <algorithm>
#include <cmath>

namespace qiro::drawing {

int ClampToInt(double value, int lo, int hi, int nanValue)
{
    if (std::isnan(value)) return nanValue;
    const double low = std::min(lo, hi);
    const double high = std::max(lo, hi);
    // Both bounds are ints, so the clamped value converts exactly.
    return static_cast<int>(std::trunc(std::clamp(value, low, high)));
}

} // namespace qiro::drawing
