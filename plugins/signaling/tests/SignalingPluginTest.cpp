// The plug-in's work over the GPIO stand-in: binding cards and virtual GPIOs by location and
// direction, following cards as they come and go, a start without a service, and a stop after
// a failed or a successful start that leaves no sink anywhere.

#include "SignalingImpl.h"
#include "SignalingPorts.h"
#include "SignalingWorld.h"

#include "gpio_standin/GPIOPlugin.h"
#include "qiro/Exception.h"
#include "qiro/Text.h"
#include "xmlservice/XmlPlugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace signaling_test;

// Every sink on every attribute below the item.
std::size_t sinksBelow(const model::ItemContent& item)
{
    // Adds the sinks on the item's own attributes, then recurses into every item of every
    // collection, depth first.
    std::size_t total = 0;
    for (unsigned i = 0; i < item.attributes().getCount(); ++i) total += item.attributes().at(i)->sinkCount();
    for (unsigned c = 0; c < item.collectionCount(); ++c) {
        const model::ItemCollectionImpl* collection = item.collectionAt(c);
        for (unsigned i = 0; i < collection->getCount(); ++i) total += sinksBelow(*collection->at(i));
    }
    return total;
}

// Sums sinksBelow over a GPIO service collection, reading each element through its model item
// content.
template <class Element>
std::size_t sinksOfElements(qiro::DynamicCollection<Element>& collection)
{
    std::size_t total = 0;
    for (unsigned i = 0; i < collection.getCount(); ++i) {
        total += sinksBelow(*dynamic_cast<const model::ItemContent*>(collection.get(i)));
    }
    return total;
}

// SetUp registers every service the plug-in looks up and starts the GPIO service, so a test can
// add cards before or after signaling_.init.
class SignalingPlugin : public testing::Test {
protected:
    void SetUp() override
    {
        // A single Virtual element, so every list in these tests also holds "Virtual 1 GPI" and
        // "Virtual 1 GPO" under Local I/O.
        world_.installation.write(L"system\\gpio\\GPIOVirtuals.xml",
                                  "<Virtuals><Virtual><Type>Virtual</Type></Virtual></Virtuals>");
        world_.registry.plugins[L"Xml"] = &xmlPlugin_;
        world_.registry.plugins[L"VirtualDesk"] = &deskPlugin_;
        world_.registry.plugins[L"Tables"] = &tablesPlugin_;
        world_.registry.plugins[L"Events"] = &eventsPlugin_;
        world_.registry.plugins[L"GPIO"] = &gpio_;
        ASSERT_TRUE(gpio_.start(&world_.registry));
    }

    void TearDown() override
    {
        // The plug-in is shut down before the GPIO service stops, the reverse of the order in
        // which they start.
        signaling_.shutdown();
        gpio_.stop();
    }

    // Reads the Pin column of a list such as "GPI Local I/O" under Status\GPIO.
    std::vector<std::wstring> pins(const std::string& list)
    {
        return world_.statusAttribute("GPIO\\" + list, "Pin").getValueAsStringVector();
    }

    // Sinks left on the status model, the desks, the cards' and virtual GPIOs' ports and the
    // GPIO service's collections.
    std::size_t sinksAnywhere()
    {
        // Cast to reach sinkCount, so sinks on the two collections themselves are counted along
        // with those on their elements.
        auto& cards = static_cast<gpio::ReplayingCollection<gpio::GPIOCard>&>(*gpio_.getCards());
        auto& virtuals = static_cast<gpio::ReplayingCollection<gpio::GPIOVirtual>&>(*gpio_.getVirtuals());
        return sinksBelow(world_.status) + sinksBelow(world_.desk.controlbay()) + sinksOfElements(*gpio_.getCards()) +
               sinksOfElements(*gpio_.getVirtuals()) + cards.sinkCount() + virtuals.sinkCount();
    }

    SignalingWorld world_;
    xmlservice::XmlPlugin xmlPlugin_;
    qiro_test::ServingPlugin<virtualdesk::VirtualDesk> deskPlugin_{L"VirtualDesk", &world_.desk};
    qiro_test::ServingPlugin<tables::Tables> tablesPlugin_{L"Tables", &world_.tables};
    qiro_test::ServingPlugin<events::Events> eventsPlugin_{L"Events", &world_.events};
    gpio::GPIOPlugin gpio_{false};
    signaling::SignalingImpl signaling_;
};

