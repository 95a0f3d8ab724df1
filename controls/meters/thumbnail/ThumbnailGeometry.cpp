/*
 * Works out which part of another window's picture the thumbnail shows and how far it is
 * stretched. PageOffset shifts the source rectangle sideways by page, and SourceRegion turns the
 * shifted rectangle into a checked box or nothing. PictureHeight gives the box's height at the
 * control's width. PartToStretch uses that height to decide how much of the box to stretch when
 * the picture is taller than the control. Sums and products are kept in 64 bits, so each result
 * either fits an int or is refused.
 */
#include "ThumbnailGeometry.h"

#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/ListRead.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace qiro::meters::thumbnail {

namespace {

// Rounds up for the positive values and divisors its callers pass, so 7 / 3 gives 3.
long long CeilingDivision(long long value, long long divisor) { return (value + divisor - 1) / divisor; }

} // namespace

long long PageOffset(int page, int pagesPerRow, int pageWidth, int controlWidth)
{
    if (page <= 0 || pagesPerRow <= 0) return 0;
    // A page width of 0 or less splits the control evenly. An 800-wide control with 4 pages per
    // row gives 200, and page 6 then lands at (5 mod 4) x 200 = 200.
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
    // Top and bottom take no offset, so only left and right can leave the int range.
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
    // A region twice as wide as it is tall gives 100 in a 200-wide control. The result is clamped
    // into the int range.
    return qiro::drawing::ClampToInt(controlWidth / (width / height), INT_MIN, INT_MAX, 0);
}

StretchPart PartToStretch(int controlWidth, int controlHeight, const Box& region)
{
    const int height = PictureHeight(controlWidth, region);
    if (height <= controlHeight) return {region, height};
    // Row r of the picture shows source row r x rows / height; the steps keep that ratio exactly.
    const long long rows = region.height();
    // For example, with height 300, rows 200 and a 150-high control: common is 100, the steps are
    // 3 picture rows and 2 source rows, and shownRows is 100. That gives steps = min(100, max(51,
    // 51)) = 51, so 102 source rows are stretched to 153.
    const long long common = std::gcd(static_cast<long long>(height), rows);
    const long long pictureStep = height / common;
    const long long sourceStep = rows / common;
    const long long shownRows = (static_cast<long long>(std::max(controlHeight, 0)) * rows + height - 1) / height;
    const long long steps = std::min(common, std::max(CeilingDivision(controlHeight + 2LL, pictureStep),
                                                      CeilingDivision(shownRows + 2, sourceStep)));
    const long long cutRows = steps * sourceStep;
    const long long cutHeight = steps * pictureStep;
    // The cut is kept only while its rows times its height fits an int. Otherwise the shown rows
    // are rounded and stretched onto exactly the control's height.
    if ((cutRows + 2) * cutHeight <= INT_MAX) {
        return {Box{region.left, region.top, region.right, static_cast<int>(region.top + cutRows)},
                static_cast<int>(cutHeight)};
    }
    // At least one source row and at most the whole region.
    const long long roundedRows = std::clamp<long long>(shownRows, 1, rows);
    return {Box{region.left, region.top, region.right, static_cast<int>(region.top + roundedRows)},
            std::max(controlHeight, 0)};
}

} // namespace qiro::meters::thumbnail
