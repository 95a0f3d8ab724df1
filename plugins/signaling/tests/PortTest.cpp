// GPI and GPO ports bound to port items of the model: what a contact change executes, how a
// GPO follows its target and ends a pulse on the manual clock, how Function and Parameter
// changes move the target, and that a port leaves nothing bound behind.

#include "SignalingDefinition.h"
#include "SignalingPort.h"
#include "SignalingPortEventSink.h"
#include "SignalingWorld.h"
#include "TimeoutSerial.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

using namespace signaling_test;

// Records the column refreshes a port asks its list for.
class RecordingList final : public signaling::SignalingPortEventSink {
public:
    virtual ~RecordingList() = default;
    void onOffChanged() override { calls.push_back("onOff"); }
    void functionChanged() override { calls.push_back("function"); }
    void parameterChanged() override { calls.push_back("parameter"); }
    void polarityChanged() override { calls.push_back("polarity"); }
    void timeChanged() override { calls.push_back("time"); }
    void edgeChanged() override { calls.push_back("edge"); }
    void contactChanged() override { calls.push_back("contact"); }
    std::vector<std::string> calls;
};

class Ports : public testing::Test {
protected:
    model::ItemImpl& port(const std::string& name, bool input, const PortSettings& settings)
    {
        return world_.addPort(world_.cards, name, input, settings);
    }

    SignalingWorld world_;
    signaling::GPIDefinition gpiDefinition_{world_.registry, world_.xml, world_.tables};
    signaling::GPODefinition gpoDefinition_{world_.registry, world_.xml, world_.tables};
};

TEST_F(Ports, GpiExecutesByOnOffEdgePolarityAndContact)
{
    struct Case {
        long onOff, edge, polarity;
        long muteBefore;
        long contact;
        long muteAfter;
    };
    const Case cases[] = {
        // Edge 0: a contact of 1 toggles, 0 does nothing.
        {1, 0, 1, 0, 1, 1}, {1, 0, 1, 1, 1, 0}, {1, 0, 1, 1, 0, 1},
        // Edge 1: the reverse.
        {1, 1, 1, 0, 0, 1}, {1, 1, 1, 1, 0, 0}, {1, 1, 1, 0, 1, 0},
        // Edge 2 follows the level; polarity 0 inverts it.
        {1, 2, 1, 0, 1, 1}, {1, 2, 1, 1, 0, 0}, {1, 2, 0, 1, 1, 0}, {1, 2, 0, 0, 0, 1}, {1, 2, 3, 0, 1, 0},
        // A contact of 2 is not acted on.
        {1, 0, 1, 0, 2, 0}, {1, 1, 1, 0, 2, 0}, {1, 2, 1, 1, 2, 1},
        // On/Off other than 1 disables the port.
        {0, 0, 1, 0, 1, 0}, {2, 2, 1, 0, 1, 0},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "onOff " << c.onOff << " edge " << c.edge << " polarity " << c.polarity
                                        << " mute " << c.muteBefore << " contact " << c.contact);
        const PortSettings settings{.onOff = c.onOff,
                                    .function = GpiChannelMute,
                                    .parameter = 4,
                                    .polarity = c.polarity,
                                    .edge = c.edge,
                                    .contact = c.contact == 0 ? 1 : 0};
        model::ItemImpl& item = port("GPI " + std::to_string(++index), true, settings);
        signaling::GPI gpi(*world_.timeoutEvent, gpiDefinition_, item);
        world_.mute(5).setValue(c.muteBefore);
        SignalingWorld::contact(item).setValue(c.contact);
        EXPECT_EQ(world_.mute(5).getValueAsLong(), c.muteAfter);
    }
}

TEST_F(Ports, BoundPortActsWithoutAnEditFirst)
{
    model::ItemImpl& item = port("GPI", true, {.function = GpiTalkback});
    model::AttributeImpl& talkback = world_.statusAttribute("Talkback", "Active");
    signaling::GPI gpi(*world_.timeoutEvent, gpiDefinition_, item);
    EXPECT_EQ(gpi.target(), &talkback);
    // Binding writes nothing.
    EXPECT_EQ(SignalingWorld::setting(item, "Parameter").getValueAsLong(), 0);
    EXPECT_EQ(talkback.getValueAsLong(), 0);
    SignalingWorld::contact(item).setValue(1L);
    EXPECT_EQ(talkback.getValueAsLong(), 1);
}

