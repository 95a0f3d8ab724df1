// Discovery with the real loader: only libraries that export GetPlugin stay, and only files
// whose long names match the pattern are tried.

#include "Plugins.h"
#include "Win32Platform.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(Win32Discovery, KeepsPluginLibrariesOnly)
{
    qiro_test::TemporaryDirectory folder;
    const auto copy = [&](const std::wstring& from, const std::wstring& name) {
        ASSERT_TRUE(CopyFileW(from.c_str(), folder.file(name).c_str(), FALSE)) << GetLastError();
    };
    copy(qiro_test::fixturePath(L"host\\QiroHostQuitter.dll"), L"QiroHostQuitter.dll");
    copy(qiro_test::fixturePath(L"host\\QiroHostQuitter.dll"), L"X.dll_");
    copy(qiro_test::fixturePath(L"version_none.dll"), L"notes.dll");
    folder.write(L"broken.dll", "not a library");

    host::Win32Environment environment;
    host::Win32ModuleLoader loader;
    {
        host::Plugins plugins(environment, loader);
        plugins.findPluginModules(folder.path(), L"*.dll");
        std::vector<std::wstring> paths;
        for (const auto& [path, module] : plugins.moduleTable()) {
            paths.push_back(path);
            EXPECT_NE(module, nullptr);
        }
        EXPECT_EQ(paths, std::vector<std::wstring>{folder.file(L"QiroHostQuitter.dll")});
        // notes.dll was loaded and freed again.
        EXPECT_EQ(GetModuleHandleW(folder.file(L"notes.dll").c_str()), nullptr);
    }
    // Destroying the manager frees every library it kept.
    EXPECT_EQ(GetModuleHandleW(folder.file(L"QiroHostQuitter.dll").c_str()), nullptr);
}

} // namespace
