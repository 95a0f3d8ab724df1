// The windows with their real controls on the test's own thread, driven by messages. Menus
// and dialogs that would wait for the user go through a recording stand-in.

#include "CallbackBoundary.h"
#include "ChildProcess.h"
#include "DependenciesDialog.h"
#include "ForwardWindowMessage.h"
#include "InfoWindow.h"
#include "ListControls.h"
#include "MainFrame.h"
#include "MessageLoop.h"
#include "ModuleDetailsDialog.h"
#include "ProgramEntry.h"
#include "RecordingSystemLog.h"
#include "SelfTestRuns.h"
#include "SelfTestView.h"
#include "qiro_test/FakePlugins.h"
#include "qiro_test/paths.h"
#include "ViewResources.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace host {
namespace {

class RecordingCommands final : public PluginCommands {
public:
    std::map<std::wstring, bool> started;
    std::vector<std::wstring> calls;
    DependencyFacts facts;

    bool isStarted(const std::wstring& name) override { return started[name]; }
    void runSelfTest(const std::wstring& name) override { calls.push_back(L"test " + name); }
    void runAllSelfTests() override { calls.push_back(L"test all"); }
    void unloadPlugin(const std::wstring& name) override { calls.push_back(L"unload " + name); }
    void reloadPlugins() override { calls.push_back(L"reload"); }
    void toggleEmulation() override { calls.push_back(L"emulation"); }
    void loadPlugin(const std::wstring& path) override { calls.push_back(L"load " + path); }
    DependencyFacts dependencyFacts(const std::wstring& name) override
    {
        calls.push_back(L"dependencies " + name);
        return facts;
    }
};

// Answers menus with a chosen command and shows dialogs modeless, reading their list.
class RecordingPrompts final : public UserPrompts {
public:
    UINT choice = 0;
    std::map<UINT, UINT> menuStates; // command -> MF_GRAYED or 0
    std::optional<std::wstring> file;
    int dialogResource = 0;
    std::wstring dialogTitle;
    std::vector<std::vector<std::wstring>> dialogRows;

    // The last popup: how it was placed and where.
    enum class Placement { None, ContextMenu, NotificationMenu };
    Placement placement = Placement::None;
    POINT placedAt = {};
    UINT trackPopupMenu(HMENU menu, POINT at, HWND) override { return track(menu, Placement::ContextMenu, at); }
    UINT trackNotificationMenu(HMENU menu, POINT at, HWND) override
    {
        return track(menu, Placement::NotificationMenu, at);
    }
    UINT track(HMENU menu, Placement how, POINT at)
    {
        placement = how;
        placedAt = at;
        menuStates.clear();
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            const UINT id = GetMenuItemID(menu, i);
            if (id != 0 && id != static_cast<UINT>(-1)) menuStates[id] = GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED;
        }
        return choice;
    }
    // What the command bar's last popup held: command -> its GetMenuState, and the button it hung under.
    std::map<UINT, UINT> dropDownStates;
    RECT dropDownButton = {};
    std::vector<UINT> dropDownFirstItems; // one per popup shown, in order
    std::function<void(std::size_t)> whileDroppedDown; // given the popup's number
    UINT trackDropDownMenu(HMENU menu, const RECT& button, HWND) override
    {
        dropDownFirstItems.push_back(GetMenuItemID(menu, 0));
        if (whileDroppedDown) whileDroppedDown(dropDownFirstItems.size() - 1);
        dropDownStates.clear();
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            const UINT id = GetMenuItemID(menu, i);
            if (id != 0 && id != static_cast<UINT>(-1)) dropDownStates[id] = GetMenuState(menu, id, MF_BYCOMMAND);
        }
        dropDownButton = button;
        return choice;
    }
    std::optional<std::wstring> choosePluginFile(HWND) override
    {
        ++fileDialogs;
        return file;
    }
    int fileDialogs = 0;
    INT_PTR runDialog(int resource, HWND parent, DLGPROC procedure, LPARAM parameter) override
    {
        dialogResource = resource;
        HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource), parent, procedure, parameter);
        if (dialog == nullptr) return -1;
        wchar_t title[256] = L"";
        GetWindowTextW(dialog, title, 256);
        dialogTitle = title;
        HWND list = GetDlgItem(dialog, resource == IDD_DEPENDENCIES ? IDC_DEPENDENCY_LIST : IDC_MODULE_LIST);
        dialogRows.clear();
        const int columns = resource == IDD_DEPENDENCIES ? 3 : 2;
        for (int item = 0; item < listItemCount(list); ++item) {
            std::vector<std::wstring> row;
            for (int column = 0; column < columns; ++column) row.push_back(listCellText(list, item, column));
            dialogRows.push_back(row);
        }
        DestroyWindow(dialog);
        return IDCANCEL;
    }
};

// Keeps the icons instead of showing them.
class RecordingNotificationArea final : public NotificationArea {
public:
    struct Icon {
        UINT callbackMessage;
        HICON icon;
        std::wstring tip;
    };
    std::map<std::pair<HWND, UINT>, Icon> icons;

    bool addIcon(HWND window, UINT id, UINT callbackMessage, HICON icon, const std::wstring& tip) override
    {
        icons[{window, id}] = Icon{callbackMessage, icon, tip};
        return true;
    }
    void removeIcon(HWND window, UINT id) override { icons.erase({window, id}); }
};

// Handles what is queued for this thread; never waits.
bool pumpUntilQuit(int* quitCode = nullptr)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            if (quitCode != nullptr) *quitCode = static_cast<int>(message.wParam);
            return true;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return false;
}

