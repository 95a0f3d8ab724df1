/*
 * Shows every plug-in's state in a plain window while keeping all window work on the window's own
 * thread. Notifications arrive on the main thread: setState updates rows_ under mutex_ and posts
 * refreshMessage, and allPluginsStarted posts allStartedMessage. The window thread repaints from a
 * name-sorted copy of the rows. handle_ is shared under the same mutex, so anything posted before
 * create publishes it, or after WM_DESTROY clears it, is dropped. When a snapshot path is set, the
 * all-started message paints the same picture into an off-screen bitmap, saves it, prints the
 * states and ends the main thread's loop.
 */
#include "views/PluginStatesWindow.h"

#include "PluginState.h"
#include "ProgramEntry.h"
#include "WindowObject.h"
#include "Win32Platform.h"

#include <algorithm>

namespace host {

namespace {

constexpr const wchar_t* windowClassName = L"QiroPluginStates";
constexpr UINT refreshMessage = WM_APP + 1;
constexpr UINT allStartedMessage = WM_APP + 2;
constexpr int lineHeight = 20;
constexpr int margin = 12;
constexpr int stateColumn = 240;
constexpr int clientWidth = 480;
constexpr int clientHeight = 360;

// Owns a GDI object and deletes it on scope exit; a null object is skipped.
struct GdiObject {
    HGDIOBJ object;
    ~GdiObject()
    {
        if (object != nullptr) DeleteObject(object);
    }
};

struct MemoryDc {
    HDC dc;
    ~MemoryDc()
    {
        if (dc != nullptr) DeleteDC(dc);
    }
};

// Selects an object into a DC and puts back the previous one on scope exit.
struct Selection {
    HDC dc;
    HGDIOBJ previous;
    Selection(HDC d, HGDIOBJ object) : dc(d), previous(SelectObject(d, object)) {}
    ~Selection() { SelectObject(dc, previous); }
};

} // namespace

PluginStatesWindow::PluginStatesWindow(Options options, SystemLogService& systemLog)
    : options_(std::move(options)), systemLog_(systemLog)
{
}

bool PluginStatesWindow::create(int showCommand)
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = windowClassName;
    RegisterClassW(&windowClass); // fails harmlessly when already registered

    RECT frame = {0, 0, clientWidth, clientHeight};
    const DWORD style = WS_OVERLAPPEDWINDOW;
    // Grows the rectangle by the frame and caption so that the client area, not the outer window,
    // is 480 by 360.
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowExW(0, windowClassName, options_.title.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), this);
    if (window == nullptr) return false;
    window_.reset(window);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Published only after creation succeeded; until then postToWindow finds null and posts
        // nothing, while setState still records rows.
        handle_ = window;
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    return true;
}

void PluginStatesWindow::setState(const std::wstring& name, int state)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.name == name; });
        if (row == rows_.end()) {
            // A name not yet listed is appended and a known one is updated in place, so rows_
            // holds each name once, in first-seen order.
            rows_.push_back(Row{name, state});
        } else {
            row->state = state;
        }
    }
    // Posted after the lock is released, so the window thread is never waited on while the mutex
    // is held.
    postToWindow(refreshMessage);
}

void PluginStatesWindow::postToWindow(UINT message)
{
    HWND window;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The handle is copied under the lock and used outside it; PostMessageW only queues, so
        // the main thread never blocks on the window thread.
        window = handle_;
    }
    if (window != nullptr) PostMessageW(window, message, 0, 0);
}

std::vector<PluginStatesWindow::Row> PluginStatesWindow::rows()
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Row> copy = rows_;
    // std::wstring compares code unit by code unit, so upper case sorts first: L"Zeta" comes
    // before L"alpha".
    std::sort(copy.begin(), copy.end(), [](const Row& a, const Row& b) { return a.name < b.name; });
    return copy;
}

void PluginStatesWindow::moduleLoaded(const std::wstring& name, const qiro::PluginVersion&, HINSTANCE__*)
{
    setState(name, StateRegistered);
}
void PluginStatesWindow::pluginStarting(const std::wstring& name) { setState(name, StateStarting); }
void PluginStatesWindow::pluginStartFinished(const std::wstring& name, const int& state) { setState(name, state); }
void PluginStatesWindow::pluginStopping(const std::wstring& name) { setState(name, StateStopping); }
void PluginStatesWindow::pluginStateChanged(const std::wstring& name, const int& state) { setState(name, state); }
void PluginStatesWindow::allPluginsStarted() { postToWindow(allStartedMessage); }

