// The thumbnail capturing a borderless pattern window that paints the same picture for WM_PAINT
// and WM_PRINTCLIENT: block centres probed (HALFTONE blends the edges), the rows below the
// picture and below the field untouched, and every failure giving the grey field.

#include "QiroThumbnailControl.h"
#include "ThumbnailGeometry.h"
#include "WindowDeviceContext.h"

#include "qiro/Gdi.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using qiro_testkit::Canvas;

constexpr COLORREF kPaper = RGB(255, 0, 255);
constexpr COLORREF kGrey = 0x595959;
constexpr int kBlock = 100;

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
        window_ = CreateWindowExW(WS_EX_TOOLWINDOW, L"QiroThumbnailTestPattern", L"", WS_POPUP, 0, 0, 800, 600,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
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
    // The control drawn at width x height onto a canvas that is `extra` rows taller.
    std::unique_ptr<Canvas> Draw(int width, int height, int extra = 0)
    {
        auto canvas = std::make_unique<Canvas>(width, height + extra, kPaper);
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

// The window's region stretched whole to the picture height and clipped to the field, onto a
// canvas `extra` rows taller: the picture the control drew before it cut tall regions.
std::unique_ptr<Canvas> WholeStretch(HWND window, int width, int height, int extra, const RECT& region)
{
    auto canvas = std::make_unique<Canvas>(width, height + extra, kPaper);
    const qiro::meters::thumbnail::WindowDeviceContext windowDC(window);
    const qiro::MemoryDeviceContext print(windowDC.get());
    const qiro::Bitmap bitmap(CreateCompatibleBitmap(windowDC.get(), region.right, region.bottom));
    const qiro::SelectionGuard select(print.get(), bitmap.get());
    PatBlt(print.get(), 0, 0, region.right, region.bottom, BLACKNESS);
    PrintWindow(window, print.get(), 0);
    SetStretchBltMode(canvas->dc(), HALFTONE);
    SetBrushOrgEx(canvas->dc(), 0, 0, nullptr);
    IntersectClipRect(canvas->dc(), 0, 0, width, height);
    const int pictureHeight = qiro::meters::thumbnail::PictureHeight(
        width, qiro::drawing::Box{region.left, region.top, region.right, region.bottom});
    StretchBlt(canvas->dc(), 0, 0, width, pictureHeight, print.get(), region.left, region.top,
               region.right - region.left, region.bottom - region.top, SRCCOPY);
    SelectClipRgn(canvas->dc(), nullptr);
    return canvas;
}

TEST_F(ThumbnailControlTest, TallRegionsShowWhatTheWholeStretchShows)
{
    // Regions taller than the field's aspect, of scales with short and long steps: the control
    // stretches only what the field shows, and every pixel is the whole stretch's.
    struct Case {
        RECT region;
        int width, height;
    } const cases[] = {
        {{0, 0, 400, 600}, 200, 200},  // H 300: steps of 1 picture row to 2 source rows
        {{0, 0, 300, 600}, 200, 150},  // H 400: steps of 2 to 3
        {{37, 11, 137, 591}, 200, 150}, // H 1160: steps of 2 to 1
        {{0, 0, 7, 600}, 200, 150},    // H 17142: one step of 2857 to 100
        {{0, 0, 333, 777}, 200, 150},  // H 466: one step, the whole region
        {{120, 35, 181, 598}, 160, 90}, // H 1476: steps of 492 to 187
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.region.left << "," << c.region.top << "," << c.region.right << ","
                                        << c.region.bottom << " in " << c.width << " x " << c.height);
        Show(c.region.left, c.region.top, c.region.right, c.region.bottom);
        const auto canvas = Draw(c.width, c.height, 20);
        const auto whole = WholeStretch(window.get(), c.width, c.height, 20, c.region);
        const auto difference = qiro_testkit::FirstDifference(*canvas, *whole, RECT{0, 0, c.width, c.height + 20});
        EXPECT_FALSE(difference.has_value()) << "first at " << difference->x << "," << difference->y;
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
