#include "QiroThumbnailControl.h"

#include "ThumbnailGeometry.h"
#include "WindowDeviceContext.h"
#include "qiro/ControlBase.h"
#include "qiro/Gdi.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/ListRead.h"
#include "qiro/meters/FieldSize.h"

#include <cstdint>

using namespace qiro::meters::thumbnail;

namespace {

constexpr COLORREF kGreyField = RGB(0x59, 0x59, 0x59);

// A window handle sent as an int: handles are 32-bit values, widened by sign extension.
HWND ToWindow(int handle) { return reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle)); }

// The caller's clipping, put back when the copy is done.
class SavedState {
public:
    explicit SavedState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~SavedState()
    {
        if (saved_ != 0) RestoreDC(dc_, saved_);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    HDC dc_;
    int saved_;
};

} // namespace

QiroThumbnailControl::QiroThumbnailControl(qiro::ResourceLibrary*) {}

void QiroThumbnailControl::Initialise(int, int) {}

bool QiroThumbnailControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    if (cell == nullptr) return false;
    switch (id) {
    case ThumbnailId::WindowHandles: return cell->read(windowHandles);
    case ThumbnailId::WindowIndex: return cell->read(windowIndex);
    case ThumbnailId::SourceRectangle: return cell->read(sourceRectangle);
    case ThumbnailId::Page: return cell->read(page);
    case ThumbnailId::PagesPerRow: return cell->read(pagesPerRow);
    case ThumbnailId::PageWidth: return cell->read(pageWidth);
    default: return false;
    }
}

void QiroThumbnailControl::Paint(HDC dc, const SIZE& size)
{
    if (!qiro::meters::PaintableSize(size.cx, size.cy)) return;
    if (!windowHandles.empty() && PaintCapture(dc, size)) return;
    MemoryDC memory(dc, RECT{0, 0, size.cx, size.cy});
    FillSolid(memory, RECT{0, 0, size.cx, size.cy}, kGreyField);
}

bool QiroThumbnailControl::PaintCapture(HDC dc, const SIZE& size)
{
    const auto region = SourceRegion(sourceRectangle, PageOffset(page, pagesPerRow, pageWidth, size.cx));
    // An index outside the list reads handle 0, which is no window (GetWindowDC would give the
    // whole screen for it).
    const HWND window = ToWindow(qiro::drawing::ItemOrDefault(windowHandles, windowIndex));
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    if (!region || !IsWindow(window)) return false;
    // A region wholly left of or above the window's picture leaves no bitmap to print into.
    if (region->right <= 0 || region->bottom <= 0) return false;

    const WindowDeviceContext windowDC(window);
    if (windowDC.get() == nullptr) return false;
    const qiro::MemoryDeviceContext print(windowDC.get());
    if (print.get() == nullptr) return false;
    // The window's picture from its top-left corner to the region's bottom-right one.
    const qiro::Bitmap bitmap(CreateCompatibleBitmap(windowDC.get(), region->right, region->bottom));
    if (!bitmap) return false;
    const qiro::SelectionGuard select(print.get(), bitmap.get());
    // A compatible bitmap's first contents are undefined: what the window does not print is black.
    PatBlt(print.get(), 0, 0, region->right, region->bottom, BLACKNESS);
    if (!PrintWindow(window, print.get(), 0)) return false;

    // A region taller than the control's aspect is stretched only as far as the field shows it,
    // and the copy is clipped to the field.
    const StretchPart part = PartToStretch(size.cx, size.cy, *region);
    const SavedState saved(dc);
    IntersectClipRect(dc, 0, 0, size.cx, size.cy);
    return StretchBlt(dc, 0, 0, size.cx, part.height, print.get(), part.source.left, part.source.top,
                      part.source.width(), part.source.height(), SRCCOPY) != FALSE;
}
