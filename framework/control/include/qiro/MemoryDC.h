#pragma once

// The off-screen device context every Paint draws into: drawing at the target's coordinates
// inside rect lands on a bitmap that reaches the target in one copy when the object ends.
// Inside ControlImpl::Draw it paints on the control's kept surface (made again only when the
// size or the target's format changes); elsewhere it makes a surface of its own. Every paint
// starts from the same state: a black bitmap and the device context's first settings.

#include "qiro/PaintSurface.h"

#include <memory>

#include <windows.h>

class MemoryDC {
public:
    MemoryDC(HDC target, const RECT& rect);
    ~MemoryDC();
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    operator HDC() const { return memory; }

private:
    std::unique_ptr<qiro::PaintSurface> own;
    qiro::PaintSurface* surface;
    HDC memory = nullptr;
    int savedState = 0;
    HDC target;
    RECT rect;
};
