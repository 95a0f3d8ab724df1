// The keyboard plug-in over in-process services: layouts from a keyboard.xml in a temporary
// installation, one editor per desk, routing of scan codes, switching between active editors,
// the emulation bay, ActiveKeyboards and layout changes.

#include "AttributePathResolver.h"
#include "CountingRegistry.h"
#include "DeskModel.h"
#include "QiroKeyboardImpl.h"

#include "messagelogservice/MessageLogPlugin.h"
#include "qiro/Text.h"
#include "qiro_test/ServingPlugin.h"
#include "qiro_test/paths.h"
#include "virtualdesk/VirtualDesk.h"
#include "xmlservice/XmlPlugin.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using keyboard_test::attributeOf;

// codeA, codeB and codeEnter are the scan codes of the three keys in twoLayouts. codeLast and
// codeNext match its LastKeyboard and NextKeyboard entries.
constexpr unsigned deskCount = 4;
constexpr long codeA = 30, codeB = 48, codeEnter = 28, codeLast = 201, codeNext = 209;

// Two three-key layouts; in "German" the key of codeA types "q".
const char* const twoLayouts = R"(<?xml version="1.0" encoding="utf-8"?>
<Keyboards>
  <LastKeyboard><ScanCode>201</ScanCode></LastKeyboard>
  <NextKeyboard><ScanCode>209</ScanCode></NextKeyboard>
  <Keyboard><Name>German</Name><Keys>
    <Key><ScanCode>30</ScanCode><Values><Value>q</Value><Value>Q</Value><Value>Q</Value></Values></Key>
    <Key><ScanCode>48</ScanCode><Values><Value>b</Value><Value>B</Value><Value>B</Value></Values></Key>
    <Key><ScanCode>28</ScanCode><Values><Value>enter</Value><Value>enter</Value><Value>enter</Value></Values></Key>
  </Keys></Keyboard>
  <Keyboard><Name>English</Name><Keys>
    <Key><ScanCode>30</ScanCode><Values><Value>a</Value><Value>A</Value><Value>A</Value></Values></Key>
    <Key><ScanCode>48</ScanCode><Values><Value>b</Value><Value>B</Value><Value>B</Value></Values></Key>
    <Key><ScanCode>28</ScanCode><Values><Value>enter</Value><Value>enter</Value><Value>enter</Value></Values></Key>
  </Keys></Keyboard>
</Keyboards>
)";

// One layout of `keyCount` keys.
std::string layoutFile(std::size_t keyCount)
{
    // Scan codes run from 1 to keyCount, and every key has the same three values, so the layouts
    // differ only in size. For example, layoutFile(2) holds keys with scan codes 1 and 2.
    std::string text = "<Keyboards><Keyboard><Name>English</Name><Keys>";
    for (std::size_t i = 0; i < keyCount; ++i) {
        text += "<Key><ScanCode>" + std::to_string(i + 1) + "</ScanCode><Values><Value>a</Value><Value>A</Value>"
                "<Value>A</Value></Values></Key>";
    }
    return text + "</Keys></Keyboard></Keyboards>";
}

// Serves desks_'s item collection as the virtual desks, so each Controlbay item built in SetUp
// becomes one desk.
class FakeVirtualDesk final : public virtualdesk::VirtualDesk {
public:
    explicit FakeVirtualDesk(qiro::ItemCollection* desks) : desks_(desks) {}
    virtual ~FakeVirtualDesk() = default;
    qiro::ItemCollection* getDesks() override { return desks_; }

private:
    qiro::ItemCollection* desks_;
};

std::string labelPath(unsigned channel)
{
    // For example, labelPath(3) ends in "Channel 3\Attributes\Long Label". It is both the registry
    // key and the value bindDesk writes to a desk.
    return "\\Status\\Items\\Mixer\\Channels\\Channel " + std::to_string(channel) + "\\Attributes\\Long Label";
}

