/*
 * Builds the host's main window on WM_CREATE: a rebar holding the command bar, which takes over
 * the menu, and a read-only folder field, plus a status bar, the plug-in view and a
 * notification-area icon. Commands that concern the frame are handled here, and all others go to
 * the view. Plug-in events queued in the poster are drained on its message and applied to the
 * view. When a snapshot path is set, AllStarted starts a redraw timer, which starts a snapshot
 * timer that saves the window, reports plug-in states and quits. Check marks and enabled states
 * flow through commandStates_ to the command bar, which updates on idle.
 */
#include "MainFrame.h"

#include "ForwardWindowMessage.h"
#include "InfoWindow.h"
#include "ListControls.h"
#include "ViewResources.h"
#include "WindowSnapshot.h"
#include "Win32Platform.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

namespace host {

namespace {

constexpr const wchar_t* frameClassName = L"QiroMainFrame";
constexpr WPARAM folderBand = 1; // the second band of the rebar, after the command bar
constexpr UINT_PTR snapshotRedrawTimer = 1;
constexpr UINT_PTR snapshotTimer = 2;
constexpr UINT snapshotDelayMs = 500;

} // namespace

std::wstring frameTitle(const std::wstring& model, const qiro::ModuleVersion& hostVersion)
{
    // For example, model Ky5k, special build A and private build B give "Ky5k - A (B)", and an
    // empty private build drops the parentheses.
    std::wstring title = model + L" - " + hostVersion.specialBuild;
    if (!hostVersion.privateBuild.empty()) title += L" (" + hostVersion.privateBuild + L")";
    return title;
}

MainFrame::MainFrame(Options options, PluginCommands& commands, UserPrompts& prompts, PluginEventPoster& events)
    : options_(std::move(options)), commands_(commands), prompts_(prompts), events_(events),
      view_(commands, prompts), commandBar_(prompts, commandStates_)
{
}

MainFrame::~MainFrame() { destroy(); }

bool MainFrame::create(int showCommand)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = frameClassName;
    RegisterClassW(&windowClass); // fails harmlessly when already registered

    HMENU menu = LoadMenuW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME));
    // WM_CREATE arrives inside this call, so the children are built while frame_ is still empty.
    HWND window = CreateWindowExW(0, frameClassName, frameTitle(options_.productInfo.model, options_.hostVersion).c_str(),
                                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, 760, 480, nullptr,
                                  menu, instance, this);
    if (window == nullptr) {
        // The menu belongs to the window only once the window exists, so on failure it is freed
        // here.
        if (menu != nullptr) DestroyMenu(menu);
        return false;
    }
    frame_.reset(window);
    accelerators_ = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME));
    // From here on events are posted to the frame; destroy and WM_DESTROY detach it again.
    events_.setWindow(window);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    return true;
}

void MainFrame::destroy()
{
    // After WM_DESTROY has released frame_, this does nothing.
    HWND window = frame_.get();
    if (window == nullptr) return;
    // The poster is detached before the handle goes, so no event is posted to a window being
    // destroyed.
    events_.setWindow(nullptr);
    frame_.reset();
}

