// Proof that one shared C++ runtime lets plug-in objects, standard types and exceptions cross
// the library boundary under the real loader.

#include "qiro/Exception.h"
#include "qiro/Plugin.h"
#include "qiro_test/FakePlugins.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using GetPluginFunction = qiro::Plugin* (*)(qiro::Plugin**);

// Loads the test plug-in library and looks up GetPlugin before each test. TearDown asks for the
// current plug-in object and releases it before unloading, so an object is released whether or not
// the test released one itself.
class CrossDll : public testing::Test {
protected:
    void SetUp() override
    {
        module_ = LoadLibraryW(qiro_test::fixturePath(L"QiroFrameworkTest.dll").c_str());
        ASSERT_NE(module_, nullptr) << "LoadLibrary error " << GetLastError();
        getPlugin_ = reinterpret_cast<GetPluginFunction>(GetProcAddress(module_, "GetPlugin"));
        ASSERT_NE(getPlugin_, nullptr);
    }

    void TearDown() override
    {
        if (module_ != nullptr) {
            qiro::Plugin* plugin = nullptr;
            getPlugin_(&plugin);
            plugin->release();
            FreeLibrary(module_);
        }
    }

    HMODULE module_ = nullptr;
    GetPluginFunction getPlugin_ = nullptr;
};

TEST_F(CrossDll, GetPluginReturnsOneObjectUntilReleased)
{
    qiro::Plugin* first = nullptr;
    // GetPlugin stores the object through its argument and also returns it.
    qiro::Plugin* returned = getPlugin_(&first);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(returned, first);

    qiro::Plugin* second = nullptr;
    // As long as the first object is unreleased, a second call gives that same object.
    EXPECT_EQ(getPlugin_(&second), first);
    EXPECT_EQ(second, first);

    qiro_test::FakePlugins registry;
    registry.settings[L"Action"] = L"echo";
    registry.names = {L"Xml", L"MessageLog"};
    ASSERT_TRUE(first->start(&registry));
    // With Action set to "echo", start appends each registry name followed by ';' to the plug-in's
    // name.
    EXPECT_EQ(first->getName(), L"FrameworkTest" L"Xml;MessageLog;");

    // After this release the next GetPlugin builds a new object, which TearDown then releases.
    first->release();

    qiro::Plugin* fresh = nullptr;
    getPlugin_(&fresh);
    ASSERT_NE(fresh, nullptr);
    // A new object: it has not seen the echo.
    EXPECT_EQ(fresh->getName(), L"FrameworkTest");
}

TEST_F(CrossDll, RecordsAndVersionCrossTheBoundary)
{
    // A null out-pointer is accepted, and the object still comes back as the return value.
    qiro::Plugin* plugin = getPlugin_(nullptr);
    const qiro::PluginInfo info = plugin->getInfo();
    // dependencies and models are standard containers filled inside the library, then read and
    // destroyed here in the test.
    ASSERT_EQ(info.dependencies.size(), 2u);
    // Ordered by name.
    EXPECT_EQ(info.dependencies.begin()->name, L"MessageLog");
    EXPECT_EQ(info.dependencies.begin()->kind, qiro::DependencyWeak);
    EXPECT_EQ(info.dependencies.begin()->models, L"Ky5k");
    EXPECT_EQ(std::next(info.dependencies.begin())->name, L"Xml");
    EXPECT_EQ(info.models, std::set<std::wstring>{L"Ky6"});

    // A second getInfo must give the same contents.
    const qiro::PluginInfo again = plugin->getInfo();
    EXPECT_EQ(again.dependencies.size(), info.dependencies.size());
    EXPECT_EQ(again.models, info.models);

    // The fixture carries the project's version block, read by the plug-in from its own file.
    const qiro::PluginVersion version = plugin->getVersion();
    EXPECT_EQ(version.buildKind, qiro::BuildRelease);
    EXPECT_EQ(version.fileVersion[0], 6u);
    EXPECT_EQ(version.fileVersion[1], 1u);
    EXPECT_EQ(version.fileVersion[2], 0u);
    EXPECT_EQ(version.fileVersion[3], 262u);
    // The product version's fourth number is 0, while the file version's is 262.
    EXPECT_EQ(version.productVersion[3], 0u);
    EXPECT_EQ(plugin->getRootItem(), nullptr);
}

TEST_F(CrossDll, FrameworkExceptionThrownInsideIsCaughtOutside)
{
    qiro::Plugin* plugin = getPlugin_(nullptr);
    qiro_test::FakePlugins registry;
    // With Action "throw", start must raise a NotFoundException whose message and handler
    // description both carry "Key 'Action' not found".
    registry.settings[L"Action"] = L"throw";
    try {
        plugin->start(&registry);
        // This only runs if start returned normally.
        FAIL() << "start did not throw";
    } catch (const qiro::NotFoundException& e) {
        EXPECT_EQ(e.getMessage(), L"Key 'Action' not found");
        ASSERT_NE(e.getExceptionHandler(), nullptr);
        EXPECT_NE(e.getExceptionHandler()->getDescription().find(L"Key 'Action' not found"), std::wstring::npos);
    }

    // With Action "search", start must raise InvalidSearchString naming the component "Nowhere".
    registry.settings[L"Action"] = L"search";
    try {
        plugin->start(&registry);
        FAIL() << "start did not throw";
    } catch (const qiro::InvalidSearchString& e) {
        EXPECT_EQ(e.component, "Nowhere");
    }
}

} // namespace