void PluginStatesWindow::paint(HDC dc, const RECT& area)
{
    FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    // The stock GUI font stays selected until paint returns, then the previous font is restored.
    Selection font(dc, GetStockObject(DEFAULT_GUI_FONT));
    int y = margin;
    TextOutW(dc, margin, y, options_.heading.c_str(), static_cast<int>(options_.heading.size()));
    // The first row starts 30 pixels below the heading (20 * 3 / 2).
    y += lineHeight * 3 / 2;
    // rows() copies under the lock, so no GDI call runs while the main thread could be waiting for
    // the mutex.
    for (const Row& row : rows()) {
        TextOutW(dc, margin, y, row.name.c_str(), static_cast<int>(row.name.size()));
        std::wstring state = pluginStateText(row.state);
        if (row.state == StateExcluded) state = L"(not for this model)";
        TextOutW(dc, stateColumn, y, state.c_str(), static_cast<int>(state.size()));
        y += lineHeight;
    }
}

bool PluginStatesWindow::saveSnapshot(const std::wstring& path)
{
    RECT area = {0, 0, clientWidth, clientHeight};
    // Without a window, the default 480 by 360 client size is painted.
    if (window_) GetClientRect(window_.get(), &area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return false;

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height; // bottom-up, as every viewer reads it
    info.bmiHeader.biPlanes = 1;
    // At 32 bits per pixel rows need no padding, so the image is exactly width * height * 4 bytes:
    // 480 by 360 gives 691200.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    MemoryDc memory{CreateCompatibleDC(nullptr)};
    if (memory.dc == nullptr) return false;
    GdiObject bitmap{CreateDIBSection(memory.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0)};
    if (bitmap.object == nullptr || bits == nullptr) return false;
    {
        Selection selected(memory.dc, bitmap.object);
        paint(memory.dc, area);
        // GdiFlush makes sure the drawing has reached the bits before they are written. The
        // selection ends with this scope, so the bitmap is deselected before its deleter runs.
        GdiFlush();
    }

    const DWORD imageSize = static_cast<DWORD>(width) * static_cast<DWORD>(height) * 4;
    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42; // "BM"
    // The pixels follow the 14-byte file header and the 40-byte info header, at offset 54.
    header.bfOffBits = sizeof header + sizeof info.bmiHeader;
    header.bfSize = header.bfOffBits + imageSize;
    FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    // The writes stop at the first one that fails, and the result is then false.
    return WriteFile(file.get(), &header, sizeof header, &written, nullptr) &&
           WriteFile(file.get(), &info.bmiHeader, sizeof info.bmiHeader, &written, nullptr) &&
           WriteFile(file.get(), bits, imageSize, &written, nullptr);
}

void PluginStatesWindow::finishDemoRun()
{
    // The bitmap is saved first, and the report says whether that worked.
    const bool saved = saveSnapshot(options_.snapshotPath);
    std::wstring report = L"\nPlug-in states:\n";
    for (const Row& row : rows()) {
        const std::wstring state = row.state == StateExcluded ? L"excluded (not for this model)" : pluginStateText(row.state);
        report += L"  " + row.name + L": " + state + L" (" + std::to_wstring(row.state) + L")\n";
    }
    report += saved ? L"Window saved to " + options_.snapshotPath + L"\n" : L"The window could not be saved\n";
    writeStandardOutput(report);
    // A WM_QUIT with a zero exit code, posted to the main thread so that its loop ends.
    PostThreadMessageW(options_.mainThreadId, WM_QUIT, 0, 0);
}

LRESULT CALLBACK PluginStatesWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    auto* self = windowObject<PluginStatesWindow>(window, message, lParam);
    // Messages for which windowObject yields no instance go to the default procedure.
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    try {
        return self->handle(window, message, wParam, lParam);
    } catch (...) {
        reportCurrentException(self->systemLog_);
        // An exception is logged and the main thread is told to end with crashExitCode instead of
        // letting it pass through the system's callback.
        PostThreadMessageW(self->options_.mainThreadId, WM_QUIT, crashExitCode, 0);
        return 0;
    }
}

LRESULT PluginStatesWindow::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        RECT area;
        GetClientRect(window, &area);
        paint(dc, area);
        EndPaint(window, &ps);
        return 0;
    }
    case refreshMessage:
        // The background is not erased because paint fills the whole area itself.
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case allStartedMessage:
        InvalidateRect(window, nullptr, FALSE);
        // With an empty snapshot path, the all-started message only repaints.
        if (!options_.snapshotPath.empty()) finishDemoRun();
        return 0;
    case WM_DESTROY: {
        std::lock_guard<std::mutex> lock(mutex_);
        // Cleared under the lock so that later notifications post nothing to a dead window;
        // PostQuitMessage then ends this thread's loop.
        handle_ = nullptr;
        window_.release(); // the window is going already
        PostQuitMessage(0);
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace host