MSG threadMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam = 0, POINT at = {})
{
    MSG built = {};
    built.hwnd = window;
    built.message = message;
    built.wParam = wParam;
    built.lParam = lParam;
    built.pt = at;
    return built;
}

// Another program posts every plug-in event number with made-up parameters to the window, and
// posts and sends the messages whose lParam a window reads as a pointer with made-up pointers,
// as any program of the same logon session can. This thread answers the sends while it waits;
// the posted ones wait in its queue afterwards.
void forgeMessagesFromAnotherProgram(HWND window)
{
    host_test::ChildProcess sender(L"\"" + qiro_test::testDirectory() + L"\\forge_window_messages.exe\" " +
                                   std::to_wstring(reinterpret_cast<std::uintptr_t>(window)));
    ASSERT_TRUE(sender.started()) << sender.startError();
    for (int waited = 0; waited < 30000 && !sender.ended(10); waited += 10) pumpUntilQuit();
    ASSERT_EQ(sender.exitCode(0), 0);
}

qiro::PluginVersion version(std::uint32_t major)
{
    const std::uint32_t file[4] = {major, 0, 0, 1};
    return qiro::PluginVersion(file, file, L"", qiro::BuildRelease);
}

class MaintenanceWindow : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES | ICC_COOL_CLASSES | ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        LoadLibraryW(L"Riched20.dll");
    }

    void SetUp() override
    {
        MainFrame::Options options;
        options.mainDirectory = L"C:\\Qiro";
        options.productInfo.model = L"Ky5k";
        options.hostVersion.specialBuild = L"Build 7";
        options.mainThreadId = GetCurrentThreadId();
        options.notificationArea = &notificationArea_;
        frame_ = std::make_unique<MainFrame>(options, commands_, prompts_, events_);
        ASSERT_TRUE(frame_->create(SW_SHOWNOACTIVATE));
    }

    void TearDown() override
    {
        frame_->destroy();
        pumpUntilQuit();
    }

    // Three plug-ins loaded and started; the third is not for this model.
    void startDemo()
    {
        events_.moduleLoaded(L"Tables", version(2), reinterpret_cast<HINSTANCE__*>(0x6a400000));
        events_.moduleLoaded(L"Core", version(1), reinterpret_cast<HINSTANCE__*>(0x10000000));
        events_.moduleLoaded(L"Only5000", version(3), reinterpret_cast<HINSTANCE__*>(0x20000000));
        for (const wchar_t* name : {L"Core", L"Tables"}) {
            events_.pluginStarting(name);
            const int state = 2;
            events_.pluginStartFinished(name, state);
            commands_.started[name] = true;
        }
        const int excluded = 6;
        events_.pluginStateChanged(L"Only5000", excluded);
        events_.allPluginsStarted();
        pumpUntilQuit();
    }

    HWND list() const { return frame_->pluginsView().handle(); }
    std::wstring cell(int item, int column) const { return listCellText(list(), item, column); }
    std::wstring header(int column) const
    {
        wchar_t text[64] = L"";
        LVCOLUMNW info = {};
        info.mask = LVCF_TEXT;
        info.pszText = text;
        info.cchTextMax = 64;
        SendMessageW(list(), LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
        return text;
    }
    void select(int item)
    {
        LVITEMW state = {};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(list(), LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&state));
    }
    void rightClick(UINT choice)
    {
        prompts_.choice = choice;
        SendMessageW(frame_->handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list()), MAKELPARAM(100, 100));
    }
    void command(UINT id) { SendMessageW(frame_->handle(), WM_COMMAND, id, 0); }
    REBARBANDINFOW bandInfo(int band) const
    {
        REBARBANDINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = RBBIM_CHILD | RBBIM_STYLE;
        SendMessageW(frame_->rebar(), RB_GETBANDINFOW, band, reinterpret_cast<LPARAM>(&info));
        return info;
    }
    HBITMAP menuBitmap(UINT command) const
    {
        MENUITEMINFOW item = {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_BITMAP;
        GetMenuItemInfoW(frame_->commandBar().menu(), command, FALSE, &item);
        return item.hbmpItem;
    }

    RecordingCommands commands_;
    RecordingPrompts prompts_;
    RecordingNotificationArea notificationArea_;
    PluginEventPoster events_;
    std::unique_ptr<MainFrame> frame_;
};