class KeyboardPlugin : public testing::Test {
protected:
    void SetUp() override
    {
        // Builds the status items the plug-in reads: the scan-code pair {code, state}, the layout
        // name starting as "English", an empty ActiveKeyboards and emulation turned off.
        model::ItemImpl& keyboardItem = status_.items().addItem("Keyboard");
        keyboardItem.items().addItem("ExternalKeyboardScanCode").addAttribute("Value", std::vector<long>{0, 0});
        keyboardItem.items().addItem("Layout").addAttribute("Value", std::wstring(L"English"));
        keyboardItem.items().addItem("ActiveKeyboards").addAttribute("Value", std::vector<long>());
        model::ItemImpl& displayMode = status_.items().addItem("Gui").items().addItem("DisplayMode");
        displayMode.addAttribute("EmulationEnabled", 0L);
        displayMode.addAttribute("EmulationBayIndex", 0L);
        auto& channels = status_.items().addItem("Mixer").addCollection("Channels");
        // Channels are numbered 1 to deskCount, while desks are indexed from 0, so desk i is named
        // Controlbay i+1.
        for (unsigned i = 1; i <= deskCount; ++i) {
            model::ItemImpl& channel = channels.addItem("Channel " + std::to_string(i));
            keyboard_test::buildChannel(channel, L"Ch " + std::to_wstring(i), std::to_wstring(i));
            registry_.attributes[labelPath(i)] = &attributeOf(channel, "Long Label");
        }
        for (unsigned i = 0; i < deskCount; ++i) {
            keyboard_test::buildDesk(desks_.items().addItem("Controlbay " + std::to_string(i + 1)));
            keyboard_test::buildGuiItem(gui_.items().addItem("Controlbay " + std::to_string(i + 1)));
        }

        // No MessageLog is registered here; only the rejection test adds one for its own cases.
        registry_.base.settings[L"MainDirectory"] = installation_.path();
        registry_.base.plugins[L"Xml"] = &xml_;
        registry_.base.plugins[L"VirtualDesk"] = &virtualDeskPlugin_;
        registry_.base.plugins[L"GraphicalUI"] = &guiPlugin_;
        registry_.base.plugins[L"Status"] = &statusPlugin_;
        // Every test starts over the two-layout file, and a test can overwrite it before calling
        // start.
        writeKeyboardFile(twoLayouts);
    }

    // plugin_.stop() runs even when a test never started the plug-in or has already stopped it, as
    // in RecordsNameAndDependencies and StopLeavesNoSinkInTheModel.
    void TearDown() override { plugin_.stop(); }

    void writeKeyboardFile(const std::string& text) { installation_.write(L"system\\keyboard\\keyboard.xml", text); }

    // The cast holds because every item in desks_ was added as an ItemImpl in SetUp.
    model::ItemImpl& desk(unsigned index) { return static_cast<model::ItemImpl&>(*desks_.items().get(index)); }
    model::AttributeImpl& status(const std::string& item, const std::string& child, const std::string& name)
    {
        return attributeOf(*status_.child(item)->child(child), name);
    }
    std::wstring label(unsigned channel)
    {
        return registry_.attributes.at(labelPath(channel))->getValueAsString();
    }
    std::vector<long> activeKeyboards() { return status("Keyboard", "ActiveKeyboards", "Value").getValueAsLongVector(); }

    // Desk `index` edits the long label of channel `channel` (0: cleared); typing appends.
    void bindDesk(unsigned index, unsigned channel)
    {
        // Channel 0 writes an empty path, which deactivates the desk's editor;
        // ActivationOrderDecidesTheCurrentEditor relies on this.
        attributeOf(desk(index), "KeyboardInputLongLabel").setValue(channel == 0 ? std::wstring() : qiro::widen(labelPath(channel)));
        attributeOf(desk(index), "KeyboardLeftStringSelected").setValue(0L);
    }

    void key(long code, long state)
    {
        // Each write of the pair is one key event for the plug-in. tap sends state 1 and then 0,
        // and the Last and Next keys act only on state 1.
        status("Keyboard", "ExternalKeyboardScanCode", "Value").setValue(std::vector<long>{code, state});
    }
    void tap(long code)
    {
        key(code, 1);
        key(code, 0);
    }

    // keyboards() is indexed by desk, so editor(i) belongs to the desk named Controlbay i+1.
    keyboard::Keyboard* editor(unsigned index) { return plugin_.keyboards().at(index).get(); }

    qiro_test::TemporaryDirectory installation_;
    model::ItemImpl status_{"Status"};
    model::ItemImpl desks_{"VirtualDesk"};
    model::ItemImpl gui_{"GraphicalUI"};
    // virtualDesk_ points into desks_, so desks_ must be declared before it.
    FakeVirtualDesk virtualDesk_{&desks_.items()};
    xmlservice::XmlPlugin xml_;
    qiro_test::ServingPlugin<virtualdesk::VirtualDesk> virtualDeskPlugin_{L"VirtualDesk", &virtualDesk_};
    qiro_test::ServingPlugin<qiro::Item> guiPlugin_{L"GraphicalUI", &gui_};
    qiro_test::ServingPlugin<qiro::Item> statusPlugin_{L"Status", &status_};
    keyboard_test::CountingRegistry registry_;
    // plugin_ is declared last, so it is destroyed before the models and services it places sinks
    // in.
    keyboard::QiroKeyboardImpl plugin_;
};

