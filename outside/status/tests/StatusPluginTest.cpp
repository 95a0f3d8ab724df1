// The "Status" stand-in: loading the model file at start, what it refuses, the search walk from
// the plug-in, the real DLL, and the demo installation's model holding every item that the
// host and the plug-ins name.

#include "status/StatusPlugin.h"

#include "messagelog/MessageLog.h"
#include "model/ModelFile.h"
#include "model_test/LoadedPlugin.h"

#include "qiro/Exception.h"
#include "qiro/SearchImpl.h"
#include "qiro_test/FakePlugins.h"
#include "qiro_test/ServingPlugin.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

namespace {

// Keeps every log call so a test can check its level, source and text.
struct RecordingMessageLog final : messagelog::MessageLog {
    struct Entry {
        long level;
        std::wstring source;
        std::wstring text;
    };
    void log(const long& level, const std::wstring& source, const std::wstring& text) override
    {
        entries.push_back({level, source, text});
    }
    std::vector<Entry> entries;
};

std::string modelDocument(const std::string& body) { return "<Model>" + body + "</Model>"; }

// Channel 3 with Mute 1 inside Mixer's Channels collection, not its Items.
const std::string mixerModel = modelDocument(R"(<Item Name="Mixer"><Collection Name="Channels">
  <Item Name="Channel 3"><Attribute Name="Mute" Type="Long" Value="1"/></Item>
</Collection></Item>)");

class StatusStart : public testing::Test {
protected:
    // The plug-in finds its model under MainDirectory, here the temporary folder that writeModel
    // writes into.
    StatusStart() { registry.settings[L"MainDirectory"] = folder.path(); }

    void writeModel(const std::string& bytes) { folder.write(L"system\\status\\Model.xml", bytes); }

    // Searches through the plug-in, as the registry would, and returns the matches.
    std::vector<void*> find(const std::string& searchString)
    {
        qiro::SearchImpl search(searchString);
        plugin.findAttributes(&search);
        return search.getResults();
    }

