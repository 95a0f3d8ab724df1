// The thumbnail capturing a borderless pattern window that paints the same picture for WM_PAINT
// and WM_PRINTCLIENT: block centres, or all of a block but a margin at its edges, probed (HALFTONE
// blends the edges), the rows below the picture and below the field untouched, and every failure
// giving the grey field.

#include "QiroThumbnailControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/IdTable.h"
#include "qiro_testkit/LoadedControl.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

using qiro_testkit::Canvas;

constexpr COLORREF kPaper = RGB(255, 0, 255);
constexpr COLORREF kGrey = 0x595959;
constexpr int kBlock = 100;
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

// The colour of the 100 x 100 block at column bx, row by of the pattern.
COLORREF BlockColour(int bx, int by) { return RGB(20 + 25 * bx, 40 + 60 * by, 200 - 20 * bx); }

void PaintPattern(HDC dc, const RECT& area)
{
    for (int by = 0; by * kBlock < area.bottom; ++by) {
        for (int bx = 0; bx * kBlock < area.right; ++bx) {
            const RECT block{bx * kBlock, by * kBlock, (bx + 1) * kBlock, (by + 1) * kBlock};
            const HBRUSH brush = CreateSolidBrush(BlockColour(bx, by));
            FillRect(dc, &block, brush);
            DeleteObject(brush);
        }
    }
}

LRESULT CALLBACK PatternProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    RECT client{};
    GetClientRect(window, &client);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        PaintPattern(dc, client);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_PRINTCLIENT: PaintPattern(reinterpret_cast<HDC>(wParam), client); return 0;
    case WM_ERASEBKGND: return 1;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

// An 800 x 600 borderless window, never shown: a window prints itself whether shown or not.
class PatternWindow {
public:
    PatternWindow()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = PatternProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"QiroThumbnailTestPattern";
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(WS_EX_TOOLWINDOW, L"QiroThumbnailTestPattern", L"", WS_POPUP, 0, 0, kWindowWidth,
                                  kWindowHeight, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~PatternWindow()
    {
        if (window_ != nullptr) DestroyWindow(window_);
    }
    HWND get() const { return window_; }
    int handle() const { return static_cast<int>(reinterpret_cast<std::intptr_t>(window_)); }

private:
    HWND window_ = nullptr;
};

class ThumbnailControlTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(window.get(), nullptr) << "no window (is there a display?)"; }

    void Show(int left, int top, int right, int bottom)
    {
        EXPECT_TRUE(control.SetValue(ThumbnailId::WindowHandles, std::vector<int>{window.handle()}));
        EXPECT_TRUE(control.SetValue(ThumbnailId::SourceRectangle, std::vector<int>{left, top, right, bottom}));
    }
    // The control drawn at width x height onto a canvas that is `extra` rows taller and
    // `extraColumns` wider.
    std::unique_ptr<Canvas> Draw(int width, int height, int extra = 0, int extraColumns = 0)
    {
        auto canvas = std::make_unique<Canvas>(width + extraColumns, height + extra, kPaper);
        control.Draw(canvas->dc(), width, height, false);
        return canvas;
    }
    // Block (bx, by) of the window shown at `scale` pixels per window pixel, shifted left by
    // `offset` window pixels: its centre in the control.
    static COLORREF BlockCentre(const Canvas& canvas, int bx, int by, double scale, int offset = 0)
    {
        const int x = static_cast<int>((bx * kBlock - offset + kBlock / 2) * scale);
        const int y = static_cast<int>((by * kBlock + kBlock / 2) * scale);
        return canvas.pixel(x, y);
    }

    qiro_testkit::FakeResourceLibrary library;
    PatternWindow window;
    QiroThumbnailControl control{&library};
};

TEST_F(ThumbnailControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    table.accepted = qiro_testkit::IdRange(1, 6);
    table.intVectorIds = {1, 3};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(control), table);
}

