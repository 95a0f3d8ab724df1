// The windows over the demo installation's real plug-ins, started by the host's own registry
// on this thread: the self-test window shows the tables plug-in's cases as succeeded and passes
// over an unloaded plug-in, and the plug-in list follows an unload and a reload.

#include "ListControls.h"
#include "MainFrame.h"
#include "Plugins.h"
#include "SelfTestView.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace host {
namespace {

// The host's registry over the demo installation, stopped and destroyed at the end.
class DemoRegistry {
public:
    // Plugins is a process-wide instance; init is given the current thread's id, and the modules
    // are searched for under bin_release in the program directory.
    DemoRegistry() : registry(*Plugins::instance())
    {
        const std::wstring folder = qiro_test::programDirectory();
        registry.init(folder, GetCurrentThreadId(), L"", 0);
        registry.findPluginModules(folder + L"\\bin_release", L"*.dll");
    }
    ~DemoRegistry()
    {
        // Detaching the sink first keeps the stop and the clear from sending events to it.
        registry.setEventSink(nullptr);
        registry.stopAllPlugins();
        registry.clear();
        Plugins::destroy();
    }
    void start()
    {
        registry.loadPlugins();
        registry.startAllPlugins();
    }
    Plugins& registry;
};

// Drains every message queued for this thread, so posted plug-in events are handled before the
// assertions read the list.
void pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Every prompt answers as if the user cancelled, so no test waits on a menu or dialog.
class NoPrompts final : public UserPrompts {
public:
    UINT trackPopupMenu(HMENU, POINT, HWND) override { return 0; }
    UINT trackNotificationMenu(HMENU, POINT, HWND) override { return 0; }
    UINT trackDropDownMenu(HMENU, const RECT&, HWND) override { return 0; }
    std::optional<std::wstring> choosePluginFile(HWND) override { return std::nullopt; }
    INT_PTR runDialog(int, HWND, DLGPROC, LPARAM) override { return 0; }
};

// Reports success without calling the shell, so the frame's icon setup succeeds.
class NoNotificationArea final : public NotificationArea {
public:
    bool addIcon(HWND, UINT, UINT, HICON, const std::wstring&) override { return true; }
    void removeIcon(HWND, UINT) override {}
};

// Requests go straight to the registry: this thread is the main thread here.
class DirectCommands final : public PluginCommands {
public:
    explicit DirectCommands(Plugins& registry) : registry_(registry) {}
    bool isStarted(const std::wstring& name) override { return registry_.getPlugin(name) != nullptr; }
    // Self-test requests do nothing here; the self-test case drives SelfTestWindow directly.
    void runSelfTest(const std::wstring&) override {}
    void runAllSelfTests() override {}
    void unloadPlugin(const std::wstring& name) override { registry_.unloadPlugin(name); }
    void reloadPlugins() override { registry_.reloadPlugins(); }
    void toggleEmulation() override {}
    void loadPlugin(const std::wstring&) override {}
    DependencyFacts dependencyFacts(const std::wstring&) override { return {}; }

private:
    Plugins& registry_;
};

TEST(DemoPluginList, UnloadAndReloadUpdateTheRows)
{
    DemoRegistry demo;
    DirectCommands commands(demo.registry);
    NoPrompts prompts;
    PluginEventPoster events;
    NoNotificationArea notificationArea;
    MainFrame::Options options;
    options.mainThreadId = GetCurrentThreadId();
    options.notificationArea = &notificationArea;
    MainFrame frame(options, commands, prompts, events);
    // SW_SHOWNOACTIVATE shows the frame without taking activation from the window in front.
    ASSERT_TRUE(frame.create(SW_SHOWNOACTIVATE));
    // The sink is set before start so that the load and start events are posted to the frame and
    // reach it through pump.
    demo.registry.setEventSink(&events);
    demo.start();
    pump();

    HWND list = frame.pluginsView().handle();
    // Returns the status cell of the row with this name; when no row matches it returns a marker,
    // so a failed assertion shows a readable value.
    const auto status = [&](const std::wstring& name) {
        for (int item = 0; item < listItemCount(list); ++item)
            if (listCellText(list, item, ColumnName) == name) return listCellText(list, item, ColumnStatus);
        return std::wstring(L"(no row)");
    };
    // The demo installation yields at least five rows.
    EXPECT_GE(listItemCount(list), 5);
    ASSERT_EQ(status(L"Tables"), L"loaded");

    commands.unloadPlugin(L"Tables");
    pump();
    EXPECT_EQ(status(L"Tables"), L"stopped");
    commands.reloadPlugins();
    pump();
    EXPECT_EQ(status(L"Tables"), L"loaded");
    // The sink is detached before the frame goes, so no later event is posted to it.
    demo.registry.setEventSink(nullptr);
    frame.destroy();
}

TEST(DemoSelfTest, AllSelfTestsShowTheTablesCasesAsSucceeded)
{
    // Loads the rich edit library, whose control the self-test dialog's text field needs when the
    // dialog is created.
    LoadLibraryW(L"Riched20.dll");
    DemoRegistry demo;
    demo.start();
    Plugins& registry = demo.registry;
    ASSERT_NE(registry.getPlugin(L"Tables"), nullptr);
    // Unloading leaves Signaling in the stopped state, which runAllSelfTests skips.
    registry.unloadPlugin(L"Signaling"); // released: passed over

    SelfTestWindow window;
    window.open(&registry, std::wstring());
    ASSERT_NE(window.view(), nullptr);
    const std::wstring text = window.view()->text();
    // The view has already turned each line break into "\r\n", so the headings are searched for
    // with that ending.
    const std::size_t tables = text.find(L"Testing Tables\r\n");
    ASSERT_NE(tables, std::wstring::npos) << text;
    // The Tables block ends at the next heading, or at the end of the text.
    const std::size_t end = text.find(L"Testing ", tables + 1);
    const std::wstring block = text.substr(tables, end == std::wstring::npos ? std::wstring::npos : end - tables);
    // 27 is the number of cases the Tables plug-in reports.
    EXPECT_NE(block.find(L"  Total: 27  failed: 0  succeeded: 27"), std::wstring::npos) << block;
    EXPECT_EQ(block.find(L"' failed."), std::wstring::npos) << block;
    EXPECT_EQ(text.find(L"Testing Signaling"), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"Testing Keyboard\r\n"), std::wstring::npos) << text;
    wchar_t title[64] = L"";
    GetWindowTextW(window.view()->handle(), title, 64);
    // An empty plug-in name selects the all-plugins title.
    EXPECT_STREQ(title, L"Testing all plugins");
    window.close();
}

} // namespace
} // namespace host