    qiro_test::TemporaryDirectory folder;
    qiro_test::FakePlugins registry;
    RecordingMessageLog messageLog;
    // Serves messageLog under the name MessageLog; it is registered only where a test puts it into
    // registry.plugins.
    qiro_test::ServingPlugin<messagelog::MessageLog> messageLogPlugin{L"MessageLog", &messageLog};
    status::StatusPlugin plugin;
};

TEST_F(StatusStart, ServesTheModelFileAsRootAndService)
{
    writeModel(mixerModel);
    EXPECT_EQ(plugin.getName(), L"Status");
    ASSERT_TRUE(plugin.start(&registry));
    qiro::Item* root = plugin.getRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(plugin.getService(), root);
    EXPECT_EQ(static_cast<const status::StatusPlugin&>(plugin).getRootItem(), root);

    // Collection index 1 is Channels, since index 0 is Items.
    qiro::Attribute* mute = root->getItems()->get("Mixer")->getCollection(1)->get("Channel 3")->getAttributes()->get("Mute");
    ASSERT_NE(mute, nullptr);
    EXPECT_EQ(find("Status\\Mixer\\Channel 3\\Mute"), std::vector<void*>{mute});
    // Mute holds 1, so the comparison with 0 matches nothing.
    EXPECT_EQ(find("Status\\Mixer\\Channel 3\\Mute=0"), std::vector<void*>{});
    // A search string naming another plug-in is rejected with an exception rather than an empty
    // result.
    EXPECT_THROW(find("Core\\RestartCore"), qiro::InvalidSearchString);

    plugin.stop();
    // stop drops the root; a later search then finds nothing and does not throw.
    EXPECT_EQ(plugin.getRootItem(), nullptr);
    EXPECT_EQ(find("Status\\Mixer\\Channel 3\\Mute"), std::vector<void*>{});
}

TEST_F(StatusStart, BadModelFilesFailTheStartWithTheReason)
{
    struct Case {
        const char* label;
        const char* bytes; // null: no file
        const wchar_t* reason;
    };
    // An empty file is reported as malformed, like a truncated one.
    const Case cases[] = {
        {"missing file", nullptr, L"cannot be read"},
        {"malformed file", "<Model><Item Name=\"A\">", L"malformed"},
        {"unknown attribute type",
         "<Model><Item Name=\"A\"><Attribute Name=\"B\" Type=\"Colour\"/></Item></Model>", L"Colour"},
        {"empty file", "", L"malformed"},
    };
    // Each case runs once with a registered message log and once without; both times start returns
    // false and leaves no root.
    for (const bool withLog : {true, false}) {
        // Clears earlier registrations so the run without a log really has no MessageLog.
        registry.plugins.clear();
        if (withLog) registry.plugins[L"MessageLog"] = &messageLogPlugin;
        for (const auto& c : cases) {
            qiro_test::TemporaryDirectory installation;
            if (c.bytes != nullptr) installation.write(L"system\\status\\Model.xml", c.bytes);
            // The trailing backslash is removed by modelFilePath, so the path in the message
            // matches modelFilePath(installation.path()).
            registry.settings[L"MainDirectory"] = installation.path() + L"\\";
            messageLog.entries.clear();
            // A new plug-in per case, so no root from an earlier start remains.
            status::StatusPlugin fresh;
            EXPECT_FALSE(fresh.start(&registry)) << c.label;
            EXPECT_EQ(fresh.getRootItem(), nullptr) << c.label;
            if (!withLog) continue;
            // With the log present, each failure is reported exactly once, at level 2, naming both
            // the reason and the model file's path.
            ASSERT_EQ(messageLog.entries.size(), 1u) << c.label;
            EXPECT_EQ(messageLog.entries[0].level, 2) << c.label;
            EXPECT_EQ(messageLog.entries[0].source, L"Status") << c.label;
            EXPECT_NE(messageLog.entries[0].text.find(c.reason), std::wstring::npos) << c.label;
            EXPECT_NE(messageLog.entries[0].text.find(status::modelFilePath(installation.path())), std::wstring::npos)
                << c.label;
        }
    }
}

TEST(StatusModelPath, BelowTheMainDirectory)
{
    EXPECT_EQ(status::modelFilePath(L"C:\\Qiro"), L"C:\\Qiro\\system\\status\\Model.xml");
    // A trailing separator does not double the backslash.
    EXPECT_EQ(status::modelFilePath(L"C:\\Qiro\\"), L"C:\\Qiro\\system\\status\\Model.xml");
}

TEST(StatusLibrary, TheDllLoadsTheInstalledDemoModel)
{
    // Exercises the built QiroStatus.dll rather than the class linked into the test.
    model_test::LoadedPlugin library(L"QiroStatus.dll");
    qiro::Plugin* plugin = library.get();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->getName(), L"Status");
    // The library's plug-in declares MessageLog as a dependency.
    EXPECT_EQ(plugin->getInfo().dependencies.count(qiro::DependencyEntry(L"MessageLog")), 1u);

    qiro_test::FakePlugins registry;
    // start reads system\status\Model.xml below the program directory, so the model must be
    // installed there for start to succeed.
    registry.settings[L"MainDirectory"] = qiro_test::programDirectory();
    ASSERT_TRUE(plugin->start(&registry));
    EXPECT_EQ(library.service<qiro::Item>(), plugin->getRootItem());
    qiro::SearchImpl search("Status\\Mixer\\Channel 3\\Mute=0");
    plugin->findAttributes(&search);
    // One match shows that the installed model's Channel 3 Mute holds 0, unlike the fixture model.
    EXPECT_EQ(search.getResults().size(), 1u);

    registry.settings[L"MainDirectory"] = qiro_test::programDirectory() + L"\\nowhere";
    // Starting again from a directory without a model fails; start resets the root before loading.
    EXPECT_FALSE(plugin->start(&registry));
    plugin->stop();
}

