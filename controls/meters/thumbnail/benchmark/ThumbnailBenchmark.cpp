// QiroThumbnailBenchmark: how long the thumbnail takes to capture an 800 x 600 window into a
// 200-pixel-wide field (PrintWindow into a bitmap, then a HALFTONE stretch), against one BitBlt
// of the field. The window is the benchmark's own, painting a block pattern.
//
//   QiroThumbnailBenchmark [--draws N]

#include "QiroThumbnailControl.h"

#include "qiro/Gdi.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <vector>

#include <shellapi.h>

namespace {

std::int64_t Now()
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

double Median(std::vector<std::int64_t> ticks)
{
    std::sort(ticks.begin(), ticks.end());
    return static_cast<double>(ticks[ticks.size() / 2]);
}

LRESULT CALLBACK PatternProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PRINTCLIENT && message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint{};
    const HDC dc = message == WM_PAINT ? BeginPaint(window, &paint) : reinterpret_cast<HDC>(wParam);
    for (int y = 0; y < 600; y += 100) {
        for (int x = 0; x < 800; x += 100) {
            const qiro::Brush brush = qiro::MakeSolidBrush(RGB(x / 4, y / 3, 255 - x / 4));
            const RECT block{x, y, x + 100, y + 100};
            FillRect(dc, &block, brush.get());
        }
    }
    if (message == WM_PAINT) EndPaint(window, &paint);
    return 0;
}

int DrawsFromCommandLine()
{
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    int draws = 300;
    for (int i = 1; i + 1 < count; ++i) {
        if (std::wcscmp(args[i], L"--draws") == 0) draws = std::max(1, static_cast<int>(std::wcstol(args[i + 1], nullptr, 10)));
    }
    LocalFree(args);
    return draws;
}

} // namespace

int main()
{
    const int draws = DrawsFromCommandLine();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = PatternProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"QiroThumbnailBenchmarkPattern";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 800, 600,
                                        nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr) {
        std::fprintf(stderr, "QiroThumbnailBenchmark: no window (error %lu)\n", GetLastError());
        return 1;
    }
    qiro_testkit::FakeResourceLibrary library;
    QiroThumbnailControl control(&library);
    control.SetValue(ThumbnailId::WindowHandles,
                     std::vector<int>{static_cast<int>(reinterpret_cast<std::intptr_t>(window))});
    control.SetValue(ThumbnailId::SourceRectangle, std::vector<int>{0, 0, 800, 600});
    qiro_testkit::Canvas canvas(200, 150);
    std::vector<std::int64_t> capture;
    std::vector<std::int64_t> blit;
    qiro::MemoryDeviceContext source(canvas.dc());
    const qiro::Bitmap bitmap(CreateCompatibleBitmap(canvas.dc(), 200, 150));
    const qiro::SelectionGuard select(source.get(), bitmap.get());
    for (int i = 0; i < draws; ++i) {
        std::int64_t start = Now();
        control.Draw(canvas.dc(), 200, 150, false);
        GdiFlush();
        capture.push_back(Now() - start);
        start = Now();
        BitBlt(canvas.dc(), 0, 0, 200, 150, source.get(), 0, 0, SRCCOPY);
        GdiFlush();
        blit.push_back(Now() - start);
    }
    DestroyWindow(window);
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    const double us = 1e6 / static_cast<double>(frequency.QuadPart);
    const double draw = Median(capture);
    const double copy = Median(blit);
    std::printf("%-28s %4d x %-4d draws %6d  Draw %9.2f us  BitBlt %7.2f us  ratio %7.1f\n",
                "QiroThumbnailControl capture", 200, 150, draws, draw * us, copy * us, copy > 0 ? draw / copy : 0.0);
    return 0;
}
