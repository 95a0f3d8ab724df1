// QiroThumbnailBenchmark: how long the thumbnail takes to capture an 800 x 600 window into a
// 200-pixel-wide field (PrintWindow into a bitmap, then a HALFTONE stretch), against one BitBlt
// of the field. The window is the benchmark's own, painting a block pattern.
//
//   QiroThumbnailBenchmark [--draws N]
//
// N is 1 to 1000000 (default 300); another value or argument is named on standard error and
// ends the program with 2.

#include "QiroThumbnailControl.h"

#include "qiro/Gdi.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_tools/NumberArgument.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <shellapi.h>

namespace {

// Returns raw performance counter ticks, which are turned into microseconds only at the end using
// the counter's frequency.
std::int64_t Now()
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

// Takes its own copy, so sorting leaves the caller's samples untouched. For an even count it picks
// the upper of the two middle values. The vector must not be empty, which at least one draw
// ensures.
double Median(std::vector<std::int64_t> ticks)
{
    std::sort(ticks.begin(), ticks.end());
    return static_cast<double>(ticks[ticks.size() / 2]);
}

// Paints the same 8 x 6 grid of 100-pixel blocks for WM_PAINT and for WM_PRINTCLIENT, where wParam
// carries the device context, so a print request gets the same pattern as the screen.
LRESULT CALLBACK PatternProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PRINTCLIENT && message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint{};
    const HDC dc = message == WM_PAINT ? BeginPaint(window, &paint) : reinterpret_cast<HDC>(wParam);
    for (int y = 0; y < 600; y += 100) {
        for (int x = 0; x < 800; x += 100) {
            // Each block's colour comes from its position. The block at x 400, y 300 is RGB(100,
            // 100, 155).
            const qiro::Brush brush = qiro::MakeSolidBrush(RGB(x / 4, y / 3, 255 - x / 4));
            const RECT block{x, y, x + 100, y + 100};
            FillRect(dc, &block, brush.get());
        }
    }
    if (message == WM_PAINT) EndPaint(window, &paint);
    return 0;
}

// The number of draws the command line asks for; nothing, said on standard error, when it asks
// for something the program cannot do.
std::optional<int> DrawsFromCommandLine()
{
    constexpr const char* program = "QiroThumbnailBenchmark";
    constexpr long long maxDraws = 1000000;
    int count = 0;
    // The first word is the program itself and is skipped. The words are copied out before the
    // array is freed.
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> words;
    for (int i = 1; i < count; ++i) words.emplace_back(args[i]);
    if (args != nullptr) LocalFree(args);
    int draws = 300;
    for (size_t i = 0; i < words.size(); ++i) {
        // Any word other than --draws ends parsing. A repeated --draws takes its last value.
        if (words[i] != L"--draws") {
            std::fprintf(stderr, "%s\n", qiro_tools::UnknownArgument(program, words[i]).c_str());
            return std::nullopt;
        }
        // A trailing --draws with no value reads empty text, which ReadWholeNumber refuses along
        // with anything outside 1 to 1000000.
        const std::wstring value = i + 1 < words.size() ? words[++i] : std::wstring();
        const std::optional<long long> asked = qiro_tools::ReadWholeNumber(program, "--draws", value, 1, maxDraws);
        if (!asked) return std::nullopt;
        draws = static_cast<int>(*asked);
    }
    return draws;
}

} // namespace

int main()
{
    const std::optional<int> asked = DrawsFromCommandLine();
    if (!asked) return qiro_tools::usageExitCode;
    const int draws = *asked;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = PatternProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"QiroThumbnailBenchmarkPattern";
    RegisterClassW(&windowClass);
    // A popup tool window the pattern's size, created without WS_VISIBLE, so it is never shown and
    // its picture comes only from painting on request.
    const HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 800, 600,
                                        nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr) {
        std::fprintf(stderr, "QiroThumbnailBenchmark: no window (error %lu)\n", GetLastError());
        return 1;
    }
    qiro_testkit::FakeResourceLibrary library;
    QiroThumbnailControl control(&library);
    // The handle goes in as an int, the same narrowing the control undoes by sign extension.
    control.SetValue(ThumbnailId::WindowHandles,
                     std::vector<int>{static_cast<int>(reinterpret_cast<std::intptr_t>(window))});
    // An 800 x 600 region in a 200 x 150 field keeps the 4:3 aspect, so PictureHeight is exactly
    // 150 and the whole region is stretched.
    control.SetValue(ThumbnailId::SourceRectangle, std::vector<int>{0, 0, 800, 600});
    qiro_testkit::Canvas canvas(200, 150);
    std::vector<std::int64_t> capture;
    std::vector<std::int64_t> blit;
    // A bitmap the field's size, selected into a memory context, is the baseline: one plain copy
    // of the same area for each draw.
    qiro::MemoryDeviceContext source(canvas.dc());
    const qiro::Bitmap bitmap(CreateCompatibleBitmap(canvas.dc(), 200, 150));
    const qiro::SelectionGuard select(source.get(), bitmap.get());
    for (int i = 0; i < draws; ++i) {
        std::int64_t start = Now();
        control.Draw(canvas.dc(), 200, 150, false);
        // GdiFlush makes batched GDI work finish inside the timed span.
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
    // Microseconds per tick.
    const double us = 1e6 / static_cast<double>(frequency.QuadPart);
    const double draw = Median(capture);
    const double copy = Median(blit);
    std::printf("%-28s %4d x %-4d draws %6d  Draw %9.2f us  BitBlt %7.2f us  ratio %7.1f\n",
                "QiroThumbnailControl capture", 200, 150, draws, draw * us, copy * us, copy > 0 ? draw / copy : 0.0);
    return 0;
}
