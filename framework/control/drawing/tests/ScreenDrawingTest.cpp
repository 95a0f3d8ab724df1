#include "qiro/drawing/ScreenDrawing.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/PixelMap.h"
#include "qiro_testkit/RectEquality.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    DrawBorder(wide.dc(), RECT{10, 10, 30, 30}, 3, kInk);
    EXPECT_GT(wide.count(kInk), thin.count(kInk) * 2);
}

TEST(ScreenDrawing, BevelColoursLieOnTheRectanglesOwnRightAndBottom)
{
    Canvas canvas(30, 30, kPaper);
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
    for (const auto& row : expected) {
        SCOPED_TRACE(row[0]);
        for (auto* list : lists) list->clear();
        Canvas canvas(20, 20, kPaper);
        DrawStateButton(canvas.dc(), POINT{3, 4}, row[0], lists[0], lists[1], lists[2], lists[3]);
        for (int i = 0; i < 4; ++i) {
            if (i == row[1]) {
                ASSERT_EQ(lists[i]->calls().size(), 1u);
                EXPECT_EQ(lists[i]->calls()[0].kind, DrawKind::Alpha);
                EXPECT_EQ(lists[i]->calls()[0].index, 0);
                EXPECT_EQ(lists[i]->calls()[0].at.x, 3);
                EXPECT_EQ(lists[i]->calls()[0].at.y, 4);
            } else {
                EXPECT_TRUE(lists[i]->calls().empty()) << i;
            }
        }
        if (row[1] < 0) EXPECT_EQ(canvas.count(kPaper), 400);
    }
    Canvas canvas(20, 20, kPaper);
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
    EXPECT_EQ(canvas.boundingBox(RGB(0x44, 0x44, 0x44)), (RECT{11, 31, 29, 63}));
    EXPECT_EQ(canvas.count(RGB(0x44, 0x44, 0x44)), 18 * 32);
}

TEST(ScreenDrawing, ScrollBarWithoutHiddenRowsOrWidth)
{
    FakeResourceLibrary library;
    auto& up = library.addImageList(L"up", 22, 20, 1);
    Canvas canvas(60, 240, kPaper);
    DrawScrollBar(canvas.dc(), RECT{10, 10, 30, 210}, 6, 6, 0, 0, 0, 0, 0, nullptr, &up, nullptr);
    EXPECT_EQ(up.calls().size(), 1u);
    EXPECT_EQ(canvas.count(RGB(0x44, 0x44, 0x44)), 0);

    up.clear();
    Canvas empty(60, 240, kPaper);
    DrawScrollBar(empty.dc(), RECT{10, 10, 10, 210}, 30, 0, 0, 0, 0, 0, 0, nullptr, &up, nullptr);
    EXPECT_TRUE(up.calls().empty());
    EXPECT_EQ(empty.count(kPaper), 60 * 240);
}

TEST(ScreenDrawing, ColumnSeparatorsBetweenColumns)
{
    FakeResourceLibrary library;
    library.setColour(L"White", kInk);
    const struct {
        unsigned count;
        std::vector<int> widths;
        std::vector<int> lines;
    } cases[] = {
        {3, {10, 20, 30}, {5, 25}},
        {1, {10, 20, 30}, {}},
        {0, {10}, {}},
        {3, {10, 20}, {5}},
        {5, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Canvas canvas(80, 20, kPaper);
        DrawColumnSeparators(canvas.dc(), &library, c.count, 5, 2, 12, c.widths);
        ExpectPixels(canvas, [&](int x, int y) {
            for (int line : c.lines) {
                if (x == line && y >= 2 && y < 12) return kInk;
            }
            return kPaper;
        });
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
        for (int x = 0; x < 160; ++x) {
            const bool line = std::find(c.lines.begin(), c.lines.end(), x) != c.lines.end();
            EXPECT_EQ(canvas.pixel(x, 5) == kOther, line) << x;
            EXPECT_EQ(canvas.pixel(x, 24) == kOther, line) << x;
        }
        // One title per drawn column, each centred in its own column.
        const auto titles = canvas.boundingBox(kInk);
        ASSERT_TRUE(titles);
        EXPECT_GE(titles->left, 12);
        const size_t drawn = std::min(c.titles.size(), c.widths.size());
        const int drawnRight = 10 + std::accumulate(c.widths.begin(), c.widths.begin() + static_cast<long>(drawn), 0);
        EXPECT_LE(titles->right, drawnRight - 2);
    }
}

} // namespace
