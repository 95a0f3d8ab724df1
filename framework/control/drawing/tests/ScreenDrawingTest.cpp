/*
 * Pixel and call-recording tests for the GDI helpers that draw borders, bevels, state buttons,
 * scroll bars, column separators, table headers and row texts. Each case draws on a fresh Canvas
 * filled with a paper colour. It then compares the pixels with an expected map, or inspects the
 * calls that a RecordingImageList from FakeResourceLibrary received. Several tests also check that
 * the stock black pen is selected again afterwards.
 */
#include "qiro/drawing/ScreenDrawing.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/PixelMap.h"
#include "qiro_testkit/RectEquality.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>

namespace {

using namespace qiro::drawing;
using qiro_testkit::Canvas;
using qiro_testkit::DrawKind;
using qiro_testkit::ExpectPixels;
using qiro_testkit::FakeResourceLibrary;
using qiro_testkit::RecordingImageList;

constexpr COLORREF kPaper = RGB(0x10, 0x60, 0x20);
constexpr COLORREF kInk = RGB(0xC0, 0x30, 0x90);
constexpr COLORREF kOther = RGB(0x20, 0xB0, 0xF0);

TEST(ScreenDrawing, BorderOnTheInnerEdge)
{
    Canvas canvas(30, 30, kPaper);
    // The rectangle's right and bottom are exclusive, so the one-pixel border runs on x 5 and 19
    // and on y 5 and 14, inside the rectangle.
    DrawBorder(canvas.dc(), RECT{5, 5, 20, 15}, kInk);
    ExpectPixels(canvas, [](int x, int y) {
        const bool inside = x >= 5 && x <= 19 && y >= 5 && y <= 14;
        const bool edge = x == 5 || x == 19 || y == 5 || y == 14;
        return inside && edge ? kInk : kPaper;
    });
    // The pen is put back and deleted: the DC holds its stock pen again.
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), GetStockObject(BLACK_PEN));
}

TEST(ScreenDrawing, WideBorderIsWider)
{
    Canvas thin(40, 40, kPaper);
    Canvas wide(40, 40, kPaper);
    DrawBorder(thin.dc(), RECT{10, 10, 30, 30}, kInk);
    // The overload with a width is given 3. The check only asks for more than twice the thin
    // border's ink, not an exact shape.
    DrawBorder(wide.dc(), RECT{10, 10, 30, 30}, 3, kInk);
    EXPECT_GT(wide.count(kInk), thin.count(kInk) * 2);
}

TEST(ScreenDrawing, BevelColoursLieOnTheRectanglesOwnRightAndBottom)
{
    Canvas canvas(30, 30, kPaper);
    // The first colour takes the left and top. The second takes x 20 and y 15, the rectangle's own
    // right and bottom values, one pixel past its exclusive edge.
    DrawBevelColours(canvas.dc(), RECT{5, 5, 20, 15}, kInk, kOther);
    ExpectPixels(canvas, [](int x, int y) {
        if ((x == 5 && y >= 6 && y <= 15) || (y == 5 && x >= 5 && x <= 19)) return kInk;
        if ((x == 20 && y >= 5 && y <= 14) || (y == 15 && x >= 6 && x <= 20)) return kOther;
        return kPaper;
    });
}

