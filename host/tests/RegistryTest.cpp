// The registry services as a started plug-in sees them.

#include "AttributePath.h"
#include "FakeHost.h"
#include "FakeModel.h"
#include "qiro/Exception.h"
#include "qiro/SearchImpl.h"

#include <gtest/gtest.h>

namespace {

using host_test::FakeInstallation;
using host_test::FakeItem;
using host_test::Journal;

// Tables is made to fail its start. getPlugin finds a plug-in only after it has started, and only
// by its exact name. getPluginNames lists every registered plug-in in name order, not in the order
// they were added.
TEST(Registry, GetPluginOnlyForStartedPlugins)
{
    FakeInstallation installation;
    host_test::FakePluginSpec tables{L"Tables"};
    tables.startSucceeds = false;
    host_test::FakeLibrary& library = installation.add(tables);
    installation.add({L"Status"});
    installation.load();
    EXPECT_EQ(installation.plugins->getPlugin(L"Status"), nullptr); // registered, not started
    installation.plugins->startAllPlugins();
    EXPECT_EQ(installation.plugins->getPlugin(L"Tables"), nullptr);
    EXPECT_NE(installation.plugins->getPlugin(L"Status"), nullptr);
    EXPECT_EQ(installation.plugins->getPlugin(L"status"), nullptr);
    EXPECT_EQ(installation.plugins->getPluginNames(), (std::vector<std::wstring>{L"Status", L"Tables"}));

    // A failed start stays failed: reloading does not start it again, even where it now would.
    library.spec.startSucceeds = true;
    // Unloading Status and then reloading shows that reloadPlugins does start the other plug-ins
    // again.
    installation.plugins->unloadPlugin(L"Status");
    installation.plugins->reloadPlugins();
    EXPECT_EQ(installation.plugins->getPlugin(L"Tables"), nullptr);
    EXPECT_NE(installation.plugins->getPlugin(L"Status"), nullptr);
}

// A second setSetting replaces the first value, and a key that was never set reads as the empty
// string.
TEST(Registry, SettingsAbsentKeyIsEmpty)
{
    FakeInstallation installation;
    installation.plugins->setSetting(L"DSPCapacityLevel", L"2");
    installation.plugins->setSetting(L"DSPCapacityLevel", L"3");
    EXPECT_EQ(installation.plugins->getSetting(L"DSPCapacityLevel"), L"3");
    EXPECT_EQ(installation.plugins->getSetting(L"Never"), L"");
}

// "Status" with System Information\Core\DSP Config Selection.
struct StatusModel {
    FakeItem service{"Status"};
    StatusModel(long selection)
    {
        // Builds Status -> Items -> System Information -> Items -> Core, with the selection as the
        // attribute DSP Config Selection.
        service.child("Items", "System Information").child("Items", "Core").attribute("DSP Config Selection", selection);
    }
};

struct QuitCase {
    const char* name;
    const wchar_t* model;
    bool statusRuns;
    long selection;
    std::string expectedFile; // QiroRW.ini afterwards
};

class QuitTable : public testing::TestWithParam<QuitCase> {};

// After a full start, quit(2) writes the DSPConfig line for the Status selection over
// D:\QiroRW.ini. It then posts the quit to the main thread that was given to init.
TEST_P(QuitTable, SavesDspConfigOnItsModelsThenPostsQuit)
{
    const QuitCase& c = GetParam();
    FakeInstallation installation;
    StatusModel model(c.selection);
    if (c.statusRuns) installation.add({L"Status"}).service = &model.service;
    installation.environment.directories.insert(L"D:\\");
    installation.environment.files[L"D:\\QiroRW.ini"] = "DSPConfig=old\n";
    // Thread id 7, the model word from the case and start mode 0, which gives the data directory
    // D:\.
    installation.plugins->init(L"C:\\qiro", 7, c.model, 0);
    installation.plugins->findPluginModules(FakeInstallation::folder(), L"*.dll");
    installation.plugins->loadPlugins();
    installation.plugins->startAllPlugins();

    installation.plugins->quit(2);

    EXPECT_EQ(installation.environment.files[L"D:\\QiroRW.ini"], c.expectedFile);
    // quits records each post as a pair of thread id and exit code. Exactly one post is expected:
    // to thread 7, with code 2.
    EXPECT_EQ(installation.environment.quits, (std::vector<std::pair<unsigned long, int>>{{7, 2}}));
}

// Selection 0 writes 128ch48kHz and selection 1 writes 64ch96kHz, each as a CRLF-ended line that
// replaces the old file. Ky6, a Status that never runs and the unknown selection 7 leave the file
// as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuitTable,
    testing::Values(QuitCase{"Ky5kSelection0", L"Ky5k", true, 0, "DSPConfig=128ch48kHz\r\n"},
                    QuitCase{"Ky7kSelection1", L"Ky7k", true, 1, "DSPConfig=64ch96kHz\r\n"},
                    QuitCase{"Ky6Untouched", L"Ky6", true, 1, "DSPConfig=old\n"},
                    QuitCase{"StatusAbsentKeepsFile", L"Ky5k", false, 1, "DSPConfig=old\n"},
                    QuitCase{"UnknownSelectionKeepsFile", L"Ky5k", true, 7, "DSPConfig=old\n"}),
    [](const testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

TEST(Registry, QuitWithoutDataDirectoryStillPostsQuit)
{
    FakeInstallation installation;
    installation.plugins->init(L"C:\\qiro", 7, L"Ky5k", 0);
    installation.plugins->quit(3);
    EXPECT_TRUE(installation.environment.files.empty());
    EXPECT_EQ(installation.environment.quits, (std::vector<std::pair<unsigned long, int>>{{7, 3}}));
}

class SearchRouting : public testing::Test {
protected:
    // Status has a root item, Bare has none, and Keyboard's start fails. The journal is cleared
    // after the start, so each test sees only its own calls.
    void SetUp() override
    {
        installation.add({L"Status"}).root = &root;
        installation.add({L"Bare"});
        host_test::FakePluginSpec keyboard{L"Keyboard"};
        keyboard.startSucceeds = false;
        installation.add(keyboard);
        installation.load();
        installation.plugins->startAllPlugins();
        installation.journal.clear();
    }

    // root is declared before installation, so it is built first and destroyed after the
    // installation that holds its address.
    FakeItem root{"Root"};
    FakeInstallation installation;
};

TEST_F(SearchRouting, FindAttributesGoesToTheNamedPlugin)
{
    qiro::SearchImpl search("Status\\Mixer\\Value=1");
    installation.plugins->findAttributes(&search);
    static_cast<const host::Plugins&>(*installation.plugins).findAttributes(&search);
    EXPECT_EQ(installation.journal, (Journal{"findAttributes Status at Status", "findAttributes const Status at Status"}));
}

TEST_F(SearchRouting, SearchNamingAPluginNotStartedThrows)
{
    // Keyboard has not started, Unknown is not registered, the empty string names nothing, and
    // status differs from Status in case. Each throws InvalidSearchString carrying the search's
    // component.
    for (const char* text : {"Keyboard\\Keys", "Unknown", "", "status\\x"}) {
        qiro::SearchImpl search(text);
        try {
            installation.plugins->findItems(&search);
            ADD_FAILURE() << "no exception for " << text;
        } catch (const qiro::InvalidSearchString& invalid) {
            EXPECT_EQ(invalid.component, search.getComponent());
        }
        EXPECT_THROW(static_cast<const host::Plugins&>(*installation.plugins).findAttributes(&search),
                     qiro::InvalidSearchString);
    }
}

TEST_F(SearchRouting, FindItemsStartsAtTheRootItem)
{
    qiro::SearchImpl single("Status");
    installation.plugins->findItems(&single);
    EXPECT_EQ(single.getResults(), std::vector<void*>{&root});

    qiro::SearchImpl deeper("Status\\Mixer\\Channel");
    installation.plugins->findItems(&deeper);
    qiro::SearchImpl deeperConst("Status\\Channel");
    static_cast<const host::Plugins&>(*installation.plugins).findItems(&deeperConst);
    // Deeper searches are handed to the root item from the component after the plug-in name: here
    // Mixer, and Channel through the const overload.
    EXPECT_EQ(root.searchedFrom, (std::vector<std::string>{"Mixer", "const Channel"}));

    // A plug-in without a root item adds nothing.
    qiro::SearchImpl bare("Bare");
    installation.plugins->findItems(&bare);
    EXPECT_TRUE(bare.getResults().empty());
}

// The path walker over a model: Status -> Items -> Gui (attributes "A\B", "Level"),
// Status -> Attributes (collection named like the keyword) -> X.
class AttributePaths : public testing::Test {
protected:
    void SetUp() override
    {
        FakeItem& gui = root.child("Items", "Gui");
        gui.attribute("A\\B", 1);
        gui.attribute("Level", 2);
        // The collection Channels holds an item named Attributes, which checks that the word is
        // taken as an item name where an item is expected.
        gui.child("Channels", "Attributes").attribute("Inner", 3);
        root.child("Attributes", "X").attribute("Hidden", 4);
        root.attribute("Top", 5);
        installation.add({L"Status"}).root = &root;
        installation.add({L"Bare"});
        installation.load();
        installation.plugins->startAllPlugins();
    }

    // Asks both overloads of getAttribute, which must agree, and maps a null result to -1.
    long valueOf(const std::string& path)
    {
        const qiro::Attribute* attribute = installation.plugins->getAttribute(path);
        const qiro::Attribute* constAttribute = static_cast<const host::Plugins&>(*installation.plugins).getAttribute(path);
        EXPECT_EQ(attribute, constAttribute) << path;
        return attribute == nullptr ? -1 : attribute->getValueAsLong();
    }

    FakeItem root{"Root"};
    FakeInstallation installation;
};

TEST_F(AttributePaths, WalksCollectionsAndItems)
{
    // A run of backslashes acts as one separator, and the leading one is optional. Collection and
    // item names come in pairs up to the keyword Attributes, and everything after it is the
    // attribute name, backslashes included. An odd step, no name, an unknown plug-in or one
    // without a root item gives null. Attributes where a collection is expected is read as the
    // keyword, so the root's collection named Attributes is out of reach.
    const std::pair<const char*, long> cases[] = {
        {"\\\\Status\\\\\\Items\\Gui\\Attributes\\A\\B", 1},
        {"\\Status\\Items\\Gui\\Attributes\\Level", 2},
        {"Status\\Items\\Gui\\Attributes\\\\Level", 2},
        {"\\Status\\Attributes\\Top", 5},
        {"\\Status\\Items\\Gui\\Channels\\Attributes\\Attributes\\Inner", 3},
        {"\\Status\\Items\\Gui", -1},
        {"\\Status\\Items\\Gui\\Attributes\\", -1},
        {"\\Status\\Items\\Gui\\Attributes\\Missing", -1},
        {"\\Status\\Items\\Nobody\\Attributes\\Level", -1},
        {"\\Status\\Nothing\\Gui\\Attributes\\Level", -1},
        {"\\Status\\Items\\Attributes\\Level", -1},
        {"\\Status\\Attributes\\X\\Attributes\\Hidden", -1},
        {"\\Unknown\\Attributes\\Top", -1},
        {"\\Bare\\Attributes\\Top", -1},
        {"", -1},
        {"\\\\\\", -1},
    };
    for (const auto& [path, value] : cases) EXPECT_EQ(valueOf(path), value) << path;
}

TEST_F(AttributePaths, NullOnItemWithoutAttributesOrPluginNotStarted)
{
    // With the root reporting no attributes, the lookup gives null. Once Status is unloaded, even
    // a valid path gives null.
    root.withoutAttributes();
    EXPECT_EQ(valueOf("\\Status\\Attributes\\Top"), -1);
    installation.plugins->unloadPlugin(L"Status");
    EXPECT_EQ(valueOf("\\Status\\Items\\Gui\\Attributes\\Level"), -1);
}

TEST(AttributePathParsing, SplitsAtRunsOfBackslashes)
{
    // The parse keeps the plug-in name, puts the collection and item names into steps, and keeps
    // everything after the keyword's separator run as the attribute name.
    const host::AttributePath path = host::parseAttributePath("\\\\Status\\\\Items\\Gui\\Attributes\\\\A\\B");
    EXPECT_TRUE(path.valid);
    EXPECT_EQ(path.pluginName, "Status");
    EXPECT_EQ(path.steps, (std::vector<std::string>{"Items", "Gui"}));
    EXPECT_EQ(path.attributeName, "A\\B");
}

} // namespace
