#pragma once

// The value maths of the window thumbnail: the page offset, the region of the window to show
// and the height its picture takes in the control's width. Pure.

#include "qiro/drawing/Box.h"

#include <optional>
#include <vector>

namespace qiro::meters::thumbnail {

using qiro::drawing::Box;

// How far the region moves right for a page: ((page - 1) mod pagesPerRow) * pageWidth, where a
// page width of 0 or less is the control's width divided by the pages per row. Paging is used
// only when both the page and the pages per row are above 0; otherwise 0. In 64 bits: a large
// page width times a large page index does not overflow.
long long PageOffset(int page, int pagesPerRow, int pageWidth, int controlWidth);

// The region (left, top, right, bottom) of the window's picture to show: the first four values
// of the source rectangle with the offset added to left and right. None when there are fewer
// than four values, when the region has no width or height (or one no int holds), or when the
// offset takes left or right out of the range of an int.
std::optional<Box> SourceRegion(const std::vector<int>& sourceRectangle, long long offset);

// H = controlWidth / ((R - L) / (B - T)) in floating point, truncated towards zero: the height
// of the picture when it fills the control's width and keeps the region's aspect. For a region
// with width and height above 0.
int PictureHeight(int controlWidth, const Box& region);

// What is stretched over the control's width: a part of the region, from its top-left corner,
// and the height it is stretched to, from the control's top.
struct StretchPart {
    Box source;
    int height = 0;
    friend bool operator==(const StretchPart&, const StretchPart&) = default;
};

// A picture no taller than the control (H <= controlHeight) is the whole region stretched to H.
// A taller one is cut to what the control shows, so that the stretch never gets a destination
// far taller than the control: at the region's own scale, whole steps of it (the fewest source
// rows and picture rows in that exact ratio) reaching at least 2 rows past the control and 2
// source rows past the last one shown, so every row the control shows is the one the whole
// stretch gives it. When even that needs coordinates whose products overflow 32 bits (rows x
// height), the scale is rounded: the control's height from the source rows it shows.
StretchPart PartToStretch(int controlWidth, int controlHeight, const Box& region);

} // namespace qiro::meters::thumbnail
