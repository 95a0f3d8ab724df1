#pragma once

// Bounding boxes compared as a whole in test expectations.

#include <windows.h>

inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
