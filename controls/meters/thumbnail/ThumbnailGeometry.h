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

} // namespace qiro::meters::thumbnail