TEST_F(MaintenanceWindow, ListsThePluginsWithTheirStates)
{
    startDemo();
    ASSERT_EQ(listItemCount(list()), 3);
    const wchar_t* expected[3][6] = {
        {L"Core", L"loaded", nullptr, L"1.0.0.1 (Release)", L"0x10000000", L"1"},
        {L"Only5000", L"", L"0 ms", L"3.0.0.1 (Release)", L"0x20000000", L""},
        {L"Tables", L"loaded", nullptr, L"2.0.0.1 (Release)", L"0x6a400000", L"2"},
    };
    for (int item = 0; item < 3; ++item) {
        for (int column = 0; column < 6; ++column) {
            if (expected[item][column] == nullptr) {
                EXPECT_NE(cell(item, column).find(L" ms"), std::wstring::npos) << item;
                continue;
            }
            EXPECT_EQ(cell(item, column), expected[item][column]) << item << "," << column;
        }
    }
    EXPECT_EQ(header(ColumnLoadTime), L"Load Time (0 s)");
    EXPECT_EQ(header(ColumnName), L"Plugin Name");

    EXPECT_EQ(GetWindowLongW(list(), GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_TRANSPARENT),
              WS_EX_CLIENTEDGE | WS_EX_TRANSPARENT);
    EXPECT_EQ(SendMessageW(list(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0), 0); // no full-row selection
    // Name and version are sized to their cells, the load time to its header and cells; the
    // base address and the load order keep their width from creation (header plus 15).
    const auto width = [this](int column) { return static_cast<int>(SendMessageW(list(), LVM_GETCOLUMNWIDTH, column, 0)); };
    const auto headerWidth = [this](int column) {
        const std::wstring text = header(column);
        return static_cast<int>(SendMessageW(list(), LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str()))) + 15;
    };
    EXPECT_EQ(width(ColumnBaseAddress), headerWidth(ColumnBaseAddress));
    EXPECT_EQ(width(ColumnLoadOrder), headerWidth(ColumnLoadOrder));
    const struct {
        int column;
        WPARAM size;
    } sized[] = {{ColumnName, static_cast<WPARAM>(LVSCW_AUTOSIZE)},
                 {ColumnVersion, static_cast<WPARAM>(LVSCW_AUTOSIZE)},
                 {ColumnLoadTime, static_cast<WPARAM>(LVSCW_AUTOSIZE_USEHEADER)}};
    for (const auto& column : sized) {
        const int shown = width(column.column);
        SendMessageW(list(), LVM_SETCOLUMNWIDTH, column.column, static_cast<LPARAM>(column.size));
        EXPECT_EQ(shown, width(column.column)) << column.column;
    }

    wchar_t title[128] = L"";
    GetWindowTextW(frame_->handle(), title, 128);
    EXPECT_STREQ(title, L"Ky5k - Build 7");
    wchar_t folder[128] = L"";
    GetWindowTextW(frame_->folderField(), folder, 128);
    EXPECT_STREQ(folder, L"C:\\Qiro");
}

TEST_F(MaintenanceWindow, ForgedMessagesFromAnotherProgramDoNothing)
{
    forgeMessagesFromAnotherProgram(frame_->handle());
    pumpUntilQuit();
    ASSERT_TRUE(IsWindow(frame_->handle()));
    EXPECT_EQ(listItemCount(list()), 0);
    EXPECT_EQ(SendMessageW(frame_->rebar(), RB_GETBANDCOUNT, 0, 0), 2); // not created a second time
    // The real notifications still arrive afterwards.
    startDemo();
    EXPECT_EQ(listItemCount(list()), 3);
}