// Written from the control's parameter table. The members are the control's own, so the ids
// are pinned by the picture: a scene sets every id by its number (handles {0, window}, index 1,
// the region (0, 0)-(400, 300), page 2 of 3 per row, page width 400: the window from x 400 on),
// and each row then sets one id again and names the block of the window the picture starts
// with. Any two ids of one kind swapped give another picture of the scene: an index of 2, 3 or
// 400 reads no window, a region of two values none, and the page, pages per row and page width
// in any other order move the region by 0 or 3 px.
TEST_F(ThumbnailControlTest, IdsReachWhatTheyShow)
{
    const std::vector<int> handles{0, window.handle()};
    const std::vector<int> region{0, 0, 400, 300};
    const struct {
        int id;
        qiro_testkit::IdValue value; // none: only the scene
        int column, row;             // the block at the picture's top-left; -1: the grey field
    } rows[] = {
        {0, {}, 4, 0},
        {1, std::vector<int>{window.handle()}, -1, 0}, // index 1 is past the list
        {2, 0, -1, 0},                                 // handle 0
        {3, std::vector<int>{0, 300, 400, 600}, 4, 3},
        {4, 1, 0, 0},                                  // the first page of its row
        {5, 1, 0, 0},                                  // one page per row
        {6, 200, 2, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "id " << row.id);
        QiroThumbnailControl fresh{&library};
        const auto set = qiro_testkit::ControlSetter(fresh);
        ASSERT_TRUE(set(1, qiro::ValueCell(handles)));
        ASSERT_TRUE(set(2, qiro::ValueCell(1)));
        ASSERT_TRUE(set(3, qiro::ValueCell(region)));
        ASSERT_TRUE(set(4, qiro::ValueCell(2)));
        ASSERT_TRUE(set(5, qiro::ValueCell(3)));
        ASSERT_TRUE(set(6, qiro::ValueCell(400)));
        if (row.id != 0) {
            ASSERT_TRUE(set(static_cast<std::int16_t>(row.id), qiro_testkit::CellOf(row.value)));
        }
        Canvas canvas(200, 150, kPaper);
        fresh.Draw(canvas.dc(), 200, 150, false);
        if (row.column < 0) {
            EXPECT_EQ(canvas.count(kGrey), 200 * 150);
            continue;
        }
        // Blocks of 100 px at half size: four across, three down.
        for (int by = 0; by < 3; ++by) {
            for (int bx = 0; bx < 4; ++bx) {
                EXPECT_EQ(canvas.pixel(25 + 50 * bx, 25 + 50 * by), BlockColour(row.column + bx, row.row + by))
                    << bx << "," << by;
            }
        }
    }
}

TEST_F(ThumbnailControlTest, NothingSetDrawsTheGreyField)
{
    const auto canvas = Draw(200, 150);
    EXPECT_EQ(canvas->count(kGrey), 200 * 150);
    EXPECT_TRUE(library.colourNames().empty()) << "the thumbnail asks for no resource";
    EXPECT_TRUE(library.fontNames().empty());
}

TEST_F(ThumbnailControlTest, WholeWindowFillsTheWidthKeepingTheAspect)
{
    Show(0, 0, 800, 600);
    const auto canvas = Draw(200, 200, 60);
    canvas->writePng(qiro_testkit::PicturePath(L"thumbnail-whole-window"));
    for (int by = 0; by < 6; ++by) {
        for (int bx = 0; bx < 8; ++bx) EXPECT_EQ(BlockCentre(*canvas, bx, by, 0.25), BlockColour(bx, by)) << bx << "," << by;
    }
    // H = 150: nothing drawn below it, in the field or below the field.
    EXPECT_EQ(canvas->count(kPaper, RECT{0, 150, 200, 260}), 200 * 110);
    EXPECT_EQ(canvas->count(kPaper, RECT{0, 0, 200, 150}), 0);
}