void MainFrame::createChildren(HWND window)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    rebar_ = CreateWindowExW(WS_EX_TOOLWINDOW, REBARCLASSNAMEW, L"",
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | RBS_AUTOSIZE | RBS_BANDBORDERS |
                                 RBS_VARHEIGHT | CCS_NODIVIDER,
                             0, 0, 0, 0, window, nullptr, instance, nullptr);
    REBARINFO rebarInfo = {};
    rebarInfo.cbSize = sizeof rebarInfo;
    SendMessageW(rebar_, RB_SETBARINFO, 0, reinterpret_cast<LPARAM>(&rebarInfo));

    // The menu moves from the frame into the command bar, the rebar's first band.
    if (commandBar_.create(rebar_, window, GetMenu(window))) SetMenu(window, nullptr);
    commandBar_.loadImages(instance, IDR_MAINFRAME);
    const SIZE buttons = commandBar_.size();
    REBARBANDINFOW band = {};
    band.cbSize = sizeof band;
    band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_STYLE | RBBIM_SIZE | RBBIM_IDEALSIZE;
    band.fStyle = RBBS_NOGRIPPER;
    band.hwndChild = commandBar_.handle();
    // The band's minimum and ideal widths are the buttons' full width, so the rebar does not
    // squeeze them.
    band.cxMinChild = buttons.cx;
    band.cyMinChild = buttons.cy;
    band.cx = buttons.cx;
    band.cxIdeal = buttons.cx;
    SendMessageW(rebar_, RB_INSERTBANDW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band));

    folderField_ = CreateWindowExW(0, L"EDIT", options_.mainDirectory.c_str(), WS_CHILD | ES_READONLY | ES_AUTOHSCROLL,
                                   0, 0, 200, 18, rebar_, nullptr, instance, nullptr);
    LOGFONTW font = {};
    // Without a command bar font, the stock GUI font is the base for the field's font.
    HGDIOBJ barFont = commandBar_.font() != nullptr ? static_cast<HGDIOBJ>(commandBar_.font()) : GetStockObject(DEFAULT_GUI_FONT);
    GetObjectW(barFont, sizeof font, &font);
    font.lfHeight += font.lfHeight < 0 ? -2 : 2; // two pixels larger, whichever sign the height has
    folderFont_.reset(CreateFontIndirectW(&font));
    // If the larger font cannot be made, the field keeps its default font.
    if (folderFont_) SendMessageW(folderField_, WM_SETFONT, reinterpret_cast<WPARAM>(folderFont_.get()), FALSE);
    band = {};
    band.cbSize = sizeof band;
    band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_STYLE | RBBIM_SIZE;
    band.fStyle = RBBS_BREAK | RBBS_CHILDEDGE | RBBS_NOGRIPPER; // a row of its own
    band.hwndChild = folderField_;
    band.cxMinChild = 100;
    band.cyMinChild = 18;
    band.cx = 400;
    // This is inserted second, which is the index folderBand names in toggleToolbar.
    SendMessageW(rebar_, RB_INSERTBANDW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band));

    statusBar_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, window,
                                 nullptr, instance, nullptr);
    // The initial check marks match what is shown, the toolbar flag and a visible status bar.
    // updateStates pushes them to the command bar at once rather than waiting for idle.
    commandStates_.setChecked(ID_VIEW_TOOLBAR, toolbarShown_);
    commandStates_.setChecked(ID_VIEW_STATUS_BAR, true);
    commandBar_.updateStates();

    view_.create(window);

    // The result is kept so that WM_DESTROY removes only an icon that was actually added.
    notifyIconAdded_ = notificationArea().addIcon(window, notifyIconId, notifyIconMessage,
                                                   LoadIconW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME)), L"Qiro");
}

NotificationArea& MainFrame::notificationArea() const
{
    // A notification area given in the options takes the place of the system one.
    return options_.notificationArea != nullptr ? *options_.notificationArea : systemNotificationArea();
}

void MainFrame::layout()
{
    HWND window = frame_.get();
    // During WM_CREATE and any WM_SIZE it causes, frame_ is still empty, so the window is reached
    // as the view's parent.
    if (window == nullptr) window = GetParent(view_.handle());
    RECT client;
    GetClientRect(window, &client);
    int top = 0;
    int bottom = client.bottom;
    if (rebar_ != nullptr) {
        // WM_SIZE with no arguments makes the bar fit itself to the parent, and its new height is
        // read back below.
        SendMessageW(rebar_, WM_SIZE, 0, 0);
        RECT box;
        GetWindowRect(rebar_, &box);
        // A hidden rebar takes no height.
        top = IsWindowVisible(rebar_) ? box.bottom - box.top : 0;
    }
    if (statusBar_ != nullptr && IsWindowVisible(statusBar_)) {
        SendMessageW(statusBar_, WM_SIZE, 0, 0);
        RECT box;
        GetWindowRect(statusBar_, &box);
        bottom -= box.bottom - box.top;
    }
    if (view_.handle() != nullptr)
        MoveWindow(view_.handle(), 0, top, client.right, std::max(0, static_cast<int>(bottom - top)), TRUE);
}

