/*
 * Wraps a top-down 32-bit DIB section whose pixels are read and written directly through bits_ in
 * the layout 0x00RRGGBB, and turns them into COLORREF values for comparison. Every direct read or
 * write of the bits first calls GdiFlush, so that drawing GDI still holds in its queue has landed
 * in them. The bounding-box and count queries scan the surface, and pixels() copies it out for
 * FirstDifference and for the PNG that writePng encodes. PicturePath gives the file a picture of a
 * given name is written to.
 */
#include "qiro_testkit/Canvas.h"

#include "qiro_testkit/PngWriter.h"

#include <algorithm>

namespace qiro_testkit {

namespace {
// DIB pixels are 0x00RRGGBB while COLORREF is 0x00BBGGRR, so the channels are picked out and put
// in COLORREF order: 0x00FF8000 becomes RGB(255, 128, 0).
COLORREF FromRaw(std::uint32_t value) { return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF); }

template <class Match>
std::optional<RECT> Bounds(const std::uint32_t* bits, int width, int height, Match match)
{
    // The box starts inverted (left and top past the far edges, right and bottom at -1) so the
    // first match sets every side; right and bottom end one past the last match, e.g. a lone match
    // at (3, 2) gives {3, 2, 4, 3}.
    RECT box{width, height, -1, -1};
    bool any = false;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!match(FromRaw(bits[static_cast<size_t>(y) * width + x]))) continue;
            any = true;
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    }
    // With no matching pixel the inverted start box would be meaningless, so none is returned
    // instead.
    if (!any) return std::nullopt;
    return box;
}
} // namespace

Canvas::Canvas(int width, int height, COLORREF fillColour) : width_(width), height_(height), dc_(nullptr)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // A null device context with DIB_RGB_COLORS; if creation fails, bits stays null and every
    // method below then does nothing or returns its empty value.
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    bits_ = static_cast<std::uint32_t*>(bits);
    if (dc_.get() != nullptr && bitmap_) previous_ = SelectObject(dc_.get(), bitmap_.get());
    fill(fillColour);
}

Canvas::~Canvas()
{
    if (previous_ != nullptr) SelectObject(dc_.get(), previous_);
}

void Canvas::fill(COLORREF colour)
{
    if (bits_ == nullptr) return;
    GdiFlush();
    // The colour goes in the layout FromRaw reads back, with the top byte left 0: RGB(255, 128, 0)
    // is stored as 0x00FF8000.
    const std::uint32_t value = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    for (int i = 0; i < width_ * height_; ++i) bits_[i] = value;
}

void Canvas::fill(const RECT& area, COLORREF colour)
{
    if (bits_ == nullptr) return;
    GdiFlush();
    const std::uint32_t value = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    // The area is clipped to the canvas, so any part of it outside is ignored and an area wholly
    // outside writes nothing.
    for (LONG y = std::max<LONG>(area.top, 0); y < std::min<LONG>(area.bottom, height_); ++y) {
        for (LONG x = std::max<LONG>(area.left, 0); x < std::min<LONG>(area.right, width_); ++x)
            bits_[static_cast<size_t>(y) * width_ + x] = value;
    }
}

std::uint32_t Canvas::raw(int x, int y) const
{
    // Out-of-range reads give 0 here, whereas pixel gives CLR_INVALID, which no RGB colour equals.
    if (bits_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    GdiFlush();
    return bits_[static_cast<size_t>(y) * width_ + x];
}

void Canvas::setRaw(int x, int y, std::uint32_t value)
{
    if (bits_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    GdiFlush();
    bits_[static_cast<size_t>(y) * width_ + x] = value;
}

COLORREF Canvas::pixel(int x, int y) const
{
    if (bits_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
    return FromRaw(raw(x, y));
}

std::optional<RECT> Canvas::boundingBox(COLORREF colour) const
{
    if (bits_ == nullptr) return std::nullopt;
    GdiFlush();
    return Bounds(bits_, width_, height_, [colour](COLORREF c) { return c == colour; });
}

// Matches every pixel that is not the background, so with the fill colour as background it bounds
// whatever was painted over the fill.
std::optional<RECT> Canvas::boundingBoxOfOthers(COLORREF background) const
{
    if (bits_ == nullptr) return std::nullopt;
    GdiFlush();
    return Bounds(bits_, width_, height_, [background](COLORREF c) { return c != background; });
}

int Canvas::count(COLORREF colour) const
{
    if (bits_ == nullptr) return 0;
    GdiFlush();
    int n = 0;
    for (int i = 0; i < width_ * height_; ++i) n += FromRaw(bits_[i]) == colour ? 1 : 0;
    return n;
}

int Canvas::count(COLORREF colour, const RECT& area) const
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        // Goes through pixel, so positions of the area off the canvas read CLR_INVALID and count
        // for no RGB colour.
        for (int x = area.left; x < area.right; ++x) n += pixel(x, y) == colour ? 1 : 0;
    }
    return n;
}

std::vector<std::uint32_t> Canvas::pixels() const
{
    if (bits_ == nullptr) return {};
    GdiFlush();
    // A flat copy with rows top first, the order EncodePng and FirstDifference index by.
    return std::vector<std::uint32_t>(bits_, bits_ + static_cast<size_t>(width_) * height_);
}

bool Canvas::writePng(const std::wstring& path) const
{
    // Written opaque so the picture does not come out transparent where GDI left alpha 0.
    return WriteFileBytes(path, EncodePng(pixels(), width_, height_, true));
}

} // namespace qiro_testkit

namespace qiro_testkit {

std::optional<POINT> FirstDifference(const Canvas& a, const Canvas& b, const RECT& area)
{
    const std::vector<std::uint32_t> first = a.pixels();
    const std::vector<std::uint32_t> second = b.pixels();
    const auto holds = [&area](const Canvas& canvas, const std::vector<std::uint32_t>& pixels) {
        return !pixels.empty() && area.left >= 0 && area.top >= 0 && area.right <= canvas.width() &&
               area.bottom <= canvas.height();
    };
    // An area a canvas does not hold counts as different from its first pixel on.
    if (!holds(a, first) || !holds(b, second)) return POINT{area.left, area.top};
    // Rows are scanned top first, so the point returned is the leftmost difference in the topmost
    // differing row; each canvas is indexed with its own width, so canvases of different widths
    // are compared at equal coordinates.
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const std::uint32_t one = first[static_cast<size_t>(y) * a.width() + x];
            const std::uint32_t other = second[static_cast<size_t>(y) * b.width() + x];
            if (one != other) return POINT{x, y};
        }
    }
    // Also reached for an empty area that both canvases hold.
    return std::nullopt;
}

std::wstring PicturePath(const std::wstring& name)
{
    wchar_t module[MAX_PATH] = {};
    // On failure length is 0, the folder string is empty, no slash is found and the folder falls
    // back to the current one.
    const DWORD length = GetModuleFileNameW(nullptr, module, MAX_PATH);
    std::wstring folder(module, length);
    const size_t slash = folder.find_last_of(L"\\/");
    folder = (slash == std::wstring::npos ? std::wstring(L".") : folder.substr(0, slash)) + L"\\pictures";
    // The result is not checked, so a pictures folder that already exists is simply used.
    CreateDirectoryW(folder.c_str(), nullptr);
    // For a program at ...\run.exe and name "menu" this gives ...\pictures\menu.png.
    return folder + L"\\" + name + L".png";
}

} // namespace qiro_testkit
