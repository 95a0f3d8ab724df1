#include "qiro/PaintSurface.h"

#include <utility>

namespace qiro {

namespace {
thread_local PaintSurface* offered = nullptr;
}

TargetFormat FormatOf(HDC target)
{
    TargetFormat format;
    format.kind = GetObjectType(target);
    // A memory device context makes bitmaps like the one selected into it. The device's own
    // figures (GetDeviceCaps) are not asked: under Wine one call costs more than a whole cell's
    // paint, and a screen's format does not change while the console runs.
    if (format.kind == OBJ_MEMDC) {
        DIBSECTION section{};
        const int size = GetObjectW(GetCurrentObject(target, OBJ_BITMAP), sizeof(section), &section);
        if (size >= static_cast<int>(sizeof(BITMAP))) {
            format.bitsPerPixel = section.dsBm.bmBitsPixel;
            format.planes = section.dsBm.bmPlanes;
        }
        if (size == static_cast<int>(sizeof(DIBSECTION))) {
            format.masks = {section.dsBitfields[0], section.dsBitfields[1], section.dsBitfields[2]};
        }
    }
    return format;
}

PaintSurface::~PaintSurface() { Release(); }

void PaintSurface::Release()
{
    if (memory_ != nullptr) {
        if (firstBitmap_ != nullptr && firstBitmap_ != HGDI_ERROR) SelectObject(memory_, firstBitmap_);
        DeleteDC(memory_);
    }
    memory_ = nullptr;
    firstBitmap_ = nullptr;
    bitmap_.reset();
    width_ = height_ = 0;
}

HDC PaintSurface::Prepare(HDC target, int width, int height)
{
    const TargetFormat format = FormatOf(target);
    const bool empty = width <= 0 || height <= 0;
    if (memory_ != nullptr && (bitmap_ || empty) && format == format_ && width == width_ && height == height_) {
        return memory_;
    }
    Release();
    memory_ = CreateCompatibleDC(target);
    if (memory_ == nullptr) return nullptr;
    format_ = format;
    width_ = width;
    height_ = height;
    if (empty) return memory_;
    bitmap_.reset(CreateCompatibleBitmap(target, width, height));
    if (!bitmap_) return memory_;
    ++bitmapsMade_;
    firstBitmap_ = SelectObject(memory_, bitmap_.get());
    return memory_;
}

KeptSurfaceScope::KeptSurfaceScope(PaintSurface& surface) : previous_(offered) { offered = &surface; }

KeptSurfaceScope::~KeptSurfaceScope() { offered = previous_; }

PaintSurface* KeptSurfaceScope::Take() { return std::exchange(offered, nullptr); }

} // namespace qiro