void MainFrame::toggleToolbar()
{
    toolbarShown_ = !toolbarShown_;
    // Only the folder band is hidden; the command bar's band always stays.
    SendMessageW(rebar_, RB_SHOWBAND, folderBand, toolbarShown_ ? TRUE : FALSE);
    commandStates_.setChecked(ID_VIEW_TOOLBAR, toolbarShown_);
    layout();
}

void MainFrame::toggleStatusBar()
{
    // Visibility is read from the window itself, so the toggle follows what is actually shown.
    const bool show = !IsWindowVisible(statusBar_);
    ShowWindow(statusBar_, show ? SW_SHOWNOACTIVATE : SW_HIDE);
    commandStates_.setChecked(ID_VIEW_STATUS_BAR, show);
    layout();
}

bool MainFrame::preTranslateMessage(MSG& message)
{
    HWND window = frame_.get();
    if (window == nullptr) return false;
    // Alt and a button's mnemonic, in whichever of the frame's windows has the focus.
    if (message.message == WM_SYSCHAR && GetAncestor(message.hwnd, GA_ROOT) == window) {
        // A key without a matching button gives a negative value and falls through to the
        // accelerators.
        const int button = commandBar_.buttonForKey(static_cast<wchar_t>(message.wParam));
        if (button >= 0) {
            commandBar_.openPopup(button, true);
            return true;
        }
    }
    // Accelerators apply only when they were loaded.
    return accelerators_ != nullptr && TranslateAcceleratorW(window, accelerators_, &message) != 0;
}

// Pushes the command states changed since the last pass to the command bar.
void MainFrame::onIdle() { commandBar_.updateStates(); }

void MainFrame::showAbout()
{
    // The about window deletes itself when it is closed.
    InfoWindow::openAbout(frame_.get(), options_.productInfo);
}

void MainFrame::command(UINT id)
{
    switch (id) {
    // This restores a frame that WM_CLOSE only hid.
    case ID_NOTIFY_SHOW: ShowWindow(frame_.get(), SW_SHOW); break;
    case ID_TOGGLE_EMULATION: commands_.toggleEmulation(); break;
    // Quitting goes through the message loop, since closing the window merely hides it.
    case ID_APP_EXIT: PostQuitMessage(0); break;
    case ID_PLUGIN_LOAD:
        // A cancelled file choice returns nothing and loads no plug-in.
        if (const auto path = prompts_.choosePluginFile(GetActiveWindow())) commands_.loadPlugin(*path);
        break;
    case ID_VIEW_TOOLBAR: toggleToolbar(); break;
    case ID_VIEW_STATUS_BAR: toggleStatusBar(); break;
    case ID_APP_ABOUT: showAbout(); break;
    // Any id the frame does not handle goes to the view.
    default: view_.command(id); break;
    }
}

void MainFrame::notifyIcon(LPARAM mouseMessage)
{
    if (mouseMessage == WM_LBUTTONDOWN) {
        // The command is posted rather than run at once, so it takes the same WM_COMMAND path as a
        // menu choice.
        PostMessageW(frame_.get(), WM_COMMAND, ID_NOTIFY_SHOW, 0);
    } else if (mouseMessage == WM_RBUTTONDOWN) {
        MenuHandle menu(LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_NOTIFY_MENU)));
        if (!menu) return;
        HMENU popup = GetSubMenu(menu.get(), 0);
        // The show entry becomes the default item, which the menu draws in bold.
        SetMenuDefaultItem(popup, ID_NOTIFY_SHOW, FALSE);
        POINT at;
        GetCursorPos(&at);
        // The cursor point is kept on a monitor horizontally before the menu opens, and 0 means
        // nothing was chosen.
        const UINT chosen = prompts_.trackNotificationMenu(popup, keptOnMonitor(at), frame_.get());
        if (chosen != 0) PostMessageW(frame_.get(), WM_COMMAND, chosen, 0);
    }
}

