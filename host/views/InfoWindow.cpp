/*
 * Creates the layered popup that serves as start window, splash or about window, and paints it
 * from InfoLayout's values. Fonts and the logo image list are made once in the constructor and
 * reused on every repaint. The window procedure forwards to handle, which drains queued plug-in
 * events into SplashProgress when the poster's message arrives, then repaints. On WM_NCDESTROY it
 * lets go of the handle and, only for an about window opened through openAbout, deletes the
 * object.
 */
#include "InfoWindow.h"

#include "ForwardWindowMessage.h"

#include <commctrl.h>

namespace host {

namespace {

constexpr const wchar_t* infoClassName = L"QiroInfoWindow";
constexpr COLORREF background = RGB(45, 45, 45);
constexpr COLORREF grey = RGB(190, 190, 190);

GdiObject makeFont(const wchar_t* face, int height, int weight)
{
    return GdiObject(CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, face));
}

// Texts come from data: drawn without prefix processing, so "&" stays visible.
void drawCentred(HDC dc, const std::wstring& text, RECT box, UINT extra = 0)
{
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_CENTER | DT_NOPREFIX | DT_SINGLELINE | extra);
}

} // namespace

InfoWindow::InfoWindow(HWND parent, InfoKind kind, const qiro::ProductInfo& productInfo, std::wstring text)
    : kind_(kind), geometry_(infoGeometry(kind)), text_(std::move(text)), model_(productInfo.model),
      hostVersion_(nullptr)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // Made once: the window repaints at every start while plug-ins start.
    if (kind_ == InfoAbout) {
        headlineFont_ = makeFont(L"Bitstream Vera Sans Mono", 80, FW_BOLD);
        wordMarkLineFont_ = makeFont(L"Bitstream Vera Sans Mono", 45, FW_BOLD);
    } else {
        headlineFont_ = makeFont(L"Arial", 30, FW_BOLD);
    }
    versionFont_ = makeFont(L"Arial", 11, FW_NORMAL);
    progressFont_ = makeFont(L"Arial", 12, FW_NORMAL);
    if (kind_ != InfoAbout) {
        // The image list is sized to the window's width and the top band, the area the logo is
        // drawn into at 0,0.
        logo_.reset(ImageList_Create(geometry_.width, geometry_.topBand, ILC_COLOR32, 1, 0));
        const std::wstring file = logoFileName(model_, text_);
        // A relative file name is looked up from the current directory. ImageList_Add copies the
        // bitmap, so the loaded one is freed at the end of the constructor; a missing file only
        // leaves logoLoaded_ false.
        GdiObject bitmap(LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        if (logo_ && bitmap) logoLoaded_ = ImageList_Add(logo_.get(), static_cast<HBITMAP>(bitmap.get()), nullptr) >= 0;
    }

    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = infoClassName;
    RegisterClassW(&windowClass); // fails harmlessly when already registered

    const Point at = infoPosition(kind_, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // The object pointer is passed as creation data for the window procedure.
    HWND window = CreateWindowExW(WS_EX_LAYERED, infoClassName, infoTitle(model_).c_str(), WS_POPUP | WS_VISIBLE, at.x,
                                  at.y, geometry_.width, geometry_.height, parent, nullptr, instance, this);
    // On failure window_ stays empty, which callers see as a null handle().
    if (window == nullptr) return;
    window_.reset(window);
    if (kind_ == InfoStartWindow) {
        // The start window is uniformly translucent at alpha 220 of 255. The splash and about
        // windows use the background colour as a colour key instead, so every background pixel is
        // see-through and the alpha value is not used.
        SetLayeredWindowAttributes(window, background, 220, LWA_ALPHA);
        BringWindowToTop(window);
    } else {
        SetLayeredWindowAttributes(window, background, 220, LWA_COLORKEY);
        // Only the splash stays above other windows, and it neither moves nor takes the focus.
        if (kind_ == InfoSplash) SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

InfoWindow::~InfoWindow() { destroy(); }

void InfoWindow::destroy()
{
    // This is cleared before the handle is let go, so a WM_NCDESTROY reached from here, including
    // from the destructor, does not delete this again.
    deletesItself_ = false;
    window_.reset();
}

void InfoWindow::openAbout(HWND parent, const qiro::ProductInfo& productInfo)
{
    auto* about = new InfoWindow(parent, InfoAbout, productInfo, productInfo.privateBuild);
    // A window that was never created sends no WM_NCDESTROY, so nothing else would free the
    // object.
    if (about->handle() == nullptr) {
        delete about;
        return;
    }
    // This is set only after creation succeeded. From here on, WM_NCDESTROY owns the object, and
    // no pointer to it is kept.
    about->deletesItself_ = true;
}

void InfoWindow::receiveEvents(PluginEventPoster& events)
{
    // The poster pointer is kept until WM_NCDESTROY, which detaches the window from the poster
    // again.
    events_ = &events;
    events.setWindow(window_.get());
}

void InfoWindow::applyEvents()
{
    if (events_ == nullptr) return;
    // Events are drained for this window only. Each handled kind repaints, while the default case
    // skips the invalidate.
    for (const PluginEvent& event : events_->takeEvents(window_.get())) {
        switch (event.kind) {
        case PluginEvent::Starting: progress_.starting(event.name); break;
        case PluginEvent::Stopping: progress_.stopping(event.name); break;
        case PluginEvent::StartFinished:
            // The last expected start only hides the window; the window and the object stay alive.
            if (progress_.finished()) ShowWindow(window_.get(), SW_HIDE);
            break;
        default: continue;
        }
        InvalidateRect(window_.get(), nullptr, TRUE);
    }
}

void InfoWindow::paintWordMark(HDC dc)
{
    Selection selected(dc, headlineFont_.get());
    const std::wstring word = L"Qiro";
    SIZE whole;
    // The whole word is measured once to centre it. Each coloured piece then starts at the width
    // of the letters before it, so the colour changes do not shift the spacing.
    GetTextExtentPoint32W(dc, word.c_str(), static_cast<int>(word.size()), &whole);
    const int left = geometry_.width / 2 - whole.cx / 2;
    const int top = geometry_.topBand / 2 - whole.cy / 2;
    const struct {
        int from, count;
        COLORREF colour;
    } pieces[] = {{0, 1, RGB(0, 0, 0)}, {1, 1, RGB(255, 0, 0)}, {2, 2, RGB(0, 0, 0)}};
    for (const auto& piece : pieces) {
        SIZE before = {0, 0};
        if (piece.from > 0) GetTextExtentPoint32W(dc, word.c_str(), piece.from, &before);
        SetTextColor(dc, piece.colour);
        TextOutW(dc, left + before.cx, top, word.c_str() + piece.from, piece.count);
    }
    GdiObject pen(CreatePen(PS_SOLID, 2, RGB(0, 0, 0)));
    {
        Selection penSelected(dc, pen.get());
        MoveToEx(dc, left, top + whole.cy + 3, nullptr);
        // The line is drawn under the word, across its measured width.
        LineTo(dc, left + whole.cx, top + whole.cy + 2);
    }
    Selection smallSelected(dc, wordMarkLineFont_.get());
    SetTextColor(dc, RGB(0, 0, 0));
    const std::wstring line = L"'tes-l&";
    // TextOutW does no prefix processing, so every character prints as written.
    TextOutW(dc, left, top + whole.cy + 6, line.c_str(), static_cast<int>(line.size()));
}

void InfoWindow::paint(HDC dc)
{
    // The whole client area is filled here, which is why WM_ERASEBKGND does nothing. Text then
    // draws over it with a transparent background.
    RECT all = {0, 0, geometry_.width, geometry_.height};
    GdiObject fill(CreateSolidBrush(background));
    FillRect(dc, &all, static_cast<HBRUSH>(fill.get()));
    SetBkMode(dc, TRANSPARENT);

    if (kind_ != InfoAbout) {
        if (logoLoaded_) ImageList_Draw(logo_.get(), 0, dc, 0, 0, ILD_NORMAL);
        Selection selected(dc, headlineFont_.get());
        SetTextColor(dc, RGB(255, 255, 255));
        drawCentred(dc, text_, RECT{0, 85, geometry_.width, geometry_.topBand}, DT_VCENTER);
    } else {
        paintWordMark(dc);
    }

    {
        Selection selected(dc, versionFont_.get());
        SetTextColor(dc, RGB(255, 255, 255));
        // For the splash geometry (top band 150, lower band 100) this gives 150+10+23 = 183, so
        // the version line is drawn from 183 to 203.
        const int top = geometry_.topBand + geometry_.lowerBand * 10 / 100 + 23;
        drawCentred(dc, versionLine(hostVersion_.productVersion, hostVersion_.specialBuild),
                    RECT{0, top, geometry_.width, top + 20});
    }

    // -1 means no start has finished yet, so the bar appears only with the first finished start.
    if (progress_.percent() != -1) {
        const ProgressBar bar = progressBar(geometry_, progress_.percent());
        // Both rectangles fill with the white stock brush, and the grey filled part is painted
        // over them afterwards.
        Selection brush(dc, GetStockObject(WHITE_BRUSH));
        GdiObject white(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
        GdiObject black(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
        {
            Selection pen(dc, white.get());
            Rectangle(dc, bar.frame.left, bar.frame.top, bar.frame.right, bar.frame.bottom);
        }
        {
            Selection pen(dc, black.get());
            Rectangle(dc, bar.frame.left - 1, bar.frame.top - 1, bar.frame.right + 1, bar.frame.bottom + 1);
        }
        GdiObject filled(CreateSolidBrush(grey));
        RECT part = {bar.filled.left, bar.filled.top, bar.filled.right, bar.filled.bottom};
        FillRect(dc, &part, static_cast<HBRUSH>(filled.get()));
    }

    if (!progress_.text().empty()) {
        Selection selected(dc, progressFont_.get());
        SetTextColor(dc, grey);
        // The status text sits three quarters down the lower band, at 150+75 = 225 for the splash.
        const int top = geometry_.topBand + geometry_.lowerBand * 75 / 100;
        drawCentred(dc, progress_.text(), RECT{0, top, geometry_.width, top + 20});
    }

    // Only the start window gets a grey border. A hollow brush keeps the content inside it
    // visible.
    if (kind_ == InfoStartWindow) {
        GdiObject pen(CreatePen(PS_SOLID, 3, RGB(145, 145, 145)));
        Selection penSelected(dc, pen.get());
        Selection brush(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, 0, 0, geometry_.width - 1, geometry_.height - 1);
    }
}

LRESULT CALLBACK InfoWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    return forwardWindowMessage(window, message, wParam, lParam, &InfoWindow::handle);
}

LRESULT InfoWindow::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The poster's message only signals that events are queued. They are read from the poster, not
    // from wParam or lParam.
    if (isPluginEventMessage(message)) {
        applyEvents();
        return 0;
    }
    switch (message) {
    case WM_PAINT: {
        PaintScope painting(window);
        paint(painting.dc());
        return 0;
    }
    // Returning 1 reports the background as erased, since paint fills it itself.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
        // Only the about window closes on a click; the start window and the splash ignore it.
        if (kind_ == InfoAbout) DestroyWindow(window);
        return 0;
    case WM_NCDESTROY: {
        if (events_ != nullptr) events_->setWindow(nullptr); // what is still queued goes with it
        window_.release(); // the window is gone already
        // This clears the slot in GWLP_USERDATA before the object may be deleted on the next line.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        // An object owned by a caller is not deleted here; destroy clears the flag for those.
        if (deletesItself_) delete this;
        return 0;
    }
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace host
