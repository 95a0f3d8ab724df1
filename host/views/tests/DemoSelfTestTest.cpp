// The self-test window over the demo installation's real plug-ins, started by the host's own
// registry on this thread: the tables plug-in's cases show as succeeded.

#include "Plugins.h"
#include "SelfTestView.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace host {
namespace {

TEST(DemoSelfTest, AllSelfTestsShowTheTablesCasesAsSucceeded)
{
    LoadLibraryW(L"Riched20.dll");
    const std::wstring folder = qiro_test::programDirectory();
    Plugins& registry = *Plugins::instance();
    struct Teardown {
        Plugins& registry;
        ~Teardown()
        {
            registry.stopAllPlugins();
            registry.clear();
            Plugins::destroy();
        }
    } teardown{registry};
    registry.init(folder, GetCurrentThreadId(), L"", 0);
    registry.findPluginModules(folder + L"\\bin_release", L"*.dll");
    registry.loadPlugins();
    registry.startAllPlugins();
    ASSERT_NE(registry.getPlugin(L"Tables"), nullptr);

    SelfTestWindow window;
    window.open(&registry, std::wstring());
    ASSERT_NE(window.view(), nullptr);
    const std::wstring text = window.view()->text();
    const std::size_t tables = text.find(L"Testing Tables\r\n");
    ASSERT_NE(tables, std::wstring::npos) << text;
    const std::size_t end = text.find(L"Testing ", tables + 1);
    const std::wstring block = text.substr(tables, end == std::wstring::npos ? std::wstring::npos : end - tables);
    EXPECT_NE(block.find(L"  Total: 27  failed: 0  succeeded: 27"), std::wstring::npos) << block;
    EXPECT_EQ(block.find(L"' failed."), std::wstring::npos) << block;
    wchar_t title[64] = L"";
    GetWindowTextW(window.view()->handle(), title, 64);
    EXPECT_STREQ(title, L"Testing all plugins");
    window.close();
}

} // namespace
} // namespace host