TEST_F(MaintenanceWindow, ContextMenuOffersWhatFitsTheState)
{
    startDemo();
    select(0); // Core, started
    rightClick(ID_PLUGIN_STOP);
    EXPECT_EQ(prompts_.menuStates[ID_PLUGIN_TEST], 0u);
    EXPECT_EQ(prompts_.menuStates[ID_PLUGIN_STOP], 0u);
    EXPECT_EQ(prompts_.menuStates[ID_PLUGIN_DEPENDENCIES], 0u);
    EXPECT_EQ(prompts_.menuStates[ID_PLUGIN_RESTART], static_cast<UINT>(MF_GRAYED));
    ASSERT_EQ(commands_.calls, std::vector<std::wstring>{L"unload Core"});
    // At the mouse, not aligned as the notification icon's menu is.
    EXPECT_EQ(prompts_.placement, RecordingPrompts::Placement::ContextMenu);
    EXPECT_EQ(prompts_.placedAt.x, 100);
    EXPECT_EQ(prompts_.placedAt.y, 100);

    // The main thread reports the stop; the row follows.
    events_.pluginStopping(L"Core");
    commands_.started[L"Core"] = false;
    pumpUntilQuit();
    EXPECT_EQ(cell(0, ColumnStatus), L"stopping ...");
    const int stopped = 8;
    events_.pluginStateChanged(L"Core", stopped);
    pumpUntilQuit();
    EXPECT_EQ(cell(0, ColumnStatus), L"stopped");

    rightClick(ID_PLUGIN_RESTART);
    EXPECT_EQ(prompts_.menuStates[ID_PLUGIN_TEST], static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(prompts_.menuStates[ID_PLUGIN_STOP], static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(prompts_.menuStates[ID_PLUGIN_DEPENDENCIES], 0u);
    EXPECT_EQ(prompts_.menuStates[ID_PLUGIN_RESTART], 0u);
    EXPECT_EQ(commands_.calls.back(), L"reload");

    events_.pluginStarting(L"Core");
    const int loaded = 2;
    events_.pluginStartFinished(L"Core", loaded);
    pumpUntilQuit();
    EXPECT_EQ(cell(0, ColumnStatus), L"loaded");
    EXPECT_EQ(cell(0, ColumnLoadOrder), L"3");

    select(2);
    rightClick(ID_PLUGIN_TEST);
    EXPECT_EQ(commands_.calls.back(), L"test Tables");
}

TEST_F(MaintenanceWindow, NoContextMenuWithoutSelection)
{
    startDemo();
    rightClick(ID_PLUGIN_STOP);
    EXPECT_TRUE(prompts_.menuStates.empty());
    EXPECT_TRUE(commands_.calls.empty());
}

TEST_F(MaintenanceWindow, DependencyDialogShowsTheRowsFromTheMainThread)
{
    startDemo();
    qiro::PluginInfo info;
    info.dependencies.insert(qiro::DependencyEntry(L"Core", qiro::DependencyStrong));
    commands_.facts.info = info;
    commands_.facts.directDependants.insert(qiro::DependencyEntry(L"Gui"));
    commands_.facts.state = [](const std::wstring& name) { return name == L"Core" ? 2 : 0; };
    select(2);
    rightClick(ID_PLUGIN_DEPENDENCIES);
    EXPECT_EQ(prompts_.dialogResource, IDD_DEPENDENCIES);
    EXPECT_EQ(prompts_.dialogTitle, L"Tables dependencies");
    const std::vector<std::vector<std::wstring>> rows = {{L"Core", L"loaded", L"strong"},
                                                         {L"Gui", L"not loaded", L"direct dependant"}};
    EXPECT_EQ(prompts_.dialogRows, rows);
}

TEST_F(MaintenanceWindow, ModuleDetailsListThisProcessWithTotals)
{
    command(ID_MODULE_DETAILS);
    ASSERT_EQ(prompts_.dialogResource, IDD_MODULE_DETAILS);
    ASSERT_GE(prompts_.dialogRows.size(), 3u);
    EXPECT_EQ(prompts_.dialogRows.front()[0], L"** Total **");
    EXPECT_EQ(prompts_.dialogRows.back()[0], L"** Total (Qiro only) **");
    EXPECT_EQ(prompts_.dialogTitle, moduleDetailsTitle(prompts_.dialogRows.size() - 2));
    bool listsItself = false;
    for (const auto& row : prompts_.dialogRows) listsItself |= row[0] == L"host_views_tests.exe";
    EXPECT_TRUE(listsItself);
}

TEST_F(MaintenanceWindow, MenuCommandsReachTheirTargets)
{
    command(ID_TEST_ALL);
    command(ID_TOGGLE_EMULATION);
    prompts_.file = L"C:\\more\\Extra.dll";
    command(ID_PLUGIN_LOAD);
    prompts_.file.reset();
    command(ID_PLUGIN_LOAD); // cancelled: nothing loads
    const std::vector<std::wstring> expected = {L"test all", L"emulation", L"load C:\\more\\Extra.dll"};
    EXPECT_EQ(commands_.calls, expected);
}

TEST_F(MaintenanceWindow, MenuIsACommandBarInTheRebar)
{
    EXPECT_EQ(GetMenu(frame_->handle()), nullptr);
    const CommandBar& bar = frame_->commandBar();
    ASSERT_EQ(bar.buttonCount(), 4);
    const wchar_t* texts[] = {L"&Application", L"&Plugin", L"&View", L"&Help"};
    for (int button = 0; button < 4; ++button) EXPECT_EQ(bar.buttonText(button), texts[button]) << button;

    ASSERT_EQ(SendMessageW(frame_->rebar(), RB_GETBANDCOUNT, 0, 0), 2);
    EXPECT_EQ(bandInfo(0).hwndChild, bar.handle());
    EXPECT_EQ(bandInfo(1).hwndChild, frame_->folderField());
    EXPECT_TRUE(IsWindowVisible(bar.handle()));

    // The popups with images of tool bar 128 draw them through the frame, every item alike so
    // that the texts line up; the View popup has its check marks only.
    for (const UINT command : {ID_PLUGIN_LOAD, ID_MODULE_DETAILS, ID_TEST_ALL, ID_APP_ABOUT, ID_TOGGLE_EMULATION, ID_APP_EXIT})
        EXPECT_EQ(menuBitmap(command), HBMMENU_CALLBACK) << command;
    for (const UINT command : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) EXPECT_EQ(menuBitmap(command), nullptr) << command;
    MEASUREITEMSTRUCT measure = {};
    measure.CtlType = ODT_MENU;
    measure.itemID = ID_APP_ABOUT;
    EXPECT_TRUE(SendMessageW(frame_->handle(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure)));
    EXPECT_EQ(measure.itemWidth, 16u);
    EXPECT_EQ(measure.itemHeight, 15u);
}

// Draws a popup item's image onto a white 16x15 area; its pixels, top row first.
std::vector<std::uint32_t> drawMenuImage(HWND frame, HMENU popup, UINT command, UINT state)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 16;
    info.bmiHeader.biHeight = -15;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    MemoryDc dc(CreateCompatibleDC(nullptr));
    GdiObject bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    auto* pixels = static_cast<std::uint32_t*>(bits);
    std::fill(pixels, pixels + 16 * 15, 0x00FFFFFFu);
    {
        Selection selected(dc.get(), bitmap.get());
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_MENU;
        item.itemID = command;
        item.itemState = state;
        item.hwndItem = reinterpret_cast<HWND>(popup);
        item.hDC = dc.get();
        item.rcItem = RECT{0, 0, 16, 15};
        EXPECT_TRUE(SendMessageW(frame, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item))) << command;
        GdiFlush();
    }
    std::vector<std::uint32_t> drawn(pixels, pixels + 16 * 15);
    for (auto& pixel : drawn) pixel &= 0x00FFFFFF;
    return drawn;
}

TEST_F(MaintenanceWindow, PopupImagesAreBlendedOntoTheItem)
{
    HMENU help = GetSubMenu(frame_->commandBar().menu(), 3);
    HMENU application = GetSubMenu(frame_->commandBar().menu(), 0);
    const auto about = drawMenuImage(frame_->handle(), help, ID_APP_ABOUT, 0);
    EXPECT_EQ(about[0], 0x00FFFFFFu);          // the corner lets the item's background through
    EXPECT_EQ(about[7 * 16 + 2], 0x000040C0u); // the blue circle
    const auto grayed = drawMenuImage(frame_->handle(), help, ID_APP_ABOUT, ODS_GRAYED);
    EXPECT_NE(grayed[7 * 16 + 2], 0x000040C0u); // faded towards the background
    EXPECT_EQ(grayed[0], 0x00FFFFFFu);
    const auto exit = drawMenuImage(frame_->handle(), application, ID_APP_EXIT, 0);
    EXPECT_TRUE(std::all_of(exit.begin(), exit.end(), [](std::uint32_t pixel) { return pixel == 0x00FFFFFFu; }));
}

