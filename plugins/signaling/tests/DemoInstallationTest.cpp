// The signalling plug-in over the demo installation: QiroSignaling.dll as the host loads it, and
// the plug-in's work started in-process on the real stand-ins with the installation's Model.xml,
// tables, Signaling.xml and GPIOVirtuals.xml, so that a contact on a stand-in GPI writes its
// function's target and the target drives a GPO's contact; and the pulses' serials counting on
// across a reload of the library.

#include "SignalingImpl.h"
#include "SignalingWorld.h"
#include "TableLoader.h"
#include "TablesImpl.h"
#include "TimeoutSerial.h"

#include "gpio_standin/GPIOPlugin.h"
#include "messagelog/MessageLog.h"
#include "model_test/LoadedPlugin.h"
#include "qiro/SearchImpl.h"
#include "qiro_test/FakePlugins.h"
#include "status/StatusPlugin.h"
#include "virtualdesk_standin/VirtualDeskPlugin.h"
#include "xmlservice/XmlPlugin.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>

#include <string>
#include <vector>

namespace {

using namespace signaling_test;

// Loads the built library the way the host does and checks what it declares, without giving it the
// services it needs.
TEST(SignalingLibrary, NamesItsSixDependenciesAndFailsWithoutThem)
{
    model_test::LoadedPlugin library(L"QiroSignaling.dll");
    qiro::Plugin* plugin = library.get();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->getName(), L"Signaling");
    std::vector<std::wstring> names;
    // Every dependency must be strong and name no models.
    for (const qiro::DependencyEntry& entry : plugin->getInfo().dependencies) {
        names.push_back(entry.name);
        EXPECT_EQ(entry.kind, qiro::DependencyStrong);
        EXPECT_TRUE(entry.models.empty());
    }
    // The list must come in exactly this order, which is alphabetical by name.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Events", L"GPIO", L"Status", L"Tables", L"VirtualDesk", L"Xml"}));
    // The plug-in publishes no item tree of its own.
    EXPECT_EQ(plugin->getRootItem(), nullptr);
    EXPECT_EQ(plugin->getVersion().buildKind, 1);

    // A search that continues below the plug-in's name is rejected with InvalidSearchString. The
    // exception carries the first component that cannot match, here "Anything".
    qiro::SearchImpl search("Signaling\\Anything");
    try {
        plugin->findAttributes(&search);
        ADD_FAILURE() << "a search going on below the plug-in must throw";
    } catch (const qiro::InvalidSearchString& invalid) {
        EXPECT_EQ(invalid.component, "Anything");
    }

    // With a registry that offers none of the dependencies, start must return false rather than
    // throw. stop is still called afterwards and has to cope with a start that failed.
    qiro_test::FakePlugins empty;
    EXPECT_FALSE(plugin->start(&empty));
    plugin->stop();
}

// A message log that keeps only the text of each line, so table loading can report without
// producing output.
class SilentLog final : public messagelog::MessageLog {
public:
    virtual ~SilentLog() = default;
    // The level and source arguments are ignored.
    void log(const long&, const std::wstring&, const std::wstring& text) override { lines.push_back(text); }
    std::vector<std::wstring> lines;
};

// The stand-ins over the demo installation, ready for the plug-in's work to start.
class DemoServices : public testing::Test {
protected:
    // Registers each service under the name the plug-in asks for. It then starts the services that
    // have to be running and loads the demo tables before any test body runs.
    void SetUp() override
    {
        // MainDirectory is the program's own folder, where the demo installation's files are
        // looked up.
        registry_.settings[L"MainDirectory"] = qiro_test::programDirectory();
        registry_.plugins[L"Xml"] = &xml_;
        registry_.plugins[L"Status"] = &status_;
        registry_.plugins[L"VirtualDesk"] = &desk_;
        registry_.plugins[L"Tables"] = &tablesPlugin_;
        registry_.plugins[L"Events"] = &eventsPlugin_;
        registry_.plugins[L"GPIO"] = &gpio_;
        // The services start in the order status, desk, GPIO, and TearDown stops them in reverse.
        ASSERT_TRUE(status_.start(&registry_));
        ASSERT_TRUE(desk_.start(&registry_));
        ASSERT_TRUE(gpio_.start(&registry_));
        // The tables are loaded from the installation's tables folder into tables_, which
        // tablesPlugin_ then serves under the name Tables.
        ASSERT_TRUE(tables::loadTableFiles(*xml_.getService(), log_,
                                           tables::tablesFolder(qiro_test::programDirectory()), tables_));
    }

    void TearDown() override
    {
        gpio_.stop();
        desk_.stop();
        status_.stop();
    }

    // Runs a search through the registry and returns the first hit, or nullptr when the path
    // matches nothing.
    qiro::Attribute* attribute(const std::string& path)
    {
        qiro::SearchImpl search(path);
        registry_.findAttributes(&search);
        const std::vector<void*> results = search.getResults();
        return results.empty() ? nullptr : static_cast<qiro::Attribute*>(results.front());
    }