TEST_F(KeyboardPlugin, RecordsNameAndDependencies)
{
    EXPECT_EQ(plugin_.getName(), L"Keyboard");
    const qiro::PluginInfo info = plugin_.getInfo();
    std::vector<std::pair<std::wstring, int>> dependencies;
    // Each dependency is recorded as a name and a kind, and none of them names models.
    for (const auto& entry : info.dependencies) {
        dependencies.emplace_back(entry.name, entry.kind);
        EXPECT_TRUE(entry.models.empty());
    }
    // The message log only comes first when there is one: its rejections reach it.
    const std::vector<std::pair<std::wstring, int>> expected = {{L"GraphicalUI", qiro::DependencyStrong},
                                                                {L"MessageLog", qiro::DependencyWeak},
                                                                {L"Status", qiro::DependencyStrong},
                                                                {L"VirtualDesk", qiro::DependencyStrong},
                                                                {L"Xml", qiro::DependencyStrong}};
    EXPECT_EQ(dependencies, expected);
    // The plug-in publishes no root item of its own.
    EXPECT_EQ(plugin_.getRootItem(), nullptr);
}

TEST_F(KeyboardPlugin, StartBuildsOneEditorPerDeskWithTheModelsLayout)
{
    ASSERT_TRUE(plugin_.start(&registry_));
    // The plug-in builds one editor for each desk item, and each one starts inactive.
    EXPECT_EQ(plugin_.keyboards().size(), deskCount);
    EXPECT_EQ(activeKeyboards(), std::vector<long>(deskCount, 0));
    for (unsigned i = 0; i < deskCount; ++i) {
        EXPECT_EQ(attributeOf(desk(i), "KeyboardLayout").getValueAsString(), L"English");
        EXPECT_EQ(attributeOf(desk(i), "KeyCollection0").getValueAsStringVector(),
                  (std::vector<std::wstring>{L"a", L"b", L"enter"}));
        // The pressed-button vector has one entry per key of the layout, three here.
        EXPECT_EQ(attributeOf(desk(i), "KeyboardCurrentlyPressedButtons").getValueAsLongVector(), std::vector<long>(3, 0));
    }
    EXPECT_EQ(plugin_.current(), nullptr);
    // With no current editor, a key is dropped: the label keeps its initial value.
    tap(codeA); // no active editor: nothing
    EXPECT_EQ(label(1), L"Ch 1");

    bindDesk(0, 1);
    EXPECT_EQ(plugin_.current(), editor(0));
    EXPECT_EQ(activeKeyboards(), (std::vector<long>{1, 0, 0, 0}));
    tap(codeA);
    tap(codeB);
    // Binding leaves nothing selected, so the English level-one values "a" and "b" are appended to
    // "Ch 1".
    EXPECT_EQ(label(1), L"Ch 1ab");
}

TEST_F(KeyboardPlugin, LastAndNextKeysSwitchBetweenActiveEditors)
{
    ASSERT_TRUE(plugin_.start(&registry_));
    bindDesk(2, 3);
    bindDesk(0, 1);
    // Desk 2 was bound first and stays current after desk 0 is bound.
    ASSERT_EQ(plugin_.current(), editor(2));
    struct Step {
        long code;
        long state;
        unsigned current;
    };
    // Starting from editor 2, pressing codeLast moves to editor 0, and pressing it again stays
    // there. Pressing codeNext moves back to 2 and then stops there as well. Releases (state 0)
    // change nothing.
    const Step steps[] = {{codeLast, 1, 0}, {codeLast, 1, 0}, {codeNext, 0, 0}, {codeNext, 1, 2}, {codeNext, 1, 2},
                          {codeLast, 0, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.code << " state " << step.state);
        key(step.code, step.state);
        EXPECT_EQ(plugin_.current(), editor(step.current));
    }
    tap(codeA);
    // Typing reaches the current editor 2, which is channel 3, while channel 1 stays untouched.
    EXPECT_EQ(label(3), L"Ch 3a");
    EXPECT_EQ(label(1), L"Ch 1");
}