// Every item and attribute that the host and the plug-ins name, with the value type they use.
TEST(DemoModel, HoldsEveryNamedItem)
{
    // Reads the demo model from the source tree rather than from an installation.
    const auto root = model::loadModelFile(qiro_test::sourcePath(L"demo/installation/system/status/Model.xml"), "Status");
    // Short names for the value types keep the table readable; getValueType results are compared
    // as long.
    const long Long = qiro::ValueTypeLong, Double = qiro::ValueTypeDouble, Text = qiro::ValueTypeString;
    const long Longs = qiro::ValueTypeLongVector, Texts = qiro::ValueTypeStringVector;
    std::vector<std::pair<std::string, long>> all = {
        {"Status\\System Information\\Core\\DSP Config Selection", Long},
        {"Status\\System Information\\Core\\Status", Long},
        {"Status\\System Information\\MessageLog\\Clear Command", Long},
        {"Status\\System Information\\Local I/O\\Status", Long},
        {"Status\\System Information\\Desk\\Status", Long},
        {"Status\\System Information\\OS Information\\OS Version", Text},
        {"Status\\Core\\Parameter Communication\\SendCoreStatus", Long},
        {"Status\\Show\\Current Show\\Value", Text},
        {"Status\\Show\\Current Show\\IsLoading", Long},
        {"Status\\Show\\Current Show\\HideShowname", Long},
        {"Status\\Show\\Default Show\\Value", Text},
        {"Status\\Snapshot\\First Snapshot Applied\\Value", Long},
        {"Status\\Snapshot\\Auto Backup Enabled\\Value", Long},
        {"Status\\Hibernate\\Status\\Value", Text},
        {"Status\\Hibernate\\Enabled\\Value", Long},
        {"Status\\Tavlo\\Enabled\\Value", Long},
        {"Status\\Clipboard Library\\ImportExport\\ExpertMode", Text},
        {"Status\\AudioPlayer\\PlayDemo\\Value", Long},
        {"Status\\Gui\\CursorVisible\\Value", Long},
        {"Status\\Gui\\DisplayMode\\EmulationEnabled", Long},
        {"Status\\Gui\\DisplayMode\\EmulationBayIndex", Long},
        {"Status\\Keyboard\\ExternalKeyboardScanCode\\Value", Longs},
        {"Status\\Keyboard\\ExternalKeyboard\\VirtualKeyValues", Longs},
        {"Status\\Keyboard\\ExternalKeyboard\\Shift", Long},
        {"Status\\Keyboard\\ExternalKeyboard\\Ctrl", Long},
        {"Status\\Keyboard\\Layout\\Value", Text},
        {"Status\\Keyboard\\ActiveKeyboards\\Value", Longs},
        {"Status\\Talkback\\Active", Long},
    };
    // Stageboxes 1 to 6, e.g. "Status\System Information\3 Stagebox\Status".
    for (int n = 1; n <= 6; ++n) {
        all.emplace_back("Status\\System Information\\" + std::to_string(n) + " Stagebox\\Status", Long);
    }
    // Four lists (GPI and GPO, each for Local I/O and Stagebox), each with three long-vector
    // columns, five string-vector columns and a Long CurrentSelection give 36 paths, plus 12
    // control fields per kind.
    for (const std::string kind : {"GPI", "GPO"}) {
        for (const std::string location : {"Local I/O", "Stagebox"}) {
            const std::string list = "Status\\GPIO\\" + kind + " " + location + "\\";
            for (const char* column : {"On/Off", "Time", "Status"}) all.emplace_back(list + column, Longs);
            for (const char* column : {"Function", "Parameter", "Polarity", "Edge", "Pin"}) all.emplace_back(list + column, Texts);
            all.emplace_back(list + "CurrentSelection", Long);
        }
        const std::string controls = "Status\\GPIO\\" + kind + " Controls\\";
        for (const char* field : {"On/Off", "Function", "Parameter", "Polarity", "Time", "Edge", "Pin"}) {
            all.emplace_back(controls + field, Long);
        }
        for (const char* field : {"FunctionString", "ParameterString", "PolarityString", "EdgeString", "PinString"}) {
            all.emplace_back(controls + field, Text);
        }
    }
    // Channels 1 to 8 with five attributes each give 40 paths.
    for (int n = 1; n <= 8; ++n) {
        const std::string channel = "Status\\Mixer\\Channel " + std::to_string(n) + "\\";
        all.emplace_back(channel + "Mute", Long);
        all.emplace_back(channel + "Fader", Double);
        all.emplace_back(channel + "Long Label", Text);
        all.emplace_back(channel + "Short Label", Text);
        all.emplace_back(channel + "Label Colour", Text);
    }
    for (const auto& [searchString, type] : all) {
        qiro::SearchImpl search(searchString);
        model::findPluginAttributes(*root, &search);
        // ASSERT stops at the first path that is missing or matches more than once, with the path
        // in the message.
        ASSERT_EQ(search.getResults().size(), 1u) << searchString;
        EXPECT_EQ(static_cast<qiro::Attribute*>(search.getResults()[0])->getValueType(), type) << searchString;
    }
    const auto* virtualKeys = root->items().find("Keyboard")->items().find("ExternalKeyboard")->attribute("VirtualKeyValues");
    // The virtual key table holds 256 entries.
    EXPECT_EQ(virtualKeys->getValueAsLongVector().size(), 256u);
    // AudioPlayer is checked directly as an item in the root's Items collection.
    EXPECT_TRUE(root->items().contains("AudioPlayer"));
}

} // namespace
