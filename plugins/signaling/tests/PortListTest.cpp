// The port lists of the GPIO screen: columns in name order, the selection kept in range and
// moved by the desk's buttons with auto-repeat on the manual clock, the edit area filled from
// the selected row and its edits applied to the selected port, only for the location on screen.

#include "SignalingDefinition.h"
#include "SignalingPort.h"
#include "SignalingPorts.h"
#include "SignalingWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace signaling_test;

// One GPI definition shared by two lists, for "Local I/O" and "Stagebox", over one world's status,
// desk, events and timeout event.
class PortLists : public testing::Test {
protected:
    // Creates a port item in the world's card tree and registers it with the given list. It
    // returns the item so the test can read its settings.
    model::ItemImpl& addPort(signaling::SignalingPorts& list, const std::string& name, const PortSettings& settings)
    {
        model::ItemImpl& item = world_.addPort(world_.cards, name, true, settings);
        list.addPort(name, &item);
        return item;
    }

    // A list's columns live under the Status path "GPIO\\GPI <location>".
    model::AttributeImpl& column(const std::string& location, const std::string& name)
    {
        return world_.statusAttribute("GPIO\\GPI " + location, name);
    }
    model::AttributeImpl& selection(const std::string& location) { return column(location, "CurrentSelection"); }
    // The edit area is shared by all GPI locations, under "GPIO\\GPI Controls".
    model::AttributeImpl& field(const std::string& name) { return world_.statusAttribute("GPIO\\GPI Controls", name); }

    // Advances the clock by one period of the auto-scroll event.
    void tick()
    {
        // Each 100 ms tick delivers one scroll step.
        now_ += 100;
        world_.advanceTo(now_);
    }

    SignalingWorld world_;
    // Declared after world_ and before the lists, which take it by reference.
    signaling::GPIDefinition definition_{world_.registry, world_.xml, world_.tables};
    signaling::GPIs local_{world_.status, world_.desk, world_.events, *world_.timeoutEvent, definition_, "Local I/O"};
    signaling::GPIs stagebox_{world_.status, world_.desk, world_.events, *world_.timeoutEvent, definition_, "Stagebox"};
    eventservice::Milliseconds now_ = 0;
};

