// LOADVIEWER and LOADTESTING through the host's real registry: the stand-in diagnostic
// plug-ins are loaded from their ".dll_" files, started once, and leave their marker.

#include "TypedCommands.h"

#include "Plugins.h"
#include "Win32Platform.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace host::commands {
namespace {

// A path counts as present when GetFileAttributesW finds it, whether it is a file or a folder.
bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(DiagnosticPlugins, TypedCommandsLoadAndStartThemOnce)
{
    qiro_test::TemporaryDirectory main;
    // bin_release must exist so that loadDiagnosticPlugin picks the .dll_ names that are copied
    // into it.
    ASSERT_TRUE(CreateDirectoryW(main.file(L"bin_release").c_str(), nullptr));
    for (const wchar_t* file : {L"QiroViewer.dll_", L"QiroTestEnvironment.dll_"})
        ASSERT_TRUE(CopyFileW(qiro_test::fixturePath(std::wstring(L"host\\") + file).c_str(),
                              main.file(std::wstring(L"bin_release\\") + file).c_str(), FALSE));
    Win32Environment environment;
    Win32ModuleLoader loader;
    host::Plugins registry(environment, loader);
    // The registry is initialised on the temporary folder and on this thread's id.
    registry.init(main.path(), GetCurrentThreadId(), L"", 2);
    std::vector<std::wstring> debugLines;
    // Only folderExists and debugOutput do real work; the other hooks are empty or return nothing,
    // because the two load commands use only these two and the registry.
    TypedCommands commands(CommandEnvironment{
        [](const std::wstring& path) { return host::directoryExists(path); },
        [](const std::wstring&) { return false; }, [](const std::wstring&, const std::wstring&) {},
        [] { return std::wstring(); }, [] { return std::wstring(); },
        [&](const std::wstring& text) { debugLines.push_back(text); }, [] {}, [] {}, [] {}, [](unsigned) {}});
    // Typing LOADVIEWER twice and then LOADTESTING gives three runs and three debugger lines, but
    // the viewer is loaded only once.
    for (const wchar_t key : std::wstring(L"LOADVIEWERLOADVIEWERLOADTESTING"))
        commands.keyReleased(&registry, static_cast<unsigned>(key));

    EXPECT_TRUE(exists(main.file(L"started-Viewer")));
    EXPECT_TRUE(exists(main.file(L"started-TestEnvironment")));
    // After one load each, both plug-ins must report state 2.
    EXPECT_EQ(registry.getPluginState(L"Viewer"), 2);
    EXPECT_EQ(registry.getPluginState(L"TestEnvironment"), 2);
    EXPECT_EQ(debugLines.size(), 3u);
    // The plug-ins are stopped and the registry cleared before the test's locals are destroyed.
    registry.stopAllPlugins();
    registry.clear();
}

} // namespace
} // namespace host::commands
