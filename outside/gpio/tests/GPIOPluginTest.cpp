// The "GPIO" stand-in: cards and virtual GPIOs with their ports, replay to a late sink, removal
// reported while still readable, the test hooks, and the DLL with its demo cards.

#include "gpio_standin/GPIOPlugin.h"

#include "model_test/LoadedPlugin.h"

#include "qiro_test/FakePlugins.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Records "added <name> (<port count>)" and "removed <name> (<port count>)".
template <class Element>
class RecordingSink final : public qiro::DynamicCollectionEventSink<Element> {
public:
    void itemAdded(Element* element) override { record("added", element); }
    void itemRemoved(Element* element) override { record("removed", element); }
    void itemChanged(Element* element) override { record("changed", element); }
    std::vector<std::string> events;

private:
    // The port count is read when the event arrives, so a removal still shows the card's ports.
    void record(const char* what, Element* element)
    {
        events.push_back(std::string(what) + " " + element->getName() + " (" +
                         std::to_string(element->getItems()->getCount()) + ")");
    }
};

class ContactSink final : public qiro::AttributeEventSink {
public:
    void attributeChanged(qiro::Attribute* attribute, qiro::Attribute*) override
    {
        // Keeps the new value of each change, in order.
        values.push_back(attribute->getValueAsLong());
    }
    std::vector<long> values;
};

class GPIOStandIn : public testing::Test {
protected:
    // The plug-in is built with its demo cards, so every test starts with both.
    void SetUp() override { ASSERT_TRUE(plugin.start(&registry)); }

    qiro_test::FakePlugins registry;
    gpio::GPIOPlugin plugin;
};

TEST_F(GPIOStandIn, ALateSinkHearsOfTheCardsThatExistThenOfChanges)
{
    RecordingSink<gpio::GPIOCard> sink;
    // The collection replays the cards already present to the new sink, in the order they were
    // added.
    plugin.getCards()->addEventSink(&sink);
    EXPECT_EQ(sink.events, (std::vector<std::string>{"added Local GPIO:LOC:1 (16)", "added Stagebox 1:SB:1 (8)"}));

    // Adding "Stagebox 2" reports its one port, and removing "Stagebox 1" reports its 8. The
    // second removal finds nothing and reports nothing, and re-adding "Stagebox 2" reports the old
    // card removed before the new one with 2 ports.
    plugin.addCard("Stagebox 2:SB:2", {{"SB2 GPI 1", true}});
    EXPECT_TRUE(plugin.removeCard("Stagebox 1:SB:1"));
    EXPECT_FALSE(plugin.removeCard("Stagebox 1:SB:1"));
    plugin.addCard("Stagebox 2:SB:2", {{"SB2 GPI 1", true}, {"SB2 GPO 1", false}});
    RecordingSink<gpio::GPIOCard> stranger;
    // Removing a sink that was never added must not disturb the one that was.
    plugin.getCards()->removeEventSink(&stranger);
    plugin.getCards()->removeEventSink(&sink);
    plugin.addCard("Stagebox 3:SB:3", {});
    EXPECT_EQ(sink.events, (std::vector<std::string>{"added Local GPIO:LOC:1 (16)", "added Stagebox 1:SB:1 (8)",
                                                     "added Stagebox 2:SB:2 (1)", "removed Stagebox 1:SB:1 (8)",
                                                     "removed Stagebox 2:SB:2 (1)", "added Stagebox 2:SB:2 (2)"}));
    // After its sink is gone, "Stagebox 3" is still added: Local, Stagebox 2 and Stagebox 3 make
    // 3.
    EXPECT_EQ(plugin.getCards()->getCount(), 3u);
}

TEST_F(GPIOStandIn, PortsCarryDirectionContactAndTheirSettings)
{
    qiro::DynamicCollection<gpio::GPIOCard>& cards = *plugin.getCards();
    ASSERT_EQ(cards.getCount(), 2u);
    // The order follows addition, so the local card comes first.
    EXPECT_NE(cards.get(0u)->getName().find(":LOC:"), std::string::npos);
    EXPECT_EQ(cards.get(1u)->getName().find(":LOC:"), std::string::npos);

    std::vector<std::string> names;
    for (unsigned c = 0; c < cards.getCount(); ++c) {
        qiro::ItemCollection& ports = *cards.get(c)->getItems();
        for (unsigned p = 0; p < ports.getCount(); ++p) {
            qiro::Item& port = *ports.get(p);
            names.push_back(port.getName());
            const std::wstring direction = port.getAttributes()->get("Direction")->getValueAsString();
            // A name containing "GPI" marks an input and any other name an output.
            EXPECT_EQ(direction, port.getName().find("GPI") != std::string::npos ? L"Input" : L"Output");
            EXPECT_EQ(port.getAttributes()->get("Contact")->getValueType(), qiro::ValueTypeLong);
            for (const char* setting : {"On/Off", "Function", "Parameter", "Polarity", "Time", "Edge"}) {
                qiro::Item* child = port.getItems()->get(setting);
                ASSERT_NE(child, nullptr) << setting;
                ASSERT_NE(child->getAttributes()->get("AudioValue"), nullptr) << setting;
                EXPECT_EQ(child->getAttributes()->get("AudioValue")->getValueType(), qiro::ValueTypeLong) << setting;
            }
        }
    }
    // Sorting puts equal names side by side, so adjacent_find finds any repeat across both cards;
    // the "SB1 " prefix keeps the stagebox ports apart.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "port names repeat";
}