TEST_F(ThumbnailControlTest, SecondPageOfTwoPerRow)
{
    Show(0, 0, 400, 300);
    EXPECT_TRUE(control.SetValue(ThumbnailId::Page, 2));
    EXPECT_TRUE(control.SetValue(ThumbnailId::PagesPerRow, 2));
    EXPECT_TRUE(control.SetValue(ThumbnailId::PageWidth, 400));
    auto canvas = Draw(200, 150);
    canvas->writePng(qiro_testkit::PicturePath(L"thumbnail-page-2"));
    for (int by = 0; by < 3; ++by) {
        for (int bx = 4; bx < 8; ++bx) EXPECT_EQ(BlockCentre(*canvas, bx, by, 0.5, 400), BlockColour(bx, by)) << bx;
    }
    // Page 3 of two per row is the first of its row again.
    EXPECT_TRUE(control.SetValue(ThumbnailId::Page, 3));
    canvas = Draw(200, 150);
    EXPECT_EQ(BlockCentre(*canvas, 0, 0, 0.5), BlockColour(0, 0));
    EXPECT_EQ(BlockCentre(*canvas, 3, 2, 0.5), BlockColour(3, 2));
    // Page width 0: the control's width over the pages per row, 100 px.
    EXPECT_TRUE(control.SetValue(ThumbnailId::Page, 2));
    EXPECT_TRUE(control.SetValue(ThumbnailId::PageWidth, 0));
    canvas = Draw(200, 150);
    EXPECT_EQ(BlockCentre(*canvas, 1, 0, 0.5, 100), BlockColour(1, 0));
    EXPECT_EQ(BlockCentre(*canvas, 4, 2, 0.5, 100), BlockColour(4, 2));
}

TEST_F(ThumbnailControlTest, HalvesAreClippedToTheField)
{
    // Each half of the window, 400 x 600: H = 200 / (400 / 600) = 300 rows, in a field of 200.
    for (const int left : {0, 400}) {
        SCOPED_TRACE(left == 0 ? "left half" : "right half");
        Show(left, 0, left + 400, 600);
        const auto canvas = Draw(200, 200, 120);
        if (left == 0) canvas->writePng(qiro_testkit::PicturePath(L"thumbnail-left-half"));
        for (int by = 0; by < 4; ++by) {
            for (int bx = left / kBlock; bx < left / kBlock + 4; ++bx) {
                EXPECT_EQ(BlockCentre(*canvas, bx, by, 0.5, left), BlockColour(bx, by)) << bx << "," << by;
            }
        }
        EXPECT_EQ(canvas->count(kPaper, RECT{0, 200, 200, 320}), 200 * 120) << "nothing painted below the field";
    }
}

// A block of the window and the field pixels that must all show its colour.
struct ShownBlock {
    int bx, by;
    RECT inner;
};

