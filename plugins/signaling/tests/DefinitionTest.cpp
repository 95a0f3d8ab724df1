// Signalling definitions read from Signaling.xml through the XML service, answering over the
// status model: which functions load, which target a function and parameter name, the state,
// the switching, the parameter range and the texts.

#include "SignalingDefinition.h"
#include "SignalingWorld.h"

#include "qiro/Exception.h"
#include "xml/Xml.h"

#include <gtest/gtest.h>

namespace {

using namespace signaling_test;

// Each test gets a fresh world and one GPI and one GPO definition built from it. world_ must stay
// declared before gpi_ and gpo_, because their constructors read its registry, XML service and
// tables, and a failed read throws out of the constructor.
class Definition : public testing::Test {
protected:
    SignalingWorld world_;
    signaling::GPIDefinition gpi_{world_.registry, world_.xml, world_.tables};
    signaling::GPODefinition gpo_{world_.registry, world_.xml, world_.tables};
};

TEST_F(Definition, LoadsLongAndDoubleFunctionsOnly)
{
    // Channel Mute, Fader Open, Talkback, Console Thing, Nowhere; not the Integer one.
    EXPECT_EQ(gpi_.functionCount(), 5u);
    // GPO functions come from their own section of the file, so their count is independent of the
    // GPI count.
    EXPECT_EQ(gpo_.functionCount(), 2u);
    // A function value that was skipped at load behaves like an unknown one: it gives no target
    // and throws no exception.
    EXPECT_EQ(gpi_.resolveTarget(GpiIntegerThing, 0), nullptr);
    world_.statusAttribute("Talkback", "Active").setValue(1L);
    // Even with a real attribute that is on (value 1), a skipped function reports off. getState
    // therefore does not fall back to reading the attribute's value by itself.
    EXPECT_FALSE(gpi_.getState(GpiIntegerThing, &world_.statusAttribute("Talkback", "Active")));
}

TEST_F(Definition, ResolvesTargetsByFunctionAndParameter)
{
    // Each row holds the function value, the zero-based parameter and the attribute expected, or
    // nullptr when nothing should resolve.
    struct Case {
        long function;
        long parameter;
        qiro::Attribute* expected;
    };
    // Parameters are zero-based while the names are one-based: parameter 0 of Channel Mute gives
    // mute(1), parameter 2 gives mute(3), and Fader Open's parameter 7 gives "Mixer\\Channel 8".
    const Case cases[] = {
        {GpiChannelMute, 0, &world_.mute(1)},
        {GpiChannelMute, 2, &world_.mute(3)},
        {GpiFaderOpen, 7, &world_.statusAttribute("Mixer\\Channel 8", "Fader")},
        // The later of two functions of one name counts.
        {GpiTalkback, 0, &world_.statusAttribute("Talkback", "Active")},
        // A search that finds nothing, a path naming a plug-in that is not started, an unknown
        // function value: no target, and no exception.
        {GpiNowhere, 0, nullptr},
        {GpiConsoleThing, 0, nullptr},
        {GpiChannelMute, 20, nullptr},
        {GpiNone, 0, nullptr},
        {99, 0, nullptr},
    };
    for (const Case& c : cases) {
        // The trace labels a failing row with its function and parameter, which the loop would
        // otherwise hide.
        SCOPED_TRACE(testing::Message() << "function " << c.function << " parameter " << c.parameter);
        EXPECT_EQ(gpi_.resolveTarget(c.function, c.parameter), c.expected);
    }
    // The GPO definition resolves its own Talkback function to the same attribute as the GPI one.
    EXPECT_EQ(gpo_.resolveTarget(GpoTalkback, 0), &world_.statusAttribute("Talkback", "Active"));
}

TEST_F(Definition, StateAndSwitchingUseTheFunctionsValues)
{
    // mute(2) is passed directly as the target, so only the function's on and off values are under
    // test here.
    model::AttributeImpl& mute = world_.mute(2);
    struct LongCase {
        long value;
        bool on;
    };
    // The rows show that a long function reads 1 and 3 as on and 0 and -1 as off. On is therefore
    // neither plain equality with one on value nor just any nonzero value.
    for (const LongCase& c : {LongCase{1, true}, LongCase{3, true}, LongCase{0, false}, LongCase{-1, false}}) {
        mute.setValue(c.value);
        EXPECT_EQ(gpi_.getState(GpiChannelMute, &mute), c.on) << c.value;
    }
    // execute writes the function's off value for false and its on value for true, here 0 and 1.
    gpi_.execute(GpiChannelMute, &mute, false);
    EXPECT_EQ(mute.getValueAsLong(), 0);
    gpi_.execute(GpiChannelMute, &mute, true);
    EXPECT_EQ(mute.getValueAsLong(), 1);

    model::AttributeImpl& fader = world_.statusAttribute("Mixer\\Channel 2", "Fader");
    struct DoubleCase {
        double value;
        bool on;
    };
    // The rows put the on/off boundary between -10.1 and -10.0: -10.0 and -3.5 count as on, while
    // -10.1 and -90.0 count as off.
    for (const DoubleCase& c : {DoubleCase{-10.0, true}, DoubleCase{-3.5, true}, DoubleCase{-10.1, false},
                                DoubleCase{-90.0, false}}) {
        fader.setValue(c.value);
        EXPECT_EQ(gpi_.getState(GpiFaderOpen, &fader), c.on) << c.value;
    }
    // Switching on writes -10.0 and switching off writes -90.0, and the attribute keeps its double
    // type rather than becoming a long.
    gpi_.execute(GpiFaderOpen, &fader, true);
    EXPECT_EQ(fader.getValueType(), qiro::ValueTypeDouble);
    EXPECT_DOUBLE_EQ(fader.getValueAsDouble(), -10.0);
    gpi_.execute(GpiFaderOpen, &fader, false);
    EXPECT_DOUBLE_EQ(fader.getValueAsDouble(), -90.0);

    // Without a target or a known function nothing is read or written.
    EXPECT_FALSE(gpi_.getState(GpiChannelMute, nullptr));
    // A null target is ignored rather than dereferenced; the call only has to return.
    gpi_.execute(GpiChannelMute, nullptr, true);
    // mute is reset to 0 first, so the following check shows that a skipped function wrote
    // nothing.
    mute.setValue(0L);
    gpi_.execute(GpiIntegerThing, &mute, true);
    EXPECT_EQ(mute.getValueAsLong(), 0);
}

TEST_F(Definition, ParameterRangeAndTexts)
{
    // Channel Mute's parameter range is 0 to 47: 60 clamps down to 47, -3 clamps up to 0, and 12
    // passes through.
    EXPECT_EQ(gpi_.clampParameter(GpiChannelMute, 60), 47);
    EXPECT_EQ(gpi_.clampParameter(GpiChannelMute, -3), 0);
    EXPECT_EQ(gpi_.clampParameter(GpiChannelMute, 12), 12);
    // Talkback's range holds a single value, so any parameter becomes 0.
    EXPECT_EQ(gpi_.clampParameter(GpiTalkback, 5), 0);
    // For a function that was not loaded, the parameter comes back unchanged, since there is no
    // range to apply.
    EXPECT_EQ(gpi_.clampParameter(GpiIntegerThing, 5), 5);

    // Parameter texts are one-based, so parameter 4 shows "5"; a function that was not loaded gets
    // an empty text.
    EXPECT_EQ(gpi_.getParameterText(GpiChannelMute, 4), "5");
    EXPECT_EQ(gpi_.getParameterText(GpiIntegerThing, 4), "");
    EXPECT_EQ(gpi_.getFunctionText(GpiFaderOpen), "Fader Open");
    EXPECT_EQ(gpo_.getFunctionText(GpoTalkback), "Talkback");
    EXPECT_EQ(gpi_.getEdgeText(1), "Falling");
    // The first argument acts as the edge. Edges 0 and 1 show no polarity whatever its value, and
    // only edge 2 gives "Inverted" for 0 and "Normal" for 1.
    for (long polarity : {0L, 1L}) {
        EXPECT_EQ(gpi_.getPolarityText(0, polarity), "");
        EXPECT_EQ(gpi_.getPolarityText(1, polarity), "");
    }
    EXPECT_EQ(gpi_.getPolarityText(2, 0), "Inverted");
    EXPECT_EQ(gpi_.getPolarityText(2, 1), "Normal");
}

TEST(DefinitionLoading, FailuresOfFilesAndTablesLeaveTheConstructor)
{
    {
        SignalingWorld world;
        // With the main directory pointing at a folder that lacks the file, opening fails and the
        // XML service's own exception type comes out of the constructor.
        world.registry.settings[L"MainDirectory"] = world.installation.file(L"elsewhere");
        EXPECT_THROW(signaling::GPIDefinition(world.registry, world.xml, world.tables), xml::OpenFailedException);
    }
    {
        // This file has only a GPI section. The GPI definition loads with no functions, while the
        // GPO one throws because its section is missing.
        SignalingWorld world("<Signaling><GPI><Functions/></GPI></Signaling>");
        EXPECT_NO_THROW(signaling::GPIDefinition(world.registry, world.xml, world.tables));
        EXPECT_THROW(signaling::GPODefinition(world.registry, world.xml, world.tables), qiro::Exception);
    }
}

TEST(DefinitionLoading, RejectionsNameTheFileAndTheFunction)
{
    // Builds one long function element. The name and the on value are passed as whole elements, so
    // a case can leave either out.
    const auto function = [](const std::string& name, const std::string& table, const std::string& onValue) {
        return "<Function><Type>Long</Type>" + name + "<Path>Status\\Talkback\\Active</Path><ParameterTable>" + table +
               "</ParameterTable>" + onValue + "<OffValue>0</OffValue></Function>";
    };
    // Wraps function elements into a file that has only a GPI section.
    const auto gpiFile = [](const std::string& functions) {
        return "<Signaling><GPI><Functions>" + functions + "</Functions></GPI></Signaling>";
    };
    struct Case {
        const char* what;
        std::string file;
        std::wstring message; // the service's own message, before the place
        std::wstring place;
    };
    // Each message ends with the place in parentheses, followed by the quoted file path. The place
    // names the function, or gives its one-based position ("element 2") when the name is missing,
    // or gives only the file when the whole section is missing.
    const Case cases[] = {
        {"unknown parameter table", gpiFile(function("<Name>X</Name>", "NoSuchTable", "<OnValue>1</OnValue>")),
         L"Table 'NoSuchTable' not found", L"GPI function 'X' in "},
        {"function without an on value", gpiFile(function("<Name>X</Name>", "GPIONone", "")),
         L"XML element \"OnValue\" not found in element \"Function\"", L"GPI function 'X' in "},
        {"second function without a name",
         gpiFile(function("<Name>X</Name>", "GPIONone", "<OnValue>1</OnValue>") + function("", "GPIONone", "<OnValue>1</OnValue>")),
         L"XML element \"Name\" not found in element \"Function\"", L"GPI Function element 2 in "},
        {"no functions of the kind", "<Signaling><GPI/></Signaling>",
         L"XML element \"Functions\" not found in element \"GPI\"", L"in "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SignalingWorld world(c.file);
        // The expected path is derived from the installation folder the same way the definition
        // finds its file.
        const std::wstring path = signaling::signalingFilePath(world.installation.path());
        try {
            signaling::GPIDefinition definition(world.registry, world.xml, world.tables);
            ADD_FAILURE() << "no exception";
        } catch (const qiro::NotFoundException& e) {
            // For the first case this yields: Table 'NoSuchTable' not found (GPI function 'X' in
            // "<path>").
            EXPECT_EQ(e.getMessage(), c.message + L" (" + c.place + L"\"" + path + L"\")");
        }
    }
}

} // namespace
