#pragma once

// The off-screen surface a control paints into, kept between paints: a memory device context
// with a bitmap compatible with the target. It is made again only when the size or the target's
// pixel format changes, and freed with its owner.

#include "qiro/Gdi.h"

#include <array>

#include <windows.h>

namespace qiro {

// What a compatible bitmap depends on: the kind of device context and, for a memory device
// context, the pixel layout of the bitmap selected into it.
struct TargetFormat {
    DWORD kind = 0;
    int bitsPerPixel = 0;
    int planes = 0;
    std::array<DWORD, 3> masks{};
    bool operator==(const TargetFormat&) const = default;
};

TargetFormat FormatOf(HDC target);

class PaintSurface {
public:
    PaintSurface() = default;
    ~PaintSurface();
    PaintSurface(const PaintSurface&) = delete;
    PaintSurface& operator=(const PaintSurface&) = delete;

    // Makes the surface ready for a paint of width x height onto target and returns its device
    // context, or null when no device context can be made. With a size of 0 or less, or when
    // the bitmap cannot be made, the context draws into nothing and Bitmap() is null.
    HDC Prepare(HDC target, int width, int height);
    HBITMAP Bitmap() const { return bitmap_.get(); }
    // How many bitmaps were made so far (for the tests of keeping).
    int BitmapsMade() const { return bitmapsMade_; }

private:
    void Release();

    HDC memory_ = nullptr;
    HGDIOBJ firstBitmap_ = nullptr;
    qiro::Bitmap bitmap_;
    TargetFormat format_;
    int width_ = 0;
    int height_ = 0;
    int bitmapsMade_ = 0;
};

// While one exists, the first MemoryDC made on this thread paints on `surface` instead of a
// surface of its own: ControlImpl::Draw puts the control's kept surface here around Paint.
class KeptSurfaceScope {
public:
    explicit KeptSurfaceScope(PaintSurface& surface);
    ~KeptSurfaceScope();
    KeptSurfaceScope(const KeptSurfaceScope&) = delete;
    KeptSurfaceScope& operator=(const KeptSurfaceScope&) = delete;

    // The scope's surface for the first caller, null for every later one and outside a scope.
    static PaintSurface* Take();

private:
    PaintSurface* previous_;
};

} // namespace qiro