// The blocks of the window that `region` shows in a width x height field, each with the part of
// it the field shows less a margin from the block's edges. The picture fills the field's width
// and keeps the region's aspect, so its height is width x (region's height / region's width),
// truncated; the field shows its top rows. HALFTONE blends a block's edges over about one window
// pixel's span in the picture: the margin is that span and a few pixels more. A block with no
// pixel left inside its margin is not listed.
std::vector<ShownBlock> ShownBlocks(const RECT& region, int width, int height)
{
    const long long regionWidth = region.right - region.left;
    const long long regionHeight = region.bottom - region.top;
    const long long pictureHeight = width * regionHeight / regionWidth;
    const double columnScale = static_cast<double>(width) / static_cast<double>(regionWidth);
    const double rowScale = static_cast<double>(pictureHeight) / static_cast<double>(regionHeight);
    const double margin = 3 + std::ceil(std::max(columnScale, rowScale));
    const long long shownHeight = std::min<long long>(height, pictureHeight);
    // [start, end) of the pixels of [0, size) at least the margin inside the edges `from`, `to`.
    const auto inner = [margin](double from, double to, long long size) {
        return std::pair<int, int>{static_cast<int>(std::max(std::ceil(from + margin), 0.0)),
                                   static_cast<int>(std::min(std::floor(to - margin), size - 1.0)) + 1};
    };
    // Blocks of the window only: what lies right of or below it is printed black.
    const int lastColumn = std::min<int>((region.right - 1) / kBlock, kWindowWidth / kBlock - 1);
    const int lastRow = std::min<int>((region.bottom - 1) / kBlock, kWindowHeight / kBlock - 1);
    std::vector<ShownBlock> blocks;
    for (int by = region.top / kBlock; by <= lastRow; ++by) {
        const auto [top, bottom] = inner((by * kBlock - region.top) * rowScale,
                                         ((by + 1) * kBlock - region.top) * rowScale, shownHeight);
        if (top >= bottom) continue;
        for (int bx = region.left / kBlock; bx <= lastColumn; ++bx) {
            const auto [left, right] = inner((bx * kBlock - region.left) * columnScale,
                                             ((bx + 1) * kBlock - region.left) * columnScale, width);
            if (left < right) blocks.push_back({bx, by, RECT{left, top, right, bottom}});
        }
    }
    return blocks;
}

TEST_F(ThumbnailControlTest, TallRegionsShowTheBlocksOfTheirLayout)
{
    // Regions taller than the field's aspect, of scales with short and long steps: the field
    // shows the region's top-left corner at the region's own scale, and all of the field is
    // painted and nothing outside it.
    struct Case {
        RECT region;
        int width, height;
        std::size_t blocks; // blocks with pixels inside their margin
    } const cases[] = {
        {{0, 0, 400, 600}, 200, 200, 16},   // H 300: 4 x 4 blocks of 50 pixels
        {{0, 0, 300, 600}, 200, 150, 9},    // H 400: 3 x 2 blocks of 67, 3 showing 17 rows
        {{37, 11, 137, 591}, 200, 150, 2},  // H 1160: 2 blocks split at x 126
        {{0, 0, 7, 600}, 200, 150, 1},      // H 17142: block (0, 0), 2857 rows high
        {{0, 0, 333, 777}, 200, 150, 12},   // H 466: 4 x 3 blocks, the last column 20 wide
        {{120, 35, 181, 598}, 160, 90, 1},  // H 1476: block (1, 0), 35 window rows down it
        {{130, 170, 370, 590}, 160, 150, 9}, // H 280: blocks 1-3 x 1-3 from window row 170
    };
    constexpr int kExtra = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.region.left << "," << c.region.top << "," << c.region.right << ","
                                        << c.region.bottom << " in " << c.width << " x " << c.height);
        Show(c.region.left, c.region.top, c.region.right, c.region.bottom);
        const auto canvas = Draw(c.width, c.height, kExtra, kExtra);
        const std::vector<ShownBlock> blocks = ShownBlocks(c.region, c.width, c.height);
        EXPECT_EQ(blocks.size(), c.blocks);
        for (const ShownBlock& block : blocks) {
            const RECT& inner = block.inner;
            EXPECT_EQ(canvas->count(BlockColour(block.bx, block.by), inner),
                      (inner.right - inner.left) * (inner.bottom - inner.top))
                << "block " << block.bx << "," << block.by << " in " << inner.left << "," << inner.top << " - "
                << inner.right << "," << inner.bottom;
        }
        EXPECT_EQ(canvas->count(kPaper, RECT{0, 0, c.width, c.height}), 0) << "the whole field painted";
        EXPECT_EQ(canvas->count(kPaper, RECT{c.width, 0, c.width + kExtra, c.height + kExtra}),
                  kExtra * (c.height + kExtra))
            << "nothing right of the field";
        EXPECT_EQ(canvas->count(kPaper, RECT{0, c.height, c.width, c.height + kExtra}), c.width * kExtra)
            << "nothing below the field";
    }
}