TEST(ScreenDrawing, StateButtonPicksTheListByState)
{
    FakeResourceLibrary library;
    RecordingImageList* lists[] = {&library.addImageList(L"first", 10, 10, 1), &library.addImageList(L"second", 10, 10, 1),
                                   &library.addImageList(L"third", 10, 10, 1), &library.addImageList(L"fourth", 10, 10, 1)};
    // state -> index into lists, -1 for nothing
    const int expected[][2] = {{0, 2}, {1, 0}, {2, 3}, {3, 1}, {4, -1}, {-1, -1}, {100, -1}};
    // State 0 draws from the third list, 1 from the first, 2 from the fourth and 3 from the
    // second. States 4, -1 and 100 draw nothing.
    for (const auto& row : expected) {
        SCOPED_TRACE(row[0]);
        for (auto* list : lists) list->clear();
        Canvas canvas(20, 20, kPaper);
        DrawStateButton(canvas.dc(), POINT{3, 4}, row[0], lists[0], lists[1], lists[2], lists[3]);
        for (int i = 0; i < 4; ++i) {
            if (i == row[1]) {
                ASSERT_EQ(lists[i]->calls().size(), 1u);
                // The chosen list draws image 0, alpha-blended, at the given point.
                EXPECT_EQ(lists[i]->calls()[0].kind, DrawKind::Alpha);
                EXPECT_EQ(lists[i]->calls()[0].index, 0);
                EXPECT_EQ(lists[i]->calls()[0].at.x, 3);
                EXPECT_EQ(lists[i]->calls()[0].at.y, 4);
            } else {
                EXPECT_TRUE(lists[i]->calls().empty()) << i;
            }
        }
        // When no list is chosen, the canvas must be untouched as well.
        if (row[1] < 0) {
            EXPECT_EQ(canvas.count(kPaper), 400);
        }
    }
    Canvas canvas(20, 20, kPaper);
    // Null lists are accepted: state 1 would pick the first list, which is null here, so nothing
    // is drawn.
    DrawStateButton(canvas.dc(), POINT{3, 4}, 1, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(canvas.count(kPaper), 400);
}

TEST(ScreenDrawing, ScrollBarPlacesImagesAndThumb)
{
    FakeResourceLibrary library;
    auto& track = library.addImageList(L"track", 20, 200, 1);
    auto& up = library.addImageList(L"up", 22, 20, 1);
    auto& down = library.addImageList(L"down", 22, 20, 1);
    Canvas canvas(60, 240, kPaper);
    // Read from the results, 1 and -1 move the thumb's left and right sides in to 11 and 29, and 2
    // and 3 offset the track image to 12, 13. The 22-wide arrows sit at x 9, one pixel left of the
    // 20-wide bar, with the down arrow at 193.
    DrawScrollBar(canvas.dc(), RECT{10, 10, 30, 210}, 30, 6, 0, 1, -1, 2, 3, &track, &up, &down);
    ASSERT_EQ(track.calls().size(), 1u);
    EXPECT_EQ(track.calls()[0].at.x, 12);
    EXPECT_EQ(track.calls()[0].at.y, 13);
    ASSERT_EQ(up.calls().size(), 1u);
    EXPECT_EQ(up.calls()[0].at.x, 9);
    EXPECT_EQ(up.calls()[0].at.y, 10);
    ASSERT_EQ(down.calls().size(), 1u);
    EXPECT_EQ(down.calls()[0].at.x, 9);
    EXPECT_EQ(down.calls()[0].at.y, 193);
    // The thumb is filled in 0x444444 grey. Its box has an exclusive right and bottom, so it
    // covers 18 by 32 pixels, from y 31 to 63.
    EXPECT_EQ(canvas.boundingBox(RGB(0x44, 0x44, 0x44)), (RECT{11, 31, 29, 63}));
    EXPECT_EQ(canvas.count(RGB(0x44, 0x44, 0x44)), 18 * 32);
}

TEST(ScreenDrawing, ScrollBarWithoutHiddenRowsOrWidth)
{
    FakeResourceLibrary library;
    auto& up = library.addImageList(L"up", 22, 20, 1);
    Canvas canvas(60, 240, kPaper);
    // With all 6 rows visible there is no thumb, but the up arrow is still drawn. The null track
    // and down lists are skipped.
    DrawScrollBar(canvas.dc(), RECT{10, 10, 30, 210}, 6, 6, 0, 0, 0, 0, 0, nullptr, &up, nullptr);
    EXPECT_EQ(up.calls().size(), 1u);
    EXPECT_EQ(canvas.count(RGB(0x44, 0x44, 0x44)), 0);

    up.clear();
    Canvas empty(60, 240, kPaper);
    // A bar with no width draws nothing at all, not even the arrows.
    DrawScrollBar(empty.dc(), RECT{10, 10, 10, 210}, 30, 0, 0, 0, 0, 0, 0, nullptr, &up, nullptr);
    EXPECT_TRUE(up.calls().empty());
    EXPECT_EQ(empty.count(kPaper), 60 * 240);
}

TEST(ScreenDrawing, ColumnSeparatorsBetweenColumnsInsideTheArea)
{
    FakeResourceLibrary library;
    library.setColour(L"White", kInk);
    constexpr int kMax = INT_MAX;
    const RECT area{5, 2, 70, 12};
    const struct {
        const char* what;
        unsigned count;
        std::vector<int> widths;
        std::vector<int> lines;
    } cases[] = {
        {"after every column but the last", 3, {10, 20, 30}, {15, 35}},
        {"count 1", 1, {10, 20, 30}, {}},
        {"count 0", 0, {10}, {}},
        {"widths limit", 3, {10, 20}, {15}},
        {"no widths", 5, {}, {}},
        // Widths of INT_MAX: one line, no sum that wraps round to a line inside the area.
        {"largest ints", 4, {10, kMax, kMax, 5}, {15}},
        {"past the right", 4, {40, 20, 30, 5}, {45, 65}},
        {"on the right edge", 3, {40, 25, 5}, {45}},
        {"an empty first column", 3, {-50, 20, 5}, {5, 25}},
        {"empty columns", 4, {0, 20, -7, 5}, {5, 25, 25}},
    };
    // Lines sit at the area's left plus the running sum of widths, one after each of the first
    // count - 1 columns that have a width: 5 + 10 = 15, then 15 + 20 = 35. A negative width counts
    // as 0, so -7 repeats the line at 25. A line at or past the area's right edge, 70, is not
    // drawn.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas(80, 20, kPaper);
        // The lines use the library colour White, which is set to ink here.
        DrawColumnSeparators(canvas.dc(), &library, c.count, area, c.widths);
        ExpectPixels(canvas, [&](int x, int y) {
            for (int line : c.lines) {
                if (x == line && y >= 2 && y < 12) return kInk;
            }
            return kPaper;
        });
        // The stock pen is checked after every case, not just once.
        EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), GetStockObject(BLACK_PEN));
    }
}