    // Walks the GPIO card tree: card, then port item, then the named child item, then its
    // AudioValue attribute. Every name must exist.
    qiro::Attribute& portSetting(const std::string& card, const std::string& port, const std::string& name)
    {
        qiro::Item* item = gpio_.getCards()->get(card)->getItems()->get(port);
        return *item->getItems()->get(name)->getAttributes()->get("AudioValue");
    }

    // The port's Contact attribute, which the tests read to see what the plug-in drove.
    qiro::Attribute& contact(const std::string& card, const std::string& port)
    {
        return *gpio_.getCards()->get(card)->getItems()->get(port)->getAttributes()->get("Contact");
    }

    SearchingRegistry registry_;
    xmlservice::XmlPlugin xml_;
    status::StatusPlugin status_;
    virtualdesk::VirtualDeskPlugin desk_;
    gpio::GPIOPlugin gpio_;
    SilentLog log_;
    tables::TablesImpl tables_;
    // Wraps tables_ as a plug-in named Tables. tables_ is declared first because the wrapper takes
    // its address.
    qiro_test::ServingPlugin<tables::Tables> tablesPlugin_{L"Tables", &tables_};
    // events_ is built on clock_, and in these tests time moves only through runUntil, so timers
    // fire only when a test advances the clock.
    eventservice::ManualClock clock_;
    eventservice::EventService events_{clock_};
    qiro_test::ServingPlugin<events::Events> eventsPlugin_{L"Events", &events_};
};

// Adds the plug-in's work itself, started in-process with init on the running services and ended
// with shutdown before those services stop.
class DemoInstallation : public DemoServices {
protected:
    void SetUp() override
    {
        DemoServices::SetUp();
        // init comes after the base SetUp, so the services and tables are already in place.
        ASSERT_TRUE(signaling_.init(&registry_));
    }

    void TearDown() override
    {
        // shutdown comes before the services stop, the reverse of SetUp.
        signaling_.shutdown();
        DemoServices::TearDown();
    }

    signaling::SignalingImpl signaling_;
};

// The parameters the timeout event is fired with.
class TimeoutRecorder final : public events::EventSink {
public:
    // Registers as a sink on construction and unregisters on destruction, so the recorder must not
    // outlive the event. Copying is deleted, so each recorder owns exactly one registration.
    explicit TimeoutRecorder(events::Event& event) : event_(event) { event_.addEventSink(this); }
    virtual ~TimeoutRecorder() { event_.removeEventSink(this); }
    TimeoutRecorder(const TimeoutRecorder&) = delete;
    TimeoutRecorder& operator=(const TimeoutRecorder&) = delete;
    void eventFired(void* parameter) override
    {
        // The event's parameter carries the pulse serial as a pointer-sized integer, which is
        // turned back into a number here.
        serials.push_back(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(parameter)));
    }
    std::vector<std::uint64_t> serials;

private:
    events::Event& event_;
};

TEST_F(DemoServices, TimeoutSerialsContinueAcrossAReloadWithoutTheEnvironment)
{
    // The variable is cleared first, so the test shows that the serials continue without it.
    const wchar_t* const formerVariable = L"QiroSignalingTimeoutSerial";
    SetEnvironmentVariableW(formerVariable, nullptr);
    // The recorder is created outside the loop so that it sees the timeout events of both loads.
    TimeoutRecorder recorder(*events_.getEvents()->createEvent("SignalingTimeoutEvent"));
    const std::string card = "Local GPIO:LOC:1";
    qiro::Attribute* mute = nullptr;
    eventservice::Milliseconds now = 0;
    // The library is loaded twice in one process, and the second load must continue the serial
    // count of the first.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        model_test::LoadedPlugin library(L"QiroSignaling.dll");
        ASSERT_NE(library.get(), nullptr);
        ASSERT_TRUE(library.get()->start(&registry_));
        // The port settings live in the GPIO service and the mute lives in Status, and both
        // outlive the library. They are therefore set only on the first load.
        if (load == 0) {
            portSetting(card, "GPO 1", "Function").setValue(1L); // Channel Mute
            portSetting(card, "GPO 1", "Parameter").setValue(2L); // channel 3
            portSetting(card, "GPO 1", "Edge").setValue(0L);
            // Time 100 is the pulse length, matched by the 100 ms advance below.
            portSetting(card, "GPO 1", "Time").setValue(100L);
            mute = attribute("Status\\Mixer\\Channel 3\\Mute");
            ASSERT_NE(mute, nullptr);
        }
        // The mute switched on starts a pulse; its end is delivered with the pulse's serial.
        mute->setValue(1L);
        EXPECT_EQ(contact(card, "GPO 1").getValueAsLong(), 1);
        now += 100;
        // Running 100 ms further ends the pulse, opens the contact and fires the timeout event
        // with this pulse's serial.
        eventservice::runUntil(events_, clock_, now);
        EXPECT_EQ(contact(card, "GPO 1").getValueAsLong(), 0);
        // The mute goes back to 0, so the next load starts from off and switching it on is again a
        // change.
        mute->setValue(0L);
        library.get()->stop();
    }
    // Exactly one timeout per load, with the second serial above the first, shows that unloading
    // the library did not reset the counter.
    ASSERT_EQ(recorder.serials.size(), 2u);
    EXPECT_GT(recorder.serials[0], 0u);
    EXPECT_GT(recorder.serials[1], recorder.serials[0]);
    // This program's own copy of the code counts on from the same process-wide value.
    EXPECT_GT(signaling::nextTimeoutSerial(), recorder.serials[1]);
    // Programs the host starts inherit its environment: the counter is not kept there.
    EXPECT_EQ(GetEnvironmentVariableW(formerVariable, nullptr, 0), 0u);
}