TEST_F(MaintenanceWindow, PressingAButtonDropsItsPopupBelowIt)
{
    HWND bar = frame_->commandBar().handle();
    RECT view = {};
    ASSERT_TRUE(SendMessageW(bar, TB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&view)));
    prompts_.choice = ID_VIEW_STATUS_BAR;
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((view.left + view.right) / 2, (view.top + view.bottom) / 2));
    SendMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM((view.left + view.right) / 2, (view.top + view.bottom) / 2));
    EXPECT_EQ(prompts_.dropDownStates.size(), 2u);
    EXPECT_EQ(prompts_.dropDownStates.count(ID_VIEW_TOOLBAR), 1u);
    MapWindowPoints(bar, nullptr, reinterpret_cast<POINT*>(&view), 2);
    EXPECT_EQ(prompts_.dropDownButton.left, view.left);
    EXPECT_EQ(prompts_.dropDownButton.bottom, view.bottom);

    // The chosen command reaches the frame once the popup is gone.
    EXPECT_TRUE(IsWindowVisible(frame_->statusBar()));
    pumpUntilQuit();
    EXPECT_FALSE(IsWindowVisible(frame_->statusBar()));

    // A press beside the buttons opens nothing.
    prompts_.dropDownStates.clear();
    RECT barBox = {};
    GetClientRect(bar, &barBox);
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(barBox.right - 1, 1));
    EXPECT_TRUE(prompts_.dropDownStates.empty());
}

