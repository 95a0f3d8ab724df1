#include "ThumbnailGeometry.h"

#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/ListRead.h"

#include <climits>

namespace qiro::meters::thumbnail {

long long PageOffset(int page, int pagesPerRow, int pageWidth, int controlWidth)
{
    if (page <= 0 || pagesPerRow <= 0) return 0;
    const long long width = pageWidth > 0 ? pageWidth : controlWidth / pagesPerRow;
    return static_cast<long long>((page - 1) % pagesPerRow) * width;
}

std::optional<Box> SourceRegion(const std::vector<int>& sourceRectangle, long long offset)
{
    if (sourceRectangle.size() < 4) return std::nullopt;
    const long long left = qiro::drawing::ItemOrDefault(sourceRectangle, 0) + offset;
    const long long right = qiro::drawing::ItemOrDefault(sourceRectangle, 2) + offset;
    const int top = qiro::drawing::ItemOrDefault(sourceRectangle, 1);
    const int bottom = qiro::drawing::ItemOrDefault(sourceRectangle, 3);
    if (left < INT_MIN || left > INT_MAX || right < INT_MIN || right > INT_MAX) return std::nullopt;
    // Widths in 64 bits: right - left of two ints can exceed an int, and no bitmap holds it.
    const long long width = right - left;
    const long long height = static_cast<long long>(bottom) - top;
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX) return std::nullopt;
    return Box{static_cast<int>(left), top, static_cast<int>(right), bottom};
}

int PictureHeight(int controlWidth, const Box& region)
{
    const double width = static_cast<double>(region.right) - region.left;
    const double height = static_cast<double>(region.bottom) - region.top;
    return qiro::drawing::ClampToInt(controlWidth / (width / height), INT_MIN, INT_MAX, 0);
}

} // namespace qiro::meters::thumbnail