TEST_F(KeyboardPlugin, EmulationRoutesToTheBayOnlyWhenItsEditorIsActive)
{
    ASSERT_TRUE(plugin_.start(&registry_));
    bindDesk(0, 1);
    // Emulation points at bay 1, whose editor is inactive. The key is dropped even though desk 0's
    // editor is active.
    status("Gui", "DisplayMode", "EmulationEnabled").setValue(1L);
    status("Gui", "DisplayMode", "EmulationBayIndex").setValue(1L);
    tap(codeA);
    EXPECT_EQ(label(1), L"Ch 1");
    EXPECT_EQ(label(2), L"Ch 2");

    // Once bay 1's desk is bound, keys go to it alone, not to desk 0.
    bindDesk(1, 2);
    tap(codeA);
    EXPECT_EQ(label(2), L"Ch 2a");
    EXPECT_EQ(label(1), L"Ch 1");

    // Bay indices outside 0 to 3 are dropped, which the unchanged "Ch 2a" below confirms.
    for (long outside : {-1L, 4L, 100L}) {
        status("Gui", "DisplayMode", "EmulationBayIndex").setValue(outside);
        tap(codeA);
    }
    status("Gui", "DisplayMode", "EmulationEnabled").setValue(0L);
    // With emulation off, the key goes back to the current editor. That is desk 0, the first one
    // bound, so channel 1 gets "b".
    tap(codeB);
    EXPECT_EQ(label(2), L"Ch 2a");
    EXPECT_EQ(label(1), L"Ch 1b");

    // Too short a scan-code vector is no key.
    status("Keyboard", "ExternalKeyboardScanCode", "Value").setValue(std::vector<long>{codeA});
    EXPECT_EQ(label(1), L"Ch 1b");
}

TEST_F(KeyboardPlugin, ActivationOrderDecidesTheCurrentEditor)
{
    ASSERT_TRUE(plugin_.start(&registry_));
    bindDesk(3, 4);
    bindDesk(1, 2);
    // The editor activated first is current, even though desk 1 has the lower index.
    // ActiveKeyboards is ordered by desk.
    EXPECT_EQ(plugin_.current(), editor(3));
    EXPECT_EQ(activeKeyboards(), (std::vector<long>{0, 1, 0, 1}));
    bindDesk(3, 0);
    // Unbinding the current editor passes the role to the remaining active editor.
    EXPECT_EQ(plugin_.current(), editor(1));
    EXPECT_EQ(activeKeyboards(), (std::vector<long>{0, 1, 0, 0}));
}

TEST_F(KeyboardPlugin, AnEditorBoundAgainIsListedOnce)
{
    ASSERT_TRUE(plugin_.start(&registry_));
    bindDesk(0, 1);
    // Rebinding desk 0 switches it to channel 2 without adding a second entry. The unbind below
    // would leave a current editor if a second entry had been added.
    bindDesk(0, 2);
    EXPECT_EQ(plugin_.current(), editor(0));
    tap(codeA);
    EXPECT_EQ(label(2), L"Ch 2a");
    bindDesk(0, 0);
    EXPECT_EQ(plugin_.current(), nullptr);
    EXPECT_EQ(activeKeyboards(), std::vector<long>(deskCount, 0));
}

TEST_F(KeyboardPlugin, LayoutChangesReachEveryDesk)
{
    ASSERT_TRUE(plugin_.start(&registry_));
    bindDesk(0, 1);
    // A layout change reaches every desk, bound or not.
    status("Keyboard", "Layout", "Value").setValue(std::wstring(L"German"));
    for (unsigned i = 0; i < deskCount; ++i) {
        EXPECT_EQ(attributeOf(desk(i), "KeyboardLayout").getValueAsString(), L"German");
        EXPECT_EQ(attributeOf(desk(i), "KeyCollection0").getValueAsStringVector().front(), L"q");
    }
    tap(codeA);
    // "q" is the German value of codeA's key.
    EXPECT_EQ(label(1), L"Ch 1q");
    status("Keyboard", "Layout", "Value").setValue(std::wstring(L"Klingon")); // not loaded: no change
    tap(codeA);
    // A second "q" shows that German stayed in force after the unknown name.
    EXPECT_EQ(label(1), L"Ch 1qq");
}

TEST_F(KeyboardPlugin, StopLeavesNoSinkInTheModel)
{
    ASSERT_TRUE(plugin_.start(&registry_));
    bindDesk(0, 1);
    // Stopping must remove every sink: on the scan code, on the layout, on the desk binding and on
    // the resolved label. It must also empty the path resolver's cache.
    plugin_.stop();
    EXPECT_EQ(status("Keyboard", "ExternalKeyboardScanCode", "Value").sinkCount(), 0u);
    EXPECT_EQ(status("Keyboard", "Layout", "Value").sinkCount(), 0u);
    EXPECT_EQ(attributeOf(desk(0), "KeyboardInputLongLabel").sinkCount(), 0u);
    EXPECT_EQ(static_cast<model::AttributeImpl*>(registry_.attributes.at(labelPath(1)))->sinkCount(), 0u);
    EXPECT_EQ(keyboard::attributePathResolver().cachedCount(), 0u);
    tap(codeA);
    // After stop, key events no longer reach the label.
    EXPECT_EQ(label(1), L"Ch 1");
}

