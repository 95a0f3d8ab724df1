#include "qiro/MemoryDC.h"

MemoryDC::MemoryDC(HDC target, const RECT& rect) : memory(target), target(target), rect(rect)
{
    if (memory.get() == nullptr) return;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    bitmap.reset(CreateCompatibleBitmap(target, width, height));
    if (!bitmap) return;
    previousBitmap = SelectObject(memory.get(), bitmap.get());
    // A compatible bitmap's first contents are undefined; start from black so every paint is
    // the same picture.
    PatBlt(memory.get(), 0, 0, width, height, BLACKNESS);
    SetViewportOrgEx(memory.get(), -rect.left, -rect.top, nullptr);
}

MemoryDC::~MemoryDC()
{
    if (memory.get() != nullptr) {
        SetViewportOrgEx(memory.get(), 0, 0, nullptr);
        if (bitmap) {
            BitBlt(target, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, memory.get(), 0, 0,
                   SRCCOPY);
        }
    }
    SelectClipRgn(target, nullptr);
    if (previousBitmap != nullptr && previousBitmap != HGDI_ERROR) SelectObject(memory.get(), previousBitmap);
}