void MainFrame::finishDemoRun()
{
    // The window is saved first, from what is on the screen after the redraw. The report then says
    // whether that worked.
    const bool saved = saveWindowSnapshot(frame_.get(), options_.snapshotPath);
    std::wstring report = L"\nPlug-in states:\n";
    for (const PluginListModel::Row& row : view_.model().rows()) {
        const std::wstring& status = row.cells[ColumnStatus];
        // A plug-in with an empty status cell is reported as excluded rather than with a blank
        // state.
        report += L"  " + row.name() + L": " + (status.empty() ? L"excluded (not for this model)" : status) + L"\n";
    }
    report += saved ? L"Window saved to " + options_.snapshotPath + L"\n" : L"The window could not be saved\n";
    writeStandardOutput(report);
    // WM_QUIT goes to the thread id given in the options, ending that thread's message loop.
    PostThreadMessageW(options_.mainThreadId, WM_QUIT, 0, 0);
}

LRESULT CALLBACK MainFrame::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    return forwardWindowMessage(window, message, wParam, lParam, &MainFrame::handle);
}

LRESULT MainFrame::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (isPluginEventMessage(message)) {
        // Events are drained for this window, and each one updates the view.
        for (const PluginEvent& event : events_.takeEvents(window)) {
            view_.applyEvent(event);
            // The picture is taken from the screen, and drawing reaches the display only once
            // the thread goes idle: let it settle, draw everything afresh, go idle again, then
            // take it.
            if (event.kind == PluginEvent::AllStarted && !options_.snapshotPath.empty())
                timers_.start(window, snapshotRedrawTimer, snapshotDelayMs);
        }
        return 0;
    }
    switch (message) {
    case WM_CREATE: createChildren(window); return 0;
    case WM_SIZE: layout(); return 0;
    case WM_TIMER:
        // Only a timer the frame runs: any program can post or send WM_TIMER.
        if (!timers_.fired(window, wParam, lParam)) return 0;
        // The redraw timer starts the snapshot timer, so the snapshot follows a full synchronous
        // redraw by another 500 ms.
        if (wParam == snapshotRedrawTimer) {
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
            timers_.start(window, snapshotTimer, snapshotDelayMs);
        } else if (wParam == snapshotTimer) {
            finishDemoRun();
        }
        return 0;
    // Closing only hides the frame, which stays reachable from the notification icon; ID_APP_EXIT
    // is the way to quit.
    case WM_CLOSE: ShowWindow(window, SW_HIDE); return 0;
    case WM_COMMAND: command(LOWORD(wParam)); return 0;
    case WM_MEASUREITEM:
        // Owner-drawn items the command bar does not claim fall through to DefWindowProcW.
        if (commandBar_.measureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) return TRUE;
        break;
    case WM_DRAWITEM:
        if (commandBar_.drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
        break;
    case WM_SYSCOMMAND:
        // Alt or F10 alone, or Alt and a mnemonic with the frame focused: the command bar
        // stands in for the menu bar; Alt and Space still open the window menu.
        if ((wParam & 0xFFF0) == SC_KEYMENU && lParam != L' ') {
            const int button = lParam == 0 ? 0 : commandBar_.buttonForKey(static_cast<wchar_t>(lParam));
            if (button >= 0) {
                commandBar_.openPopup(button, true);
                return 0;
            }
        }
        break;
    case WM_NOTIFY:
        if (view_.notify(*reinterpret_cast<const NMHDR*>(lParam))) return 0;
        break;
    case WM_CONTEXTMENU:
        // Only a context menu raised for the view is taken here; others go to DefWindowProcW.
        if (reinterpret_cast<HWND>(wParam) == view_.handle() &&
            view_.contextMenu(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
            return 0;
        break;
    // The icon's callback message carries the mouse message in lParam.
    case notifyIconMessage: notifyIcon(lParam); return 0;
    case WM_DESTROY: {
        events_.setWindow(nullptr); // what is still queued goes with it
        if (notifyIconAdded_) {
            // The icon is removed only if it was added, and only once.
            notificationArea().removeIcon(window, notifyIconId);
            notifyIconAdded_ = false;
        }
        frame_.release(); // the window is going already
        return 0;
    }
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace host