TEST_F(Ports, FunctionEditResetsParameterAndResolvesAgain)
{
    model::ItemImpl& item = port("GPI", true, {.function = GpiChannelMute, .parameter = 5});
    RecordingList list;
    signaling::GPI gpi(*world_.timeoutEvent, gpiDefinition_, item);
    gpi.setList(&list);
    EXPECT_EQ(gpi.target(), &world_.mute(6));

    SignalingWorld::setting(item, "Function").setValue(static_cast<long>(GpiFaderOpen));
    EXPECT_EQ(SignalingWorld::setting(item, "Parameter").getValueAsLong(), 0);
    EXPECT_EQ(gpi.target(), &world_.statusAttribute("Mixer\\Channel 1", "Fader"));
    // The Parameter write is told first (it arrives inside the Function notification).
    EXPECT_EQ(list.calls, (std::vector<std::string>{"parameter", "function", "parameter"}));

    SignalingWorld::setting(item, "Parameter").setValue(2L);
    EXPECT_EQ(gpi.target(), &world_.statusAttribute("Mixer\\Channel 3", "Fader"));
    SignalingWorld::setting(item, "Function").setValue(static_cast<long>(GpiConsoleThing));
    EXPECT_EQ(gpi.target(), nullptr);
    // Without a target a contact switches nothing, least of all the former target.
    SignalingWorld::contact(item).setValue(1L);
    EXPECT_DOUBLE_EQ(world_.statusAttribute("Mixer\\Channel 3", "Fader").getValueAsDouble(), -90.0);
}

TEST_F(Ports, SettingChangesReachTheList)
{
    model::ItemImpl& item = port("GPI", true, PortSettings());
    RecordingList list;
    signaling::GPI gpi(*world_.timeoutEvent, gpiDefinition_, item);
    gpi.setList(&list);
    for (const char* name : {"On/Off", "Polarity", "Time", "Edge"}) SignalingWorld::setting(item, name).setValue(1L);
    SignalingWorld::contact(item).setValue(1L);
    EXPECT_EQ(list.calls, (std::vector<std::string>{"onOff", "polarity", "time", "edge", "contact"}));
}

TEST_F(Ports, ParameterEditIsClampedAndWrittenBack)
{
    model::ItemImpl& item = port("GPI", true, {.function = GpiChannelMute});
    signaling::GPI gpi(*world_.timeoutEvent, gpiDefinition_, item);
    model::AttributeImpl edited("Parameter", 60L);
    gpi.applyParameterEdit(edited);
    EXPECT_EQ(gpi.parameter(), 47);
    EXPECT_EQ(edited.getValueAsLong(), 47);
    edited.setValue(3L);
    gpi.applyParameterEdit(edited);
    EXPECT_EQ(gpi.parameter(), 3);
    EXPECT_EQ(gpi.target(), &world_.mute(4));
}

TEST_F(Ports, GpoContactFollowsStateAndIgnoresRepeats)
{
    model::ItemImpl& item = port("GPO", false, {.function = GpoChannelMute, .polarity = 1, .edge = 2});
    model::AttributeImpl& contact = SignalingWorld::contact(item);
    signaling::GPO gpo(*world_.timeoutEvent, gpoDefinition_, item);

    struct Step {
        long mute;
        long contactBefore; // written by the test before the step, to see whether the port writes
        long expected;
    };
    const Step steps[] = {
        {0, 5, 5}, // the first state false equals the initial last state: nothing
        {1, 5, 1}, // true: contact 1
        {1, 5, 5}, // the same state again writes nothing
        {0, 5, 0}, // false: contact 0
        {0, 7, 7},
        {1, 0, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "mute " << s.mute << " contact " << s.contactBefore);
        contact.setValue(s.contactBefore);
        world_.mute(1).setValue(s.mute);
        EXPECT_EQ(contact.getValueAsLong(), s.expected);
    }
    SignalingWorld::setting(item, "On/Off").setValue(0L);
    world_.mute(1).setValue(0L);
    EXPECT_EQ(contact.getValueAsLong(), 1);
}

TEST_F(Ports, GpoPulseEndsOnlyForItsOwnTimeout)
{
    model::ItemImpl& firstItem = port("GPO 1", false, {.function = GpoTalkback, .time = 500, .edge = 0});
    model::ItemImpl& secondItem = port("GPO 2", false, {.function = GpoTalkback, .time = 0, .edge = 0});
    signaling::GPO first(*world_.timeoutEvent, gpoDefinition_, firstItem);
    signaling::GPO second(*world_.timeoutEvent, gpoDefinition_, secondItem);
    model::AttributeImpl& talkback = world_.statusAttribute("Talkback", "Active");

    talkback.setValue(1L);
    EXPECT_EQ(SignalingWorld::contact(firstItem).getValueAsLong(), 1);
    EXPECT_EQ(SignalingWorld::contact(secondItem).getValueAsLong(), 1);
    world_.advanceTo(499);
    EXPECT_EQ(SignalingWorld::contact(firstItem).getValueAsLong(), 1);
    world_.advanceTo(500);
    // The first port's pulse ended; the second port heard the same event and kept its contact.
    EXPECT_EQ(SignalingWorld::contact(firstItem).getValueAsLong(), 0);
    EXPECT_EQ(SignalingWorld::contact(secondItem).getValueAsLong(), 1);

    // Another firing of the shared event, with or without another identity, changes nothing.
    world_.timeoutEvent->fire(nullptr);
    world_.timeoutEvent->fire(&second);
    world_.timeoutEvent->fire(static_cast<events::EventSink*>(&first));
    EXPECT_EQ(SignalingWorld::contact(firstItem).getValueAsLong(), 0);
    EXPECT_EQ(SignalingWorld::contact(secondItem).getValueAsLong(), 1);
}