TEST_F(MaintenanceWindow, ToolbarAndStatusBarToggleAndTheirMarksFollowWhenIdle)
{
    HMENU menu = frame_->commandBar().menu();
    const auto checked = [menu](UINT command) { return (GetMenuState(menu, command, MF_BYCOMMAND) & MF_CHECKED) != 0; };
    const auto listTop = [this] {
        RECT box;
        GetWindowRect(list(), &box);
        return box.top;
    };
    EXPECT_TRUE(checked(ID_VIEW_TOOLBAR));
    EXPECT_TRUE(checked(ID_VIEW_STATUS_BAR));
    const LONG topWithFolder = listTop();

    command(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(bandInfo(1).fStyle & RBBS_HIDDEN);
    EXPECT_FALSE(bandInfo(0).fStyle & RBBS_HIDDEN); // the command bar stays
    EXPECT_FALSE(IsWindowVisible(frame_->folderField()));
    EXPECT_TRUE(IsWindowVisible(frame_->commandBar().handle()));
    EXPECT_LT(listTop(), topWithFolder);
    frame_->onIdle();
    EXPECT_FALSE(checked(ID_VIEW_TOOLBAR));

    command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(bandInfo(1).fStyle & RBBS_HIDDEN);
    EXPECT_TRUE(IsWindowVisible(frame_->folderField()));
    EXPECT_EQ(listTop(), topWithFolder);
    frame_->onIdle();
    EXPECT_TRUE(checked(ID_VIEW_TOOLBAR));

    command(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(IsWindowVisible(frame_->statusBar()));
    frame_->onIdle();
    EXPECT_FALSE(checked(ID_VIEW_STATUS_BAR));

    // Without an idle pass the marks are still brought up to date before a popup opens.
    command(ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(IsWindowVisible(frame_->statusBar()));
    frame_->commandBar().openPopup(2);
    EXPECT_TRUE(prompts_.dropDownStates[ID_VIEW_STATUS_BAR] & MF_CHECKED);
}

TEST_F(MaintenanceWindow, OpenPopupSwitchesWithTheMouseAndTheArrowKeys)
{
    CommandBar& bar = frame_->commandBar();
    RECT help = {};
    SendMessageW(bar.handle(), TB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&help));
    MapWindowPoints(bar.handle(), nullptr, reinterpret_cast<POINT*>(&help), 2);
    const POINT overHelp = {(help.left + help.right) / 2, (help.top + help.bottom) / 2};
    const MSG moveOverHelp = threadMessage(bar.handle(), WM_MOUSEMOVE, 0, 0, overHelp);
    EXPECT_FALSE(bar.menuMessage(moveOverHelp)); // no popup open

    std::vector<bool> switched;
    prompts_.whileDroppedDown = [&](std::size_t popup) {
        if (popup == 0) switched.push_back(bar.menuMessage(moveOverHelp));
        if (popup == 1) {
            switched.push_back(bar.menuMessage(moveOverHelp)); // already Help's
            switched.push_back(bar.menuMessage(threadMessage(bar.handle(), WM_KEYDOWN, VK_RIGHT)));
        }
        if (popup == 2) switched.push_back(bar.menuMessage(threadMessage(bar.handle(), WM_KEYDOWN, VK_LEFT)));
        if (popup == 3) switched.push_back(bar.menuMessage(threadMessage(bar.handle(), WM_LBUTTONDOWN, 0, 0, overHelp)));
    };
    bar.openPopup(2);
    // View, then Help under the mouse, then Right past the end to Application, then Left back to
    // Help, which a press on its own button closes.
    const std::vector<UINT> shown = {ID_VIEW_TOOLBAR, ID_APP_ABOUT, ID_TOGGLE_EMULATION, ID_APP_ABOUT};
    EXPECT_EQ(prompts_.dropDownFirstItems, shown);
    EXPECT_EQ(switched, (std::vector<bool>{true, false, true, true, true}));
    pumpUntilQuit();
    EXPECT_TRUE(commands_.calls.empty());
}

TEST_F(MaintenanceWindow, AltWithAMnemonicOrAloneOpensAPopup)
{
    const auto sysChar = [this](wchar_t character) {
        MSG message = threadMessage(list(), WM_SYSCHAR, character, 0x20000001);
        return frame_->preTranslateMessage(message);
    };
    EXPECT_TRUE(sysChar(L'p'));
    EXPECT_FALSE(sysChar(L'z')); // no such mnemonic: left to the window
    SendMessageW(frame_->handle(), WM_SYSCOMMAND, SC_KEYMENU, 0); // Alt or F10 alone
    SendMessageW(frame_->handle(), WM_SYSCOMMAND, SC_KEYMENU, L'H');
    EXPECT_EQ(prompts_.dropDownFirstItems, (std::vector<UINT>{ID_PLUGIN_LOAD, ID_TOGGLE_EMULATION, ID_APP_ABOUT}));
    pumpUntilQuit();
}

TEST_F(MaintenanceWindow, CtrlOIsTheLoadPluginAccelerator)
{
    BYTE keys[256] = {};
    ASSERT_TRUE(GetKeyboardState(keys));
    const auto press = [this](bool control) {
        BYTE pressed[256] = {};
        if (control) pressed[VK_CONTROL] = 0x80;
        SetKeyboardState(pressed);
        MSG message = threadMessage(list(), WM_KEYDOWN, 'O', 0x00180001);
        return frame_->preTranslateMessage(message);
    };
    prompts_.file = L"C:\\more\\Extra.dll";
    EXPECT_FALSE(press(false)); // a plain O is the list's
    EXPECT_EQ(prompts_.fileDialogs, 0);
    EXPECT_TRUE(press(true));
    SetKeyboardState(keys);
    EXPECT_EQ(prompts_.fileDialogs, 1);
    EXPECT_EQ(commands_.calls, std::vector<std::wstring>{L"load C:\\more\\Extra.dll"});
}

TEST_F(MaintenanceWindow, CloseHidesIconShowsAndExitQuitsWithZero)
{
    HWND window = frame_->handle();
    ASSERT_EQ(notificationArea_.icons.size(), 1u);
    const auto& [key, icon] = *notificationArea_.icons.begin();
    EXPECT_EQ(key, std::make_pair(window, MainFrame::notifyIconId));
    EXPECT_EQ(icon.callbackMessage, MainFrame::notifyIconMessage);
    EXPECT_NE(icon.icon, nullptr);
    EXPECT_EQ(icon.tip, L"Qiro");

    SendMessageW(frame_->handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(frame_->handle()));
    EXPECT_FALSE(IsWindowVisible(frame_->handle()));
    SendMessageW(frame_->handle(), MainFrame::notifyIconMessage, 1, WM_LBUTTONDOWN);
    pumpUntilQuit();
    EXPECT_TRUE(IsWindowVisible(frame_->handle()));

    prompts_.choice = ID_APP_EXIT; // the icon's menu
    SendMessageW(frame_->handle(), MainFrame::notifyIconMessage, 1, WM_RBUTTONDOWN);
    EXPECT_EQ(prompts_.menuStates.count(ID_NOTIFY_SHOW), 1u);
    EXPECT_EQ(prompts_.placement, RecordingPrompts::Placement::NotificationMenu);
    int quitCode = -1;
    EXPECT_TRUE(pumpUntilQuit(&quitCode));
    EXPECT_EQ(quitCode, 0);

    frame_->destroy(); // the thread's end: the icon goes with the window
    EXPECT_TRUE(notificationArea_.icons.empty());
}

TEST_F(MaintenanceWindow, HeaderClickSortsOnlyAfterAllStarted)
{
    events_.moduleLoaded(L"A", version(12), reinterpret_cast<HINSTANCE__*>(0x30000000));
    events_.moduleLoaded(L"B", version(9), reinterpret_cast<HINSTANCE__*>(0x10000000));
    pumpUntilQuit();
    NMLISTVIEW click = {};
    click.hdr.hwndFrom = list();
    click.hdr.code = LVN_COLUMNCLICK;
    click.iSubItem = ColumnVersion;
    SendMessageW(frame_->handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(cell(0, ColumnName), L"A");
    events_.allPluginsStarted();
    pumpUntilQuit();
    SendMessageW(frame_->handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(cell(0, ColumnName), L"B"); // version 9 before 12: by number, not by text
}

std::vector<UINT> dispatchedMessages;

LRESULT CALLBACK recordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_APP) dispatchedMessages.push_back(message);
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST(MessageLoop, HooksSeeEveryMessageFirstAndAreCalledWhenTheQueueIsEmpty)
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = recordingProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"QiroLoopTestWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, L"QiroLoopTestWindow", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);

    struct Hooks final : MessageLoopHooks {
        HWND window = nullptr;
        std::vector<UINT> seen;
        int idles = 0;
        bool preTranslateMessage(MSG& message) override
        {
            if (message.message >= WM_APP) seen.push_back(message.message);
            return message.message == WM_APP + 2; // handled here: never dispatched
        }
        void onIdle() override
        {
            // The first idle pass leaves one more message; the second ends the loop.
            if (++idles == 1) {
                PostMessageW(window, WM_APP + 3, 0, 0);
            } else {
                PostQuitMessage(5);
            }
        }
    } hooks;
    hooks.window = window;
    dispatchedMessages.clear();
    PostMessageW(window, WM_APP + 1, 0, 0);
    PostMessageW(window, WM_APP + 2, 0, 0);
    EXPECT_EQ(runMessageLoop(&hooks), 5);
    EXPECT_EQ(hooks.seen, (std::vector<UINT>{WM_APP + 1, WM_APP + 2, WM_APP + 3}));
    EXPECT_EQ(dispatchedMessages, (std::vector<UINT>{WM_APP + 1, WM_APP + 3}));
    EXPECT_EQ(hooks.idles, 2);

    // Without hooks (the splash window's loop) everything is dispatched.
    dispatchedMessages.clear();
    PostMessageW(window, WM_APP + 2, 0, 0);
    PostQuitMessage(9);
    EXPECT_EQ(runMessageLoop(nullptr), 9);
    EXPECT_EQ(dispatchedMessages, std::vector<UINT>{WM_APP + 2});
    DestroyWindow(window);
}

TEST(PluginEventPoster, QueuesTheEventsAndPostsOnlyANotice)
{
    PluginEventPoster events;
    events.pluginStarting(L"Nobody listens"); // no window: dropped
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    HWND other = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    events.setWindow(window);
    events.pluginStopping(L"Queued");
    const int loaded = 2;
    events.pluginStartFinished(L"Second", loaded);
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, window, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(MessagePluginStopping));
    EXPECT_EQ(message.wParam, 0u); // no pointer leaves the process's own memory
    EXPECT_EQ(message.lParam, 0);
    EXPECT_TRUE(events.takeEvents(other).empty()); // only the window set takes them

    const std::vector<PluginEvent> taken = events.takeEvents(window);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].name, L"Queued");
    EXPECT_EQ(taken[0].kind, PluginEvent::Stopping);
    EXPECT_EQ(taken[1].name, L"Second");
    EXPECT_EQ(taken[1].loadOrder, 1);
    EXPECT_TRUE(events.takeEvents(window).empty()); // the second notice finds nothing

    events.pluginStopping(L"Left over");
    events.setWindow(nullptr); // the window goes: what is queued goes with it
    events.setWindow(window);
    EXPECT_TRUE(events.takeEvents(window).empty());
    DestroyWindow(other);
    DestroyWindow(window);
}