TEST_F(GPIOStandIn, VirtualGpiosAreCreatedByTypeAndReported)
{
    RecordingSink<gpio::GPIOVirtual> sink;
    plugin.getVirtuals()->addEventSink(&sink);
    gpio::GPIOVirtual* first = plugin.createVirtual("Macro");
    gpio::GPIOVirtual* second = plugin.createVirtual("Macro");
    ASSERT_NE(first, nullptr);
    // Numbers count the virtuals created by this plug-in, starting at 1.
    EXPECT_EQ(first->getName(), "Macro 1");
    EXPECT_EQ(second->getName(), "Macro 2");
    EXPECT_EQ(first->getItems()->get("Macro 1 GPI")->getAttributes()->get("Direction")->getValueAsString(), L"Input");
    EXPECT_EQ(first->getItems()->get("Macro 1 GPO")->getAttributes()->get("Direction")->getValueAsString(), L"Output");
    EXPECT_EQ(plugin.getVirtuals()->get("Macro 2"), second);

    RecordingSink<gpio::GPIOVirtual> late;
    plugin.getVirtuals()->addEventSink(&late);
    // The late sink hears of both existing virtuals at once, with their 2 ports each.
    EXPECT_EQ(late.events, (std::vector<std::string>{"added Macro 1 (2)", "added Macro 2 (2)"}));

    plugin.stop();
    EXPECT_EQ(sink.events, (std::vector<std::string>{"added Macro 1 (2)", "added Macro 2 (2)", "removed Macro 2 (2)",
                                                     "removed Macro 1 (2)"}));
    EXPECT_EQ(plugin.getCards()->getCount(), 0u);
    EXPECT_EQ(plugin.getVirtuals()->getCount(), 0u);
}

TEST_F(GPIOStandIn, SetContactWritesThePortsContact)
{
    // Creates "Macro 1" so the virtual's port can be found below.
    plugin.createVirtual("Macro");
    qiro::Attribute* contact = plugin.getCards()->get("Local GPIO:LOC:1")->getItems()->get("GPI 3")->getAttributes()->get("Contact");
    ContactSink sink;
    contact->addEventSink(&sink);
    EXPECT_TRUE(plugin.setContact("Local GPIO:LOC:1", "GPI 3", 1));
    EXPECT_TRUE(plugin.setContact("Local GPIO:LOC:1", "GPI 3", 0));
    EXPECT_TRUE(plugin.setContact("Macro 1", "Macro 1 GPI", 1));
    EXPECT_FALSE(plugin.setContact("Local GPIO:LOC:1", "GPI 99", 1));
    EXPECT_FALSE(plugin.setContact("Nowhere", "GPI 3", 1));
    // Only GPI 3's two changes reach this sink: the virtual's contact is another attribute, and
    // the failed calls write nothing.
    EXPECT_EQ(sink.values, (std::vector<long>{1, 0}));
    contact->removeEventSink(&sink);
}

TEST(GPIOLibrary, TheDllStartsWithTheDemoCards)
{
    model_test::LoadedPlugin plugin(L"QiroGPIO.dll");
    ASSERT_NE(plugin.get(), nullptr);
    EXPECT_EQ(plugin.get()->getName(), L"GPIO");
    qiro_test::FakePlugins registry;
    ASSERT_TRUE(plugin.get()->start(&registry));
    gpio::GPIO* service = plugin.service<gpio::GPIO>();
    ASSERT_NE(service, nullptr);
    RecordingSink<gpio::GPIOCard> sink;
    service->getCards()->addEventSink(&sink);
    // The demo cards are replayed to the sink here as well.
    EXPECT_EQ(sink.events, (std::vector<std::string>{"added Local GPIO:LOC:1 (16)", "added Stagebox 1:SB:1 (8)"}));
    service->getCards()->removeEventSink(&sink);
    // Creating a virtual also works through the service interface.
    EXPECT_NE(service->createVirtual("Macro"), nullptr);
    plugin.get()->stop();
}

} // namespace