// A keyboard.xml whose layouts have more keys than a desk of the model has key indicators (60,
// KeyboardInd_1 to KeyboardInd_60) is refused: no editor, and one message log entry naming the
// file, the key count asked for and the desk item that has fewer.
TEST_F(KeyboardPlugin, MoreKeysThanTheDesksHaveAreRejectedInTheMessageLog)
{
    // deskKeys + 1 is the smallest count refused, and 500 is far beyond it.
    for (const std::size_t keyCount : {std::size_t{keyboard_test::deskKeys + 1}, std::size_t{500}}) {
        SCOPED_TRACE(keyCount);
        // Each case uses a fresh log and a fresh plug-in. The log is unregistered at the end so
        // that the next case starts without an earlier entry.
        messagelogservice::MessageLogService log;
        qiro_test::ServingPlugin<messagelog::MessageLog> logPlugin{L"MessageLog", &log};
        registry_.base.plugins[L"MessageLog"] = &logPlugin;
        writeKeyboardFile(layoutFile(keyCount));

        keyboard::QiroKeyboardImpl plugin;
        // A refused start leaves no editor and no sink behind.
        EXPECT_FALSE(plugin.start(&registry_));
        EXPECT_TRUE(plugin.keyboards().empty());
        EXPECT_EQ(status("Keyboard", "ExternalKeyboardScanCode", "Value").sinkCount(), 0u);
        EXPECT_EQ(attributeOf(desk(0), "KeyboardInputLongLabel").sinkCount(), 0u);

        const std::vector<messagelogservice::LogEntry> entries = log.entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].level, 16);
        EXPECT_EQ(entries[0].source, L"Keyboard");
        const std::wstring& text = entries[0].text;
        // The message quotes the full path of the file that was read.
        EXPECT_NE(text.find(L"\"" + installation_.file(L"system\\keyboard\\keyboard.xml") + L"\""), std::wstring::npos)
            << qiro::narrow(text);
        EXPECT_NE(text.find(L" asks for " + std::to_wstring(keyCount) + L" keys"), std::wstring::npos) << qiro::narrow(text);
        EXPECT_NE(text.find(L"'Controlbay 1' has 60 (KeyboardInd_1 to KeyboardInd_60)"), std::wstring::npos)
            << qiro::narrow(text);
        plugin.stop();
        registry_.base.plugins.erase(L"MessageLog");
    }
}

TEST_F(KeyboardPlugin, BrokenFilesOrMissingServicesFailTheStartCleanly)
{
    struct Case {
        const char* what;
        std::string file; // empty: no file
        const wchar_t* missingService;
    };
    const Case cases[] = {
        {"no file", "", nullptr},
        {"not XML", "<Keyboards><Keyboard>", nullptr},
        {"another root", "<Layouts/>", nullptr},
        {"no layout", "<Keyboards><LastKeyboard><ScanCode>1</ScanCode></LastKeyboard></Keyboards>", nullptr},
        {"layout without keys", "<Keyboards><Keyboard><Name>E</Name><Keys/></Keyboard></Keyboards>", nullptr},
        {"no Status", twoLayouts, L"Status"},
        {"no VirtualDesk", twoLayouts, L"VirtualDesk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case uses its own installation, and "no file" writes nothing to it.
        qiro_test::TemporaryDirectory installation;
        if (!c.file.empty()) installation.write(L"system\\keyboard\\keyboard.xml", c.file);
        registry_.base.settings[L"MainDirectory"] = installation.path();
        // Both services are re-registered each time because the case before may have erased one.
        registry_.base.plugins[L"Status"] = &statusPlugin_;
        registry_.base.plugins[L"VirtualDesk"] = &virtualDeskPlugin_;
        if (c.missingService != nullptr) registry_.base.plugins.erase(c.missingService);

        keyboard::QiroKeyboardImpl plugin;
        EXPECT_FALSE(plugin.start(&registry_));
        EXPECT_TRUE(plugin.keyboards().empty());
        // Every failed start, whatever the cause, leaves no sink on the scan code or on the desk
        // binding.
        EXPECT_EQ(status("Keyboard", "ExternalKeyboardScanCode", "Value").sinkCount(), 0u);
        EXPECT_EQ(attributeOf(desk(0), "KeyboardInputLongLabel").sinkCount(), 0u);
        plugin.stop();
    }
}

} // namespace