class CountingPlugin final : public qiro::Plugin {
public:
    bool throws = false;
    qiro::PluginInfo getInfo() override { return {}; }
    bool start(qiro::Plugins*) override { return true; }
    void stop() override {}
    void release() override {}
    std::wstring getName() override { return L"Counting"; }
    qiro::PluginVersion getVersion() override { return {}; }
    void findAttributes(qiro::Search*) const override {}
    void findAttributes(qiro::Search*) override {}
    const qiro::Item* getRootItem() const override { return nullptr; }
    qiro::Item* getRootItem() override { return nullptr; }
    void selfTest(qiro::SelfTest* output, qiro::Plugins*) override
    {
        output->startTest(L"adds");
        output->check(1 + 1 == 2, L"sum");
        output->stopTest();
        if (throws) throw std::runtime_error("broken fixture");
    }
    void resumeFromHibernate() override {}
    void prepareHibernate(int) override {}
};

// The WM_QUIT waiting in this thread's queue, if any: its exit code.
std::optional<int> takeQuit()
{
    MSG message;
    if (!PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return std::nullopt;
    return static_cast<int>(message.wParam);
}

// A window whose painting fails halfway.
class ThrowingPainter {
public:
    int paints = 0;
    HDC dc = nullptr;
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
    {
        return forwardWindowMessage(window, message, wParam, lParam, &ThrowingPainter::handle);
    }

private:
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
        ++paints;
        PaintScope painting(window);
        dc = painting.dc();
        throw std::runtime_error("drawing failed");
    }
};

TEST(CallbackBoundary, AThrowingPaintStillEndsItsPaintAndEndsTheProgram)
{
    host_test::RecordingSystemLog log;
    const CallbackFailureTarget target(log, GetCurrentThreadId());
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = ThrowingPainter::procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"QiroThrowingPainter";
    RegisterClassW(&windowClass);
    ThrowingPainter painter;
    HWND window = CreateWindowExW(0, L"QiroThrowingPainter", L"", WS_POPUP, 0, 0, 40, 40, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), &painter);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    EXPECT_EQ(painter.paints, 1);
    // EndPaint gave the paint's DC back: it no longer draws on the window.
    RECT box = {};
    EXPECT_EQ(GetClipBox(painter.dc, &box), ERROR);
    EXPECT_EQ(takeQuit(), std::optional<int>(crashExitCode));
    pumpUntilQuit();
    EXPECT_EQ(painter.paints, 1); // the window was validated: it does not fail again and again
    ASSERT_EQ(log.reports.size(), 1u);
    EXPECT_NE(log.reports[0].find(L"drawing failed"), std::wstring::npos) << log.reports[0];
    DestroyWindow(window);
}