TEST(ScreenDrawing, TableHeaderSeparatorsAndTitles)
{
    FakeResourceLibrary library;
    library.setColour(L"White", kInk);
    library.setColour(L"Black", kOther);
    const struct {
        std::vector<std::wstring> titles;
        std::vector<int> widths;
        std::vector<int> lines;
    } cases[] = {
        {{L"A", L"B", L"C"}, {40, 30, 50}, {50, 80}},
        {{L"A"}, {40}, {}},
        {{L"A", L"B", L"C"}, {40, 30}, {50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titles.size());
        Canvas canvas(160, 30, kPaper);
        DrawTableHeader(canvas.dc(), &library, RECT{10, 5, 150, 25}, c.titles, c.widths, L"Header");
        // Separators in the library's Black are checked on the header's first and last rows, y 5
        // and 24. They fall at 10 + 40 = 50 and 50 + 30 = 80. Only columns that have both a title
        // and a width are drawn.
        for (int x = 0; x < 160; ++x) {
            const bool line = std::find(c.lines.begin(), c.lines.end(), x) != c.lines.end();
            EXPECT_EQ(canvas.pixel(x, 5) == kOther, line) << x;
            EXPECT_EQ(canvas.pixel(x, 24) == kOther, line) << x;
        }
        // One title per drawn column, each centred in its own column.
        const auto titles = canvas.boundingBox(kInk);
        ASSERT_TRUE(titles);
        // The white titles keep at least 2 pixels from the header's left and from the right end of
        // the last drawn column.
        EXPECT_GE(titles->left, 12);
        const size_t drawn = std::min(c.titles.size(), c.widths.size());
        const int drawnRight = 10 + std::accumulate(c.widths.begin(), c.widths.begin() + static_cast<long>(drawn), 0);
        EXPECT_LE(titles->right, drawnRight - 2);
    }
}

TEST(ScreenDrawing, TableHeaderStaysInsideItsRectangle)
{
    FakeResourceLibrary library;
    library.setColour(L"White", kInk);
    library.setColour(L"Black", kOther);
    const RECT header{40, 5, 150, 25};
    const std::vector<std::wstring> titles{L"Wide title", L"Another wide title", L"Third"};
    const struct {
        const char* what;
        std::vector<int> widths;
        std::vector<int> lines;
    } cases[] = {
        {"past the right", {60, 40, 300}, {100, 140}},
        {"a first column of 0 or less", {-100, 60, 60}, {40, 100}},
        {"every width 0", {0, 0, 0}, {40, 40}},
        {"the largest ints", {30, INT_MAX, INT_MAX}, {70}},
        {"the lowest ints", {INT_MIN, INT_MIN, 20}, {40, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas(200, 30, kPaper);
        DrawTableHeader(canvas.dc(), &library, header, titles, c.widths, L"Header");
        // Nothing may appear outside the header anywhere on the canvas. Along the top row, a width
        // below 0 counts as 0, and a sum past the right edge draws no line.
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 200; ++x) {
                const bool inside = x >= header.left && x < header.right && y >= header.top && y < header.bottom;
                if (!inside) {
                    EXPECT_EQ(canvas.pixel(x, y), kPaper) << x << ", " << y;
                }
            }
        }
        for (int x = header.left; x < header.right; ++x) {
            const bool line = std::find(c.lines.begin(), c.lines.end(), x) != c.lines.end();
            EXPECT_EQ(canvas.pixel(x, 5) == kOther, line) << x;
        }
    }
    // A title cut at the header's right is still drawn in the part that shows.
    Canvas canvas(200, 30, kPaper);
    // The second column starts at 100 and runs far past 150, so its title is clipped. An ink right
    // edge between 103 and 148 shows the visible part of B was drawn inside the header.
    DrawTableHeader(canvas.dc(), &library, header, {L"A", L"B"}, {60, 300}, L"Header");
    const auto ink = canvas.boundingBox(kInk);
    ASSERT_TRUE(ink);
    EXPECT_GT(ink->right, 102);
    EXPECT_LE(ink->right, 148);
}

TEST(ScreenDrawing, RowTextsInTheirCellsInsideTheRow)
{
    Canvas canvas(200, 30, kPaper);
    // In transparent mode with ink text, every non-paper pixel belongs to a glyph, so the box of
    // non-paper pixels is the text's extent.
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(), kInk);
    const RECT row{40, 5, 150, 25};
    const std::vector<std::wstring> texts{L"WWWWWWWWWWWWWWWW", L"", L"WWWWWWWWWWWWWWWWWWWWWWWWW"};
    DrawTableRowTexts(canvas.dc(), row, texts, {-10, 60, 300}, CellInsets{2, 0}, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    const auto ink = canvas.boundingBoxOfOthers(kPaper);
    ASSERT_TRUE(ink);
    // The first column is empty, so the third text starts at 40 + 60 + 2 and is cut at the row's end.
    EXPECT_GE(ink->left, 102);
    EXPECT_LE(ink->right, 150);
    // A right edge of at least 145 shows the long text ran to the cut and did not stop early.
    EXPECT_GE(ink->right, 145);
    EXPECT_GE(ink->top, 5);
    EXPECT_LE(ink->bottom, 25);
    // Valid widths: each text starts 2 px into its own column.
    Canvas valid(200, 30, kPaper);
    SetBkMode(valid.dc(), TRANSPARENT);
    SetTextColor(valid.dc(), kInk);
    DrawTableRowTexts(valid.dc(), row, {L"I", L"", L""}, {30, 30, 30}, CellInsets{2, 0}, DT_LEFT | DT_SINGLELINE);
    const auto first = valid.boundingBoxOfOthers(kPaper);
    ASSERT_TRUE(first);
    EXPECT_GE(first->left, 42);
    EXPECT_LE(first->right, 70);
}

} // namespace
