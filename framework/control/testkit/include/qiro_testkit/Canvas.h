#pragma once

// A 32-bit top-down DIB section with its own memory device context, for drawing tests: probe
// pixels, find where a colour was drawn, and write the picture as a PNG.

#include "qiro/Gdi.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

namespace qiro_testkit {

class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = RGB(0, 0, 0));
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

    void fill(COLORREF colour);
    // Fills area (right and bottom exclusive, cut to the canvas) by writing its pixels, no GDI
    // call: a test's expected picture stays independent of the drawing code it checks.
    void fill(const RECT& area, COLORREF colour);
    // The colour at (x, y); CLR_INVALID outside the canvas.
    COLORREF pixel(int x, int y) const;
    // The raw 32-bit value (0xAARRGGBB) at (x, y), alpha included.
    std::uint32_t raw(int x, int y) const;
    void setRaw(int x, int y, std::uint32_t value);
    // The smallest rectangle (right and bottom exclusive) holding every pixel of that colour.
    std::optional<RECT> boundingBox(COLORREF colour) const;
    // The smallest rectangle holding every pixel that is not the given colour.
    std::optional<RECT> boundingBoxOfOthers(COLORREF background) const;
    int count(COLORREF colour) const;
    // Pixels of that colour inside `area` (right and bottom exclusive); outside the canvas counts nothing.
    int count(COLORREF colour, const RECT& area) const;
    // Every pixel, rows top first, as 0xAARRGGBB.
    std::vector<std::uint32_t> pixels() const;

    // Writes the picture as an opaque PNG; false when the file cannot be written.
    bool writePng(const std::wstring& path) const;

private:
    int width_;
    int height_;
    std::uint32_t* bits_ = nullptr;
    qiro::Bitmap bitmap_;
    qiro::MemoryDeviceContext dc_;
    HGDIOBJ previous_ = nullptr;
};

// The first pixel, rows top first, at which the two canvases differ inside `area` (both must
// hold it); none when they are the same there.
std::optional<POINT> FirstDifference(const Canvas& a, const Canvas& b, const RECT& area);

// The PNG path for a test's picture: <test folder>\pictures\<name>.png (the folder is made).
std::wstring PicturePath(const std::wstring& name);

} // namespace qiro_testkit
