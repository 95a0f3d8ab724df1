#pragma once

// The off-screen device context every Paint draws into: drawing at the target's coordinates
// inside rect lands on a bitmap that reaches the target in one copy when the object ends.

#include "qiro/Gdi.h"

#include <windows.h>

class MemoryDC {
public:
    MemoryDC(HDC target, const RECT& rect);
    ~MemoryDC();
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    operator HDC() const { return memory.get(); }

private:
    // Declared so that they end in this order: selection put back, DC deleted, bitmap deleted.
    qiro::Bitmap bitmap;
    qiro::MemoryDeviceContext memory;
    HGDIOBJ previousBitmap = nullptr;
    HDC target;
    RECT rect;
};