// A card counts as "Local I/O" when ":LOC:" appears anywhere in its name, case-sensitively; any
// other card is "Stagebox", even "LOC" without the colons. Only the exact text "Input" is an input
// direction.
TEST(SignalingBinding, LocationAndDirectionRules)
{
    struct LocationCase {
        const char* card;
        const char* location;
    };
    for (const LocationCase& c : {LocationCase{"Local GPIO:LOC:1", "Local I/O"}, LocationCase{":LOC:", "Local I/O"},
                                  LocationCase{"Front :LOC: panel", "Local I/O"}, LocationCase{"Stagebox 1:SB:1", "Stagebox"},
                                  LocationCase{"Local GPIO:loc:1", "Stagebox"}, LocationCase{"LOC", "Stagebox"}}) {
        EXPECT_EQ(signaling::cardLocation(c.card), c.location) << c.card;
    }
    EXPECT_TRUE(signaling::isInput(L"Input"));
    for (const wchar_t* direction : {L"input", L"INPUT", L"Output", L"", L"Input ", L"In"}) {
        EXPECT_FALSE(signaling::isInput(direction)) << qiro::narrow(direction);
    }
}

// Cards added after init are bound as well. The expected Pin columns come out sorted by port name,
// with the virtual GPIO's ports mixed in.
TEST_F(SignalingPlugin, BindsEveryPortAndFollowsTheCards)
{
    gpio_.addCard("Local GPIO:LOC:1", {{"GPI 1", true}, {"GPO 1", false}});
    ASSERT_TRUE(signaling_.init(&world_.registry));
    gpio_.addCard("Stagebox 1:SB:1", {{"SB GPI", true}, {"SB GPO", false}});
    gpio_.addCard("Panel:LOC:2", {{"Panel GPI", true}});

    EXPECT_EQ(pins("GPI Local I/O"), (std::vector<std::wstring>{L"GPI 1", L"Panel GPI", L"Virtual 1 GPI"}));
    EXPECT_EQ(pins("GPO Local I/O"), (std::vector<std::wstring>{L"GPO 1", L"Virtual 1 GPO"}));
    EXPECT_EQ(pins("GPI Stagebox"), (std::vector<std::wstring>{L"SB GPI"}));
    EXPECT_EQ(pins("GPO Stagebox"), (std::vector<std::wstring>{L"SB GPO"}));

    // Removing a card drops only its own ports. The Stagebox list stays as it was.
    gpio_.removeCard("Local GPIO:LOC:1");
    EXPECT_EQ(pins("GPI Local I/O"), (std::vector<std::wstring>{L"Panel GPI", L"Virtual 1 GPI"}));
    EXPECT_EQ(pins("GPO Local I/O"), (std::vector<std::wstring>{L"Virtual 1 GPO"}));
    EXPECT_EQ(pins("GPI Stagebox"), (std::vector<std::wstring>{L"SB GPI"}));
}

// Three card inputs and three virtual GPIOs make six Local I/O inputs. The recorders watch the
// columns from before init, so they also count the writes made while binding.
TEST_F(SignalingPlugin, EachListPublishesOnceWhenItsPortsAreBound)
{
    gpio_.addCard("Local GPIO:LOC:1", {{"GPI 1", true}, {"GPI 2", true}, {"GPI 3", true}});
    world_.installation.write(L"system\\gpio\\GPIOVirtuals.xml",
                              "<Virtuals><Virtual><Type>Virtual</Type></Virtual><Virtual><Type>Virtual</Type></Virtual>"
                              "<Virtual><Type>Virtual</Type></Virtual></Virtuals>");
    WriteRecorder localInputs({&world_.statusAttribute("GPIO\\GPI Local I/O", "Pin")});
    WriteRecorder stageboxInputs({&world_.statusAttribute("GPIO\\GPI Stagebox", "Pin"),
                                  &world_.statusAttribute("GPIO\\GPI Stagebox", "Function")});
    ASSERT_TRUE(signaling_.init(&world_.registry));
    // The empty columns of the new list, then once with all six ports.
    EXPECT_EQ(localInputs.writes.size(), 2u);
    EXPECT_EQ(pins("GPI Local I/O").size(), 6u);

    // A card arriving later: its ports are published together.
    stageboxInputs.writes.clear();
    // Two GPIs and one GPO arrive with the card, yet the Stagebox GPI Pin column is written once.
    gpio_.addCard("Stagebox 1:SB:1", {{"SB GPI 1", true}, {"SB GPI 2", true}, {"SB GPO 1", false}});
    EXPECT_EQ(stageboxInputs.count("Pin"), 1u);
    EXPECT_EQ(pins("GPI Stagebox"), (std::vector<std::wstring>{L"SB GPI 1", L"SB GPI 2"}));
    // A single change of a port still republishes its column at once.
    stageboxInputs.writes.clear();
    // Index 1 of the Function column is "SB GPI 2", because the columns follow the sorted pin
    // order. Only the Function column is rewritten.
    auto& card = dynamic_cast<model::ItemContent&>(*gpio_.getCards()->get("Stagebox 1:SB:1"));
    SignalingWorld::setting(*card.child("SB GPI 2"), "Function").setValue(static_cast<long>(GpiTalkback));
    EXPECT_EQ(stageboxInputs.writes, (std::vector<std::string>{"Function"}));
    EXPECT_EQ(world_.statusAttribute("GPIO\\GPI Stagebox", "Function").getValueAsStringVector().at(1), L"Talkback");
}