TEST(SelfTestView, RunsTheTestsAndShowsTheReport)
{
    LoadLibraryW(L"Riched20.dll");
    CountingPlugin plugin;
    qiro_test::FakePlugins registry;
    registry.plugins[L"Counting"] = &plugin;
    const struct {
        bool throws;
        const wchar_t* expected;
    } cases[] = {{false, L"Testing Counting\r\n  Test case 'adds' succeeded.\r\n  Total: 1  failed: 0  succeeded: 1"},
                 {true, L"  Test case 'selfTest' failed.\r\n    Reason: exception from selfTest: broken fixture"}};
    for (const auto& c : cases) {
        plugin.throws = c.throws;
        SelfTestView view(L"Counting", [&](qiro::SelfTest& output) { runSelfTest(registry, L"Counting", output); });
        ASSERT_TRUE(view.create());
        EXPECT_NE(view.text().find(c.expected), std::wstring::npos) << view.text();
        wchar_t title[64] = L"";
        GetWindowTextW(view.handle(), title, 64);
        EXPECT_STREQ(title, L"Testing Counting");
        SendMessageW(view.handle(), WM_COMMAND, IDCANCEL, 0);
        EXPECT_FALSE(IsWindowVisible(view.handle()));
        EXPECT_TRUE(IsWindow(view.handle()));
    }
}

TEST(SelfTestView, ForgedMessagesFromAnotherProgramDoNothing)
{
    LoadLibraryW(L"Riched20.dll");
    int runs = 0;
    SelfTestView view(L"Counting", [&](qiro::SelfTest&) { ++runs; });
    ASSERT_TRUE(view.create());
    const std::wstring report = view.text();
    forgeMessagesFromAnotherProgram(view.handle());
    pumpUntilQuit();
    ASSERT_TRUE(IsWindow(view.handle()));
    EXPECT_EQ(runs, 1); // a forged start neither reruns the tests nor replaces the view
    EXPECT_EQ(view.text(), report);
}

TEST(SelfTestView, AFailureOfTheWindowItselfIsReportedAndEndsTheProgram)
{
    LoadLibraryW(L"Riched20.dll");
    host_test::RecordingSystemLog log;
    const CallbackFailureTarget target(log, GetCurrentThreadId());
    // Not a plug-in's failure (those become failed test cases) but one of the window's own steps.
    SelfTestView view(L"Counting", [](qiro::SelfTest&) { throw std::length_error("report too long"); });
    view.create();
    ASSERT_EQ(log.reports.size(), 1u);
    EXPECT_NE(log.reports[0].find(L"report too long"), std::wstring::npos) << log.reports[0];
    EXPECT_EQ(takeQuit(), std::optional<int>(crashExitCode));
}

TEST(InfoWindow, SplashFollowsStartsAndHidesAtTheEnd)
{
    qiro::ProductInfo info;
    info.model = L"Ky5k";
    PluginEventPoster events; // outlives the window, as the program's does
    InfoWindow splash(nullptr, InfoSplash, info, L"Installing ...");
    ASSERT_NE(splash.handle(), nullptr);
    EXPECT_FALSE(splash.hasLogo()); // no logo file in the test's folder: dark band, texts still drawn
    wchar_t title[64] = L"";
    GetWindowTextW(splash.handle(), title, 64);
    EXPECT_STREQ(title, L"Calyra Ky5000");
    EXPECT_TRUE(GetWindowLongW(splash.handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    splash.setTotal(2);
    splash.receiveEvents(events);
    events.pluginStarting(L"Tables");
    pumpUntilQuit();
    EXPECT_EQ(splash.progress().text(), L"Loading Tables");
    const int loaded = 2;
    events.pluginStartFinished(L"Tables", loaded);
    pumpUntilQuit();
    EXPECT_EQ(splash.progress().percent(), 50);
    EXPECT_TRUE(IsWindowVisible(splash.handle()));
    SendMessageW(splash.handle(), WM_LBUTTONDOWN, 0, 0); // clicks do nothing on the splash
    EXPECT_TRUE(IsWindow(splash.handle()));
    events.pluginStartFinished(L"Xml", loaded);
    pumpUntilQuit();
    EXPECT_FALSE(IsWindowVisible(splash.handle()));
    events.pluginStartFinished(L"Late", loaded);
    pumpUntilQuit();
    EXPECT_FALSE(IsWindowVisible(splash.handle()));
}

TEST(InfoWindow, ForgedMessagesFromAnotherProgramDoNothing)
{
    qiro::ProductInfo info;
    info.model = L"Ky6";
    PluginEventPoster events;
    InfoWindow splash(nullptr, InfoSplash, info, L"");
    ASSERT_NE(splash.handle(), nullptr);
    splash.setTotal(1);
    splash.receiveEvents(events);
    forgeMessagesFromAnotherProgram(splash.handle());
    pumpUntilQuit();
    ASSERT_TRUE(IsWindow(splash.handle()));
    EXPECT_EQ(splash.progress().percent(), -1);
    EXPECT_TRUE(IsWindowVisible(splash.handle()));
    events.pluginStarting(L"Tables");
    pumpUntilQuit();
    EXPECT_EQ(splash.progress().text(), L"Loading Tables");
}

TEST(InfoWindow, AboutWindowClosesOnAClick)
{
    qiro::ProductInfo info;
    info.model = L"Ky5k";
    HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    InfoWindow::openAbout(owner, info);
    // Looked for among this thread's windows: other test programs share the display.
    struct Search {
        HWND owner;
        HWND found = nullptr;
    } search{owner};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(parameter);
            if (GetWindow(window, GW_OWNER) != search.owner) return TRUE;
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    HWND about = search.found;
    ASSERT_NE(about, nullptr);
    wchar_t title[64] = L"";
    GetWindowTextW(about, title, 64);
    EXPECT_STREQ(title, L"Calyra Ky5000");
    SendMessageW(about, WM_LBUTTONDOWN, 0, 0);
    EXPECT_FALSE(IsWindow(about));
    DestroyWindow(owner);
}

} // namespace
} // namespace host