TEST_F(DemoInstallation, PublishesTheDemoCardsAndTheVirtualGpio)
{
    const qiro::Attribute* localInputs = attribute("Status\\GPIO\\GPI Local I/O\\Pin");
    ASSERT_NE(localInputs, nullptr);
    const std::vector<std::wstring>& pins = localInputs->getValueAsStringVector();
    // Nine pins in name order, from "GPI 1" to the virtual input "Virtual 1 GPI", so the virtual
    // GPIO is listed with the card's own pins.
    ASSERT_EQ(pins.size(), 9u);
    EXPECT_EQ(pins.front(), L"GPI 1");
    EXPECT_EQ(pins.back(), L"Virtual 1 GPI");
    EXPECT_EQ(attribute("Status\\GPIO\\GPO Stagebox\\Pin")->getValueAsStringVector().size(), 4u);
    // A port without settings shows function "None" and edge "Level".
    EXPECT_EQ(attribute("Status\\GPIO\\GPI Local I/O\\Function")->getValueAsStringVector().front(), L"None");
    EXPECT_EQ(attribute("Status\\GPIO\\GPI Local I/O\\Edge")->getValueAsStringVector().front(), L"Level");
}

TEST_F(DemoInstallation, ContactsSwitchTargetsAndTargetsDriveContacts)
{
    const std::string card = "Local GPIO:LOC:1";
    // GPI 1 and GPO 1 both point at channel 3's mute, so one contact switches the mute and the
    // mute in turn drives the output.
    portSetting(card, "GPI 1", "Function").setValue(1L); // Channel Mute
    portSetting(card, "GPI 1", "Parameter").setValue(2L); // channel 3
    portSetting(card, "GPO 1", "Function").setValue(1L); // Channel Mute
    portSetting(card, "GPO 1", "Parameter").setValue(2L);
    portSetting(card, "GPI 2", "Function").setValue(3L); // Talkback
    portSetting(card, "GPI 3", "Function").setValue(2L); // Channel Fader Cut
    portSetting(card, "GPI 3", "Parameter").setValue(0L);

    qiro::Attribute* mute = attribute("Status\\Mixer\\Channel 3\\Mute");
    ASSERT_NE(mute, nullptr);
    // Closing GPI 1 writes 1 to the mute, and that change drives GPO 1's contact to 1.
    ASSERT_TRUE(gpio_.setContact(card, "GPI 1", 1));
    EXPECT_EQ(mute->getValueAsLong(), 1);
    EXPECT_EQ(contact(card, "GPO 1").getValueAsLong(), 1);
    // Opening it writes the off value, and the output follows.
    ASSERT_TRUE(gpio_.setContact(card, "GPI 1", 0));
    EXPECT_EQ(mute->getValueAsLong(), 0);
    EXPECT_EQ(contact(card, "GPO 1").getValueAsLong(), 0);

    ASSERT_TRUE(gpio_.setContact(card, "GPI 2", 1));
    EXPECT_EQ(attribute("Status\\Talkback\\Active")->getValueAsLong(), 1);
    // Fader Cut is on while the contact is closed: the fader goes to -90.0, then back to 0.0 when
    // the contact opens.
    ASSERT_TRUE(gpio_.setContact(card, "GPI 3", 1));
    EXPECT_DOUBLE_EQ(attribute("Status\\Mixer\\Channel 1\\Fader")->getValueAsDouble(), -90.0);
    ASSERT_TRUE(gpio_.setContact(card, "GPI 3", 0));
    EXPECT_DOUBLE_EQ(attribute("Status\\Mixer\\Channel 1\\Fader")->getValueAsDouble(), 0.0);
    // Row 2 of the function column is GPI 3, shown by its function text.
    EXPECT_EQ(attribute("Status\\GPIO\\GPI Local I/O\\Function")->getValueAsStringVector().at(2), L"Channel Fader Cut");
}

} // namespace