// The card bypasses the GPIO service. It is passed straight to the plug-in's card sink, and each
// port's Direction is overwritten after addPort. Only "Input" yields a GPI; every other text,
// including an empty one, lands in the GPO list.
TEST_F(SignalingPlugin, OnlyAnExactInputDirectionMakesAGpi)
{
    ASSERT_TRUE(signaling_.init(&world_.registry));
    model::BasicItem<gpio::GPIOCard> card("Rack :LOC: 4");
    const std::pair<const char*, const wchar_t*> ports[] = {
        {"Exact", L"Input"}, {"Lower", L"input"}, {"Empty", L""}, {"Word", L"Output"}, {"Padded", L"Input "}};
    for (const auto& [name, direction] : ports) {
        world_.addPort(card, name, true, PortSettings()).attribute("Direction")->setValue(std::wstring(direction));
    }
    // The plug-in is cast to its card-collection sink so that itemAdded and itemRemoved can be
    // called directly.
    auto& cards = static_cast<qiro::DynamicCollectionEventSink<gpio::GPIOCard>&>(signaling_);
    cards.itemAdded(&card);
    EXPECT_EQ(pins("GPI Local I/O"), (std::vector<std::wstring>{L"Exact", L"Virtual 1 GPI"}));
    EXPECT_EQ(pins("GPO Local I/O"),
              (std::vector<std::wstring>{L"Empty", L"Lower", L"Padded", L"Virtual 1 GPO", L"Word"}));
    cards.itemRemoved(&card);
    EXPECT_EQ(pins("GPI Local I/O"), (std::vector<std::wstring>{L"Virtual 1 GPI"}));
    EXPECT_EQ(pins("GPO Local I/O"), (std::vector<std::wstring>{L"Virtual 1 GPO"}));
}

// Parameter 2 selects row 2 of the GPIOChannel table, whose text is "3", so both ports work on
// Status\Mixer\Channel 3\Mute. The GPI's contact switches that mute, and the GPO then follows it.
TEST_F(SignalingPlugin, ContactsAndTargetsMeetThroughTheModel)
{
    gpio_.addCard("Local GPIO:LOC:1", {{"GPI 1", true}, {"GPO 1", false}});
    ASSERT_TRUE(signaling_.init(&world_.registry));
    auto& card = dynamic_cast<model::ItemContent&>(*gpio_.getCards()->get("Local GPIO:LOC:1"));
    SignalingWorld::setting(*card.child("GPI 1"), "Function").setValue(static_cast<long>(GpiChannelMute));
    SignalingWorld::setting(*card.child("GPI 1"), "Parameter").setValue(2L);
    SignalingWorld::setting(*card.child("GPO 1"), "Function").setValue(static_cast<long>(GpoChannelMute));
    SignalingWorld::setting(*card.child("GPO 1"), "Parameter").setValue(2L);

    ASSERT_TRUE(gpio_.setContact("Local GPIO:LOC:1", "GPI 1", 1));
    EXPECT_EQ(world_.mute(3).getValueAsLong(), 1);
    // The GPO follows the channel's mute, which the GPI has just switched on.
    EXPECT_EQ(SignalingWorld::contact(*card.child("GPO 1")).getValueAsLong(), 1);
    // The Status column is in pin order, GPO 1 then Virtual 1 GPO, so only the first entry carries
    // the contact of 1.
    EXPECT_EQ(world_.statusAttribute("GPIO\\GPO Local I/O", "Status").getValueAsLongVector(), (std::vector<long>{1, 0}));
    ASSERT_TRUE(gpio_.setContact("Local GPIO:LOC:1", "GPI 1", 0));
    EXPECT_EQ(world_.mute(3).getValueAsLong(), 0);
    EXPECT_EQ(SignalingWorld::contact(*card.child("GPO 1")).getValueAsLong(), 0);
}