TEST_F(ThumbnailControlTest, ExtremelyTallRegionsFillEveryRowOfTheField)
{
    // One or three pixels wide and 30,000 high into 200 x 150: pictures of 6,000,000 and
    // 1,999,933 rows, of which the field shows the window's first rows, all in block (0, 0).
    for (const RECT& region : {RECT{0, 0, 1, 30000}, RECT{0, 0, 3, 29999}}) {
        SCOPED_TRACE(testing::Message() << region.right << " x " << region.bottom);
        Show(region.left, region.top, region.right, region.bottom);
        const auto canvas = Draw(200, 150, 30);
        for (int y = 0; y < 150; ++y) {
            ASSERT_EQ(canvas->count(BlockColour(0, 0), RECT{0, y, 200, y + 1}), 200) << "row " << y;
        }
        EXPECT_EQ(canvas->count(kPaper, RECT{0, 150, 200, 180}), 200 * 30) << "nothing below the field";
    }
}

TEST_F(ThumbnailControlTest, EachFailureGivesTheGreyField)
{
    HWND gone = CreateWindowExW(0, L"QiroThumbnailTestPattern", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    const int goneHandle = static_cast<int>(reinterpret_cast<std::intptr_t>(gone));
    DestroyWindow(gone);
    struct Case {
        const char* what;
        std::vector<int> handles;
        int index;
        std::vector<int> rectangle;
        int page, perRow, pageWidth;
    } const cases[] = {
        {"handle 0", {0}, 0, {0, 0, 800, 600}, 0, 0, 0},
        {"not a window", {goneHandle}, 0, {0, 0, 800, 600}, 0, 0, 0},
        {"index past the list", {window.handle()}, 1, {0, 0, 800, 600}, 0, 0, 0},
        {"negative index", {window.handle()}, -1, {0, 0, 800, 600}, 0, 0, 0},
        {"three rectangle values", {window.handle()}, 0, {0, 0, 800}, 0, 0, 0},
        {"no width", {window.handle()}, 0, {100, 0, 100, 600}, 0, 0, 0},
        {"no height", {window.handle()}, 0, {0, 50, 800, 50}, 0, 0, 0},
        {"mirrored", {window.handle()}, 0, {800, 0, 0, 600}, 0, 0, 0},
        {"offset out of range", {window.handle()}, 0, {1, 0, 2, 1}, 2, 2, INT_MAX},
        {"left of the window", {window.handle()}, 0, {-500, 0, -100, 300}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QiroThumbnailControl fresh(&library);
        EXPECT_TRUE(fresh.SetValue(ThumbnailId::WindowHandles, c.handles));
        EXPECT_TRUE(fresh.SetValue(ThumbnailId::WindowIndex, c.index));
        EXPECT_TRUE(fresh.SetValue(ThumbnailId::SourceRectangle, c.rectangle));
        EXPECT_TRUE(fresh.SetValue(ThumbnailId::Page, c.page));
        EXPECT_TRUE(fresh.SetValue(ThumbnailId::PagesPerRow, c.perRow));
        EXPECT_TRUE(fresh.SetValue(ThumbnailId::PageWidth, c.pageWidth));
        Canvas canvas(200, 150, kPaper);
        fresh.Draw(canvas.dc(), 200, 150, false);
        EXPECT_EQ(canvas.count(kGrey), 200 * 150);
    }
}

TEST(ThumbnailControlLibrary, CreateControlMakesTheThumbnail)
{
    qiro_testkit::FakeResourceLibrary library;
    qiro_testkit::LoadedControl control(L"QiroThumbnailControl.dll", &library);
    ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
    EXPECT_FALSE(control->SetValue(7, 1));
    control->Initialise(200, 150);
    Canvas canvas(200, 150, kPaper);
    control->Draw(canvas.dc(), 200, 150, false);
    EXPECT_EQ(canvas.count(kGrey), 200 * 150);
}

} // namespace
