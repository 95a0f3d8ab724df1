#pragma once

// Limits a device context's painting to a rectangle for as long as the guard lives, then puts
// back the clipping the context had before (none, or its own region).

#include "qiro/Gdi.h"

#include <windows.h>

namespace qiro::drawing {

class ClipGuard {
public:
    ClipGuard(HDC dc, const RECT& rect);
    ~ClipGuard();
    ClipGuard(const ClipGuard&) = delete;
    ClipGuard& operator=(const ClipGuard&) = delete;

private:
    HDC dc_;
    qiro::GdiObject<HRGN> previous_;
    bool hadRegion_ = false;
};

} // namespace qiro::drawing