TEST_F(Ports, PendingPulseNeverReachesAPortBoundLater)
{
    model::ItemImpl& item = port("GPO", false, {.function = GpoTalkback, .time = 100, .edge = 0});
    model::AttributeImpl& talkback = world_.statusAttribute("Talkback", "Active");
    {
        signaling::GPO gpo(*world_.timeoutEvent, gpoDefinition_, item);
        talkback.setValue(1L);
        EXPECT_EQ(SignalingWorld::contact(item).getValueAsLong(), 1);
    }
    // A new port on the same item (possibly at the same address) must not take the old pulse.
    talkback.setValue(0L);
    signaling::GPO again(*world_.timeoutEvent, gpoDefinition_, item);
    world_.advanceTo(100);
    EXPECT_EQ(SignalingWorld::contact(item).getValueAsLong(), 1);
}

TEST(TimeoutSerials, RiseAndLiveInTheProcessNotTheLibrary)
{
    const std::uint64_t first = signaling::nextTimeoutSerial();
    const std::uint64_t second = signaling::nextTimeoutSerial();
    EXPECT_GT(first, 0u);
    EXPECT_GT(second, first);
    // A library loaded again continues from the process's shared value.
    const std::wstring name = signaling::timeoutSerialCounterName(GetCurrentProcessId());
    HANDLE mapping = OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str());
    ASSERT_NE(mapping, nullptr);
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(std::uint64_t));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(*static_cast<const std::uint64_t*>(view), second);
    UnmapViewOfFile(view);
    CloseHandle(mapping);
}

TEST_F(Ports, PulseEndLeavesOtherContactsAndDisabledPorts)
{
    model::ItemImpl& item = port("GPO", false, {.function = GpoTalkback, .time = 50, .edge = 0});
    signaling::GPO gpo(*world_.timeoutEvent, gpoDefinition_, item);
    model::AttributeImpl& talkback = world_.statusAttribute("Talkback", "Active");
    talkback.setValue(1L);
    SignalingWorld::contact(item).setValue(2L);
    world_.advanceTo(50);
    EXPECT_EQ(SignalingWorld::contact(item).getValueAsLong(), 2);

    talkback.setValue(0L);
    talkback.setValue(1L);
    EXPECT_EQ(SignalingWorld::contact(item).getValueAsLong(), 1);
    SignalingWorld::setting(item, "On/Off").setValue(0L);
    world_.advanceTo(100);
    EXPECT_EQ(SignalingWorld::contact(item).getValueAsLong(), 1);
}

TEST_F(Ports, DestroyedPortsLeaveNoSink)
{
    model::ItemImpl& gpoItem = port("GPO", false, {.function = GpoChannelMute});
    model::ItemImpl& gpiItem = port("GPI", true, {.function = GpiChannelMute});
    std::vector<model::AttributeImpl*> watched{&world_.mute(1)};
    for (model::ItemImpl* item : {&gpoItem, &gpiItem}) {
        watched.push_back(&SignalingWorld::contact(*item));
        for (const char* name : {"On/Off", "Function", "Parameter", "Polarity", "Time", "Edge"}) {
            watched.push_back(&SignalingWorld::setting(*item, name));
        }
    }
    {
        signaling::GPO gpo(*world_.timeoutEvent, gpoDefinition_, gpoItem);
        signaling::GPI gpi(*world_.timeoutEvent, gpiDefinition_, gpiItem);
        EXPECT_EQ(world_.mute(1).sinkCount(), 1u);
        for (model::AttributeImpl* attribute : watched) EXPECT_GE(attribute->sinkCount(), 1u) << attribute->getName();
    }
    for (model::AttributeImpl* attribute : watched) EXPECT_EQ(attribute->sinkCount(), 0u) << attribute->getName();
    // The timeout event has no sinks left: firing it reaches nobody.
    world_.timeoutEvent->fire(nullptr);
}

} // namespace
