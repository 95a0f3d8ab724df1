#include "qiro/MemoryDC.h"

#include <new>

MemoryDC::MemoryDC(HDC target, const RECT& rect)
    : surface(qiro::KeptSurfaceScope::Take()), target(target), rect(rect)
{
    if (surface == nullptr) {
        own.reset(new (std::nothrow) qiro::PaintSurface());
        surface = own.get();
        if (surface == nullptr) return;
    }
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    memory = surface->Prepare(target, width, height);
    if (memory == nullptr) return;
    // What one paint selects or sets must not reach the next one on a kept surface.
    savedState = SaveDC(memory);
    if (surface->Bitmap() == nullptr) return;
    // A bitmap's contents are undefined when made and the last picture afterwards; start from
    // black so every paint is the same picture.
    PatBlt(memory, 0, 0, width, height, BLACKNESS);
    SetViewportOrgEx(memory, -rect.left, -rect.top, nullptr);
}

MemoryDC::~MemoryDC()
{
    if (memory != nullptr) {
        // Back to the first settings before the copy, so nothing the paint left changes it.
        if (savedState != 0) {
            RestoreDC(memory, savedState);
        } else {
            SetViewportOrgEx(memory, 0, 0, nullptr);
        }
        if (surface->Bitmap() != nullptr) {
            BitBlt(target, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, memory, 0, 0,
                   SRCCOPY);
        }
    }
    SelectClipRgn(target, nullptr);
}
