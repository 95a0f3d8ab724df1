// The thumbnail's page offset, region and picture height, worked out by hand.

#include "ThumbnailGeometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace {

using namespace qiro::meters::thumbnail;

TEST(ThumbnailGeometry, PageOffsets)
{
    struct Case {
        int page, perRow, pageWidth, controlWidth;
        long long offset;
    } const cases[] = {
        {3, 2, 400, 200, 0},
        {2, 2, 400, 200, 400},
        {1, 2, 400, 200, 0},
        {0, 2, 400, 200, 0},
        {2, 0, 400, 200, 0},
        {-1, 2, 400, 200, 0},
        {2, -2, 400, 200, 0},
        {2, 2, 0, 300, 150},
        {2, 2, -5, 300, 150},
        {2, 2, 0, 1, 0},
        {3, 3, INT_MAX, 200, 2LL * INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX, 200, static_cast<long long>(INT_MAX - 1) * INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageOffset(c.page, c.perRow, c.pageWidth, c.controlWidth), c.offset)
            << c.page << " " << c.perRow << " " << c.pageWidth << " " << c.controlWidth;
    }
}

TEST(ThumbnailGeometry, SourceRegions)
{
    struct Case {
        std::vector<int> rectangle;
        long long offset;
        std::optional<Box> region;
    } const cases[] = {
        {{0, 0, 800, 600}, 0, Box{0, 0, 800, 600}},
        {{0, 0, 400, 300}, 400, Box{400, 0, 800, 300}},
        {{0, 0, 400, 300, 99}, 0, Box{0, 0, 400, 300}},
        {{1, 2, 3}, 0, std::nullopt},
        {{}, 0, std::nullopt},
        {{0, 0, 0, 600}, 0, std::nullopt},
        {{0, 5, 10, 5}, 0, std::nullopt},
        {{400, 0, 0, 300}, 0, std::nullopt},
        {{0, 300, 400, 0}, 0, std::nullopt},
        {{1, 0, 2, 1}, INT_MAX, std::nullopt},
        {{0, 0, 1, 1}, INT_MAX - 1LL, Box{INT_MAX - 1, 0, INT_MAX, 1}},
        {{INT_MIN, 0, INT_MAX, 1}, 0, std::nullopt},
        {{0, INT_MIN, 1, INT_MAX}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SourceRegion(c.rectangle, c.offset), c.region) << c.rectangle.size() << " values, offset " << c.offset;
    }
}

TEST(ThumbnailGeometry, PictureHeights)
{
    struct Case {
        int width;
        Box region;
        int height;
    } const cases[] = {
        {200, {0, 0, 800, 600}, 150},
        {200, {0, 0, 400, 300}, 150},
        {200, {0, 0, 400, 600}, 300},
        {200, {0, 0, 3, 1}, 66},
        // 5 / (5 / 29) is 28.999999999999996 in floating point: truncated to 28.
        {5, {0, 0, 5, 29}, 28},
        {INT_MAX, {0, 0, 1, INT_MAX}, INT_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(PictureHeight(c.width, c.region), c.height) << c.width;
}

TEST(ThumbnailGeometry, PartsToStretch)
{
    struct Case {
        int width, height;
        Box region;
        StretchPart part;
    } const cases[] = {
        // Fits: the whole region at H.
        {200, 150, {0, 0, 800, 600}, {{0, 0, 800, 600}, 150}},
        {200, 150, {0, 0, 3, 1}, {{0, 0, 3, 1}, 66}},
        // H 300 in 200 rows, 1 picture row to 2 source rows: 202 rows from 404.
        {200, 200, {0, 0, 400, 600}, {{0, 0, 400, 404}, 202}},
        // H 400, steps of 2 to 3: 76 steps reach row 152 and source row 228 (the field shows 225).
        {200, 150, {0, 0, 300, 600}, {{0, 0, 300, 228}, 152}},
        // H 1160, steps of 2 to 1, from the region's top-left corner.
        {200, 150, {37, 11, 137, 591}, {{37, 11, 137, 88}, 154}},
        // H 466 with 777 rows: one step, the whole region.
        {200, 150, {0, 0, 333, 777}, {{0, 0, 333, 777}, 466}},
        // H 6,000,000 with 30,000 rows: steps of 200 to 1; 3 steps reach 2 rows past the first.
        {200, 150, {0, 0, 1, 30000}, {{0, 0, 1, 3}, 600}},
        {200, 150, {5, 100, 6, 30100}, {{5, 100, 6, 103}, 600}},
        // H 1,999,933 with 29,999 rows, no common step: rows x height overflow, the scale is
        // rounded: the 3 rows the field shows into its 150.
        {200, 150, {0, 0, 3, 29999}, {{0, 0, 3, 3}, 150}},
        // H held to INT_MAX, as many rows as the region: a scale of 1, kept.
        {200, 150, {0, 0, 1, INT_MAX}, {{0, 0, 1, 152}, 152}},
    };
    for (const Case& c : cases) {
        const StretchPart part = PartToStretch(c.width, c.height, c.region);
        EXPECT_EQ(part.source, c.part.source) << c.region.right << " x " << c.region.bottom;
        EXPECT_EQ(part.height, c.part.height) << c.region.right << " x " << c.region.bottom;
    }
}

} // namespace