TEST_F(PortLists, ColumnsListThePortsInNameOrder)
{
    // Fields left out keep PortSettings' defaults, which the columns show as on/off 1, polarity 1
    // ("Normal"), edge 2 ("Level"), time 0 and contact 0.
    addPort(local_, "B", {.function = GpiChannelMute, .parameter = 2, .time = 20, .contact = 1});
    addPort(local_, "A", {.onOff = 0, .function = GpiTalkback, .edge = 0});
    addPort(local_, "C", {.function = GpiFaderOpen, .polarity = 0, .time = 30});

    const std::string at = "Local I/O";
    // The ports were added as B, A, C, but every column comes out sorted by pin name: A, B, C.
    EXPECT_EQ(column(at, "Pin").getValueAsStringVector(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
    EXPECT_EQ(column(at, "On/Off").getValueAsLongVector(), (std::vector<long>{0, 1, 1}));
    EXPECT_EQ(column(at, "Function").getValueAsStringVector(),
              (std::vector<std::wstring>{L"Talkback", L"Channel Mute", L"Fader Open"}));
    // Talkback shows "-" instead of a number. Channel Mute's parameter 2 shows "3", and Fader
    // Open's default parameter shows "1".
    EXPECT_EQ(column(at, "Parameter").getValueAsStringVector(), (std::vector<std::wstring>{L"-", L"3", L"1"}));
    // A's polarity is blank because its edge is Rising (0); only the Level edge shows a polarity
    // text.
    EXPECT_EQ(column(at, "Polarity").getValueAsStringVector(), (std::vector<std::wstring>{L"", L"Normal", L"Inverted"}));
    EXPECT_EQ(column(at, "Time").getValueAsLongVector(), (std::vector<long>{0, 20, 30}));
    EXPECT_EQ(column(at, "Edge").getValueAsStringVector(), (std::vector<std::wstring>{L"Rising", L"Level", L"Level"}));
    EXPECT_EQ(column(at, "Status").getValueAsLongVector(), (std::vector<long>{0, 1, 0}));
    EXPECT_TRUE(column("Stagebox", "Pin").getValueAsStringVector().empty());

    // A port's own change republishes its column.
    SignalingWorld::contact(*world_.cards.child("C")).setValue(1L);
    EXPECT_EQ(column(at, "Status").getValueAsLongVector(), (std::vector<long>{0, 1, 1}));
    // Changing A's edge to Level also refreshes the Polarity column, where A now shows "Normal".
    SignalingWorld::setting(*world_.cards.child("A"), "Edge").setValue(2L);
    EXPECT_EQ(column(at, "Edge").getValueAsStringVector(), (std::vector<std::wstring>{L"Level", L"Level", L"Level"}));
    EXPECT_EQ(column(at, "Polarity").getValueAsStringVector(), (std::vector<std::wstring>{L"Normal", L"Normal", L"Inverted"}));
}

TEST_F(PortLists, RebuildPublishesEveryColumnThenShowsTheSelectedRow)
{
    addPort(local_, "A", {.function = GpiChannelMute, .parameter = 2});
    // Records every write to the columns and to the edit area's texts, in order.
    std::vector<model::AttributeImpl*> watched;
    for (const char* name : {"Pin", "Status", "On/Off", "Function", "Parameter", "Polarity", "Time", "Edge"}) {
        watched.push_back(&column("Local I/O", name));
    }
    for (const char* name : {"FunctionString", "ParameterString", "PolarityString", "EdgeString"}) {
        watched.push_back(&field(name));
    }
    WriteRecorder recorder(watched);
    // Adding B rebuilds the whole list.
    addPort(local_, "B", PortSettings());
    // The columns in the order of the single refreshes (the edge refresh shows the polarity
    // again), then the texts of the selected row in the same order.
    EXPECT_EQ(recorder.writes, (std::vector<std::string>{"Pin", "Status", "On/Off", "Function", "Parameter", "Polarity",
                                                          "Time", "Edge", "Polarity", "Status", "FunctionString",
                                                          "ParameterString", "PolarityString", "EdgeString",
                                                          "PolarityString"}));
    // The selection stays on row 0, which is A, so after the rebuild the edit area shows A's
    // parameter 2 as "3".
    EXPECT_EQ(field("ParameterString").getValueAsString(), L"3");
}

TEST_F(PortLists, SelectionStaysInRange)
{
    for (const char* name : {"P1", "P2", "P3"}) addPort(local_, name, PortSettings());
    // Selecting past the end clamps to the last row: with three ports, 7 becomes 2.
    selection("Local I/O").setValue(7L);
    EXPECT_EQ(selection("Local I/O").getValueAsLong(), 2);

    selection("Local I/O").setValue(1L);
    // Removing the selected P2 keeps index 1, which now points at P3. An unknown name is ignored.
    local_.removePort("P2");
    local_.removePort("no such port");
    EXPECT_EQ(column("Local I/O", "Pin").getValueAsStringVector(), (std::vector<std::wstring>{L"P1", L"P3"}));
    EXPECT_EQ(selection("Local I/O").getValueAsLong(), 1);
    // With one port left, index 1 is out of range and clamps to 0, and the edit area shows P1.
    local_.removePort("P3");
    EXPECT_EQ(selection("Local I/O").getValueAsLong(), 0);
    EXPECT_EQ(field("PinString").getValueAsString(), L"P1");
}

TEST_F(PortLists, HeldDownButtonScrollsOneTwoTwoThreeThree)
{
    // Twenty ports named P00 to P19, so name order matches index order.
    for (int i = 0; i < 20; ++i) {
        std::string name(1, 'P');
        if (i < 10) name += '0';
        name += std::to_string(i);
        addPort(local_, name, PortSettings());
    }
    model::AttributeImpl& down = world_.button("GPI Local I/O Down");
    // Value 2 holds the button down; the scrolling then comes from the ticks.
    down.setValue(2L);
    std::vector<long> rows;
    for (int i = 0; i < 5; ++i) {
        tick();
        rows.push_back(selection("Local I/O").getValueAsLong());
    }
    // The steps per tick grow 1, 2, 2, 3, 3, so the rows go 0→1→3→5→8→11.
    EXPECT_EQ(rows, (std::vector<long>{1, 3, 5, 8, 11}));
    // Pressing again starts over at one move.
    down.setValue(2L);
    tick();
    EXPECT_EQ(selection("Local I/O").getValueAsLong(), 12);
    // Scrolling stops at the last row.
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_EQ(selection("Local I/O").getValueAsLong(), 19);
    // Down is released first; otherwise its held scroll would continue.
    down.setValue(0L);
    // Value 1 is a single press: it moves one row up at once, and later ticks do not scroll.
    world_.button("GPI Local I/O Up").setValue(1L);
    EXPECT_EQ(selection("Local I/O").getValueAsLong(), 18);
    tick();
    EXPECT_EQ(selection("Local I/O").getValueAsLong(), 18);
}

TEST_F(PortLists, UpAtTheTopAndUpHeld)
{
    for (const char* name : {"P1", "P2", "P3", "P4"}) addPort(local_, name, PortSettings());
    model::AttributeImpl& up = world_.button("GPI Local I/O Up");
    // Up at row 0 stays at 0 instead of wrapping.
    up.setValue(1L);
    EXPECT_EQ(selection("Local I/O").getValueAsLong(), 0);
    selection("Local I/O").setValue(3L);
    // Held Up from row 3 takes steps of 1 and 2, reaching row 0 after two ticks.
    up.setValue(2L);
    tick();
    tick();
    EXPECT_EQ(selection("Local I/O").getValueAsLong(), 0);
    // Down's release also ends a held Up.
    selection("Local I/O").setValue(3L);
    up.setValue(2L);
    // Releasing Down (value 0) while Up is held ends the hold, so the tick leaves row 3 unchanged.
    world_.button("GPI Local I/O Down").setValue(0L);
    tick();
    EXPECT_EQ(selection("Local I/O").getValueAsLong(), 3);
}

TEST_F(PortLists, DownOnAnEmptyListThenAPortArrives)
{
    model::AttributeImpl& down = world_.button("GPI Local I/O Down");
    // Two single presses on an empty list move the selection to 2. The selection is not clamped
    // while there are no rows, and the edit area stays empty.
    down.setValue(1L);
    down.setValue(1L);
    EXPECT_EQ(selection("Local I/O").getValueAsLong(), 2);
    EXPECT_EQ(field("PinString").getValueAsString(), L"");
    // The first port clamps the selection back to 0 and fills the edit area, where parameter 6
    // shows as "7".
    addPort(local_, "Only", {.function = GpiChannelMute, .parameter = 6});
    EXPECT_EQ(selection("Local I/O").getValueAsLong(), 0);
    EXPECT_EQ(field("PinString").getValueAsString(), L"Only");
    EXPECT_EQ(field("ParameterString").getValueAsString(), L"7");
    EXPECT_EQ(field("Parameter").getValueAsLong(), 6);
}

TEST_F(PortLists, SelectingARowFillsTheEditAreaAndKeepsThePort)
{
    model::ItemImpl& item1 = addPort(local_, "G1", {.function = GpiChannelMute, .parameter = 3});
    // G2 differs from G1 and from the defaults in most fields, so the field values show they came
    // from G2.
    model::ItemImpl& item2 =
        addPort(local_, "G2", {.onOff = 0, .function = GpiFaderOpen, .parameter = 5, .polarity = 0, .time = 40});
    selection("Local I/O").setValue(1L);

    EXPECT_EQ(field("Function").getValueAsLong(), GpiFaderOpen);
    EXPECT_EQ(field("Parameter").getValueAsLong(), 5);
    EXPECT_EQ(field("Polarity").getValueAsLong(), 0);
    // Edge 2 is G2's default and shows as "Level".
    EXPECT_EQ(field("Edge").getValueAsLong(), 2);
    EXPECT_EQ(field("On/Off").getValueAsLong(), 0);
    EXPECT_EQ(field("Time").getValueAsLong(), 40);
    EXPECT_EQ(field("FunctionString").getValueAsString(), L"Fader Open");
    EXPECT_EQ(field("ParameterString").getValueAsString(), L"6");
    EXPECT_EQ(field("PolarityString").getValueAsString(), L"Inverted");
    EXPECT_EQ(field("EdgeString").getValueAsString(), L"Level");
    EXPECT_EQ(field("PinString").getValueAsString(), L"G2");
    // Filling is no edit: neither port changed.
    EXPECT_EQ(SignalingWorld::setting(item1, "Parameter").getValueAsLong(), 3);
    EXPECT_EQ(SignalingWorld::setting(item2, "Parameter").getValueAsLong(), 5);
    EXPECT_EQ(SignalingWorld::setting(item2, "On/Off").getValueAsLong(), 0);

    // Going back to row 0 refills the area from G1 without writing G2's values into G1.
    selection("Local I/O").setValue(0L);
    EXPECT_EQ(SignalingWorld::setting(item1, "Parameter").getValueAsLong(), 3);
    EXPECT_EQ(field("Parameter").getValueAsLong(), 3);
    EXPECT_EQ(field("PinString").getValueAsString(), L"G1");
}

TEST_F(PortLists, EditsChangeOnlyTheSelectedPortOfTheLocationOnScreen)
{
    const PortSettings settings{.function = GpiChannelMute};
    model::ItemImpl& localPort = addPort(local_, "L", settings);
    model::ItemImpl& stageboxPort = addPort(stagebox_, "S", settings);

    // With Stagebox on the desk's GPIO screen, the edit area follows the Stagebox list.
    world_.showLocation("Stagebox");
    EXPECT_EQ(field("PinString").getValueAsString(), L"S");
    // Edits reach only the selected Stagebox port; the local port with the same settings keeps its
    // values.
    field("Time").setValue(300L);
    field("Function").setValue(static_cast<long>(GpiTalkback));
    EXPECT_EQ(SignalingWorld::setting(stageboxPort, "Time").getValueAsLong(), 300);
    EXPECT_EQ(SignalingWorld::setting(stageboxPort, "Function").getValueAsLong(), GpiTalkback);
    EXPECT_EQ(SignalingWorld::setting(localPort, "Time").getValueAsLong(), 0);
    EXPECT_EQ(SignalingWorld::setting(localPort, "Function").getValueAsLong(), GpiChannelMute);
    // The texts of the edit area come from the list on screen only.
    EXPECT_EQ(field("FunctionString").getValueAsString(), L"Talkback");
    // A change on the local port while Stagebox is shown updates the local column but not the edit
    // area.
    SignalingWorld::setting(localPort, "Function").setValue(static_cast<long>(GpiFaderOpen));
    EXPECT_EQ(field("FunctionString").getValueAsString(), L"Talkback");
    EXPECT_EQ(column("Local I/O", "Function").getValueAsStringVector(), (std::vector<std::wstring>{L"Fader Open"}));

    // Switching back refills the edit area from the local list.
    world_.showLocation("Local I/O");
    EXPECT_EQ(field("FunctionString").getValueAsString(), L"Fader Open");
    field("On/Off").setValue(0L);
    EXPECT_EQ(SignalingWorld::setting(localPort, "On/Off").getValueAsLong(), 0);
    EXPECT_EQ(SignalingWorld::setting(stageboxPort, "On/Off").getValueAsLong(), 1);
    // Polarity 0 is stored, but with edge 1 (Falling) the polarity text is blank.
    field("Polarity").setValue(0L);
    field("Edge").setValue(1L);
    EXPECT_EQ(SignalingWorld::setting(localPort, "Polarity").getValueAsLong(), 0);
    EXPECT_EQ(SignalingWorld::setting(localPort, "Edge").getValueAsLong(), 1);
    EXPECT_EQ(column("Local I/O", "Edge").getValueAsStringVector(), (std::vector<std::wstring>{L"Falling"}));
    EXPECT_EQ(field("PolarityString").getValueAsString(), L"");
}

TEST_F(PortLists, ParameterEditIsClampedIntoTheEditArea)
{
    model::ItemImpl& item = addPort(local_, "P", {.function = GpiChannelMute});
    signaling::SignalingPort* port = local_.port("P");
    // An out-of-range parameter is clamped before it reaches the port: 60 becomes 47, and the
    // field is rewritten to 47 with the text "48".
    field("Parameter").setValue(60L);
    EXPECT_EQ(SignalingWorld::setting(item, "Parameter").getValueAsLong(), 47);
    EXPECT_EQ(field("Parameter").getValueAsLong(), 47);
    EXPECT_EQ(field("ParameterString").getValueAsString(), L"48");
    // Changing the parameter retargets the port: parameter 2 means channel 3's mute.
    field("Parameter").setValue(2L);
    EXPECT_EQ(port->target(), &world_.mute(3));
    // Closing the port's contact now switches the new target.
    SignalingWorld::contact(item).setValue(1L);
    EXPECT_EQ(world_.mute(3).getValueAsLong(), 1);
}

TEST_F(PortLists, APortOfARepeatedNameReplacesTheFirst)
{
    // first sits in the card tree, and second is a separate item with the same name under status.
    model::ItemImpl& first = addPort(local_, "Same", PortSettings());
    model::ItemImpl& second = world_.addPort(world_.status, "Same", true, {.time = 9});
    // Adding a name a second time replaces the earlier port. The list keeps one port and shows the
    // new settings, the first item's contact is no longer watched, and the second item's contact
    // has one sink.
    local_.addPort("Same", &second);
    EXPECT_EQ(local_.portCount(), 1u);
    EXPECT_EQ(column("Local I/O", "Time").getValueAsLongVector(), (std::vector<long>{9}));
    EXPECT_EQ(SignalingWorld::contact(first).sinkCount(), 0u);
    EXPECT_EQ(SignalingWorld::contact(second).sinkCount(), 1u);
}

TEST(PortListLifetime, DestroyedListsLeaveNoSinkAndEmptyColumns)
{
    SignalingWorld world;
    signaling::GPODefinition definition(world.registry, world.xml, world.tables);
    model::ItemImpl& item = world.addPort(world.cards, "O", false, {.function = GpoChannelMute});
    {
        signaling::GPOs list(world.status, world.desk, world.events, *world.timeoutEvent, definition, "Stagebox");
        list.addPort("O", &item);
        EXPECT_EQ(world.statusAttribute("GPIO\\GPO Stagebox", "Pin").getValueAsStringVector().size(), 1u);
    }
    // After destruction the Pin column is empty, and no attribute the list watched keeps a sink:
    // selection, edit area, screen attribute, buttons, the port's contact and its target.
    EXPECT_TRUE(world.statusAttribute("GPIO\\GPO Stagebox", "Pin").getValueAsStringVector().empty());
    EXPECT_EQ(world.statusAttribute("GPIO\\GPO Stagebox", "CurrentSelection").sinkCount(), 0u);
    EXPECT_EQ(world.statusAttribute("GPIO\\GPO Controls", "Function").sinkCount(), 0u);
    EXPECT_EQ(world.deskAttribute("CurrentMenuGPIOScreen").sinkCount(), 0u);
    EXPECT_EQ(world.button("GPO Stagebox Up").sinkCount(), 0u);
    EXPECT_EQ(world.button("GPO Stagebox Down").sinkCount(), 0u);
    EXPECT_EQ(SignalingWorld::contact(item).sinkCount(), 0u);
    // mute(1) is the target of Channel Mute with parameter 0, the port's default.
    EXPECT_EQ(world.mute(1).sinkCount(), 0u);
    // The periodic event's tick after the list is gone reaches nobody.
    world.advanceTo(1000);
}

} // namespace
