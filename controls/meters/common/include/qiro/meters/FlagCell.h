#pragma once

// A flag parameter that only the value 1 sets (any other int clears it), as the meter and curve
// tables mark their "bool" ids. Pure.

#include "qiro/ValueCell.h"

namespace qiro::meters {

// Stores value == 1 and gives true when the cell holds an int; otherwise stores nothing.
inline bool ReadFlag(const qiro::ValueCell& cell, bool& out)
{
    int value = 0;
    if (!cell.read(value)) return false;
    out = value == 1;
    return true;
}

} // namespace qiro::meters