// Each service is removed in turn: init must fail, build no list and leave no sink. The service is
// put back before the next round, and a null registry fails as well.
TEST_F(SignalingPlugin, AMissingServiceFailsTheStartAndSetsNothingUp)
{
    for (const wchar_t* name : {L"Xml", L"Status", L"VirtualDesk", L"Tables", L"Events", L"GPIO"}) {
        SCOPED_TRACE(qiro::narrow(name));
        qiro::Plugin* kept = world_.registry.plugins[name];
        world_.registry.plugins.erase(name);
        EXPECT_FALSE(signaling_.init(&world_.registry));
        EXPECT_EQ(signaling_.list(true, "Local I/O"), nullptr);
        EXPECT_EQ(sinksAnywhere(), 0u);
        signaling_.shutdown();
        world_.registry.plugins[name] = kept;
    }
    EXPECT_FALSE(signaling_.init(nullptr));
}

// Calling init a second time rebinds rather than adding duplicate ports. The Local I/O GPO list
// then holds two virtual GPOs. After shutdown no sink remains anywhere, no list is returned, and
// the lists stay empty even when another card arrives. A second shutdown is accepted.
TEST_F(SignalingPlugin, StopLeavesNoSinkAfterASuccessfulStart)
{
    gpio_.addCard("Local GPIO:LOC:1", {{"GPI 1", true}, {"GPO 1", false}});
    gpio_.addCard("Stagebox 1:SB:1", {{"SB GPO", false}});
    ASSERT_TRUE(signaling_.init(&world_.registry));
    // Starting again rebinds (the replayed virtual GPIO and a new one) instead of doubling.
    ASSERT_TRUE(signaling_.init(&world_.registry));
    EXPECT_EQ(pins("GPO Local I/O"), (std::vector<std::wstring>{L"GPO 1", L"Virtual 1 GPO", L"Virtual 2 GPO"}));
    auto& card = dynamic_cast<model::ItemContent&>(*gpio_.getCards()->get("Local GPIO:LOC:1"));
    SignalingWorld::setting(*card.child("GPO 1"), "Function").setValue(static_cast<long>(GpoTalkback));
    EXPECT_GT(sinksAnywhere(), 0u);
    signaling_.shutdown();
    EXPECT_EQ(sinksAnywhere(), 0u);
    EXPECT_EQ(signaling_.list(false, "Stagebox"), nullptr);
    // Cards that come and go after the stop reach nothing of the plug-in.
    gpio_.addCard("Late:LOC:3", {{"Late GPI", true}});
    EXPECT_TRUE(pins("GPI Local I/O").empty());
    signaling_.shutdown();
}

// The second Virtual element has no Type, so init throws NotFoundException, and the message gives
// the element's position and the virtuals file path. A Signaling.xml whose GPI element has no
// content also makes init throw. After each failure, shutdown must leave no sink.
TEST_F(SignalingPlugin, StopLeavesNoSinkAfterAFailedStart)
{
    gpio_.addCard("Local GPIO:LOC:1", {{"GPI 1", true}});
    world_.installation.write(L"system\\gpio\\GPIOVirtuals.xml",
                              "<Virtuals><Virtual><Type>Virtual</Type></Virtual><Virtual><Kind>x</Kind></Virtual></Virtuals>");
    try {
        signaling_.init(&world_.registry);
        ADD_FAILURE() << "no exception";
    } catch (const qiro::NotFoundException& e) {
        // The rejection names the file and the element.
        EXPECT_EQ(e.getMessage(), L"XML element \"Type\" not found in element \"Virtual\" (Virtual element 2 in \"" +
                                      signaling::virtualsFilePath(world_.installation.path()) + L"\")");
    }
    signaling_.shutdown();
    EXPECT_EQ(sinksAnywhere(), 0u);

    world_.installation.write(L"system\\signaling\\Signaling.xml", "<Signaling><GPI/></Signaling>");
    EXPECT_THROW(signaling_.init(&world_.registry), qiro::Exception);
    signaling_.shutdown();
    EXPECT_EQ(sinksAnywhere(), 0u);
}

// "<Virtuals/>" creates no virtual GPIO, so the Local I/O GPI list stays empty.
TEST_F(SignalingPlugin, AnEmptyVirtualsFileCreatesNone)
{
    world_.installation.write(L"system\\gpio\\GPIOVirtuals.xml", "<Virtuals/>");
    ASSERT_TRUE(signaling_.init(&world_.registry));
    EXPECT_EQ(gpio_.getVirtuals()->getCount(), 0u);
    EXPECT_TRUE(pins("GPI Local I/O").empty());
}

} // namespace
