// The edit area's control logic: edits passed on to every sink of the item's logics, the
// Parameter reset after a Function edit, the texts, and fills that are no edits.

#include "SignalingControlLogic.h"
#include "SignalingControlLogicEventSink.h"
#include "SignalingWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace signaling_test;

// Records each edit as "<name> <kind> <value>" into one log shared by both sinks, so a test sees
// the order across them; log must be set before any edit arrives.
class RecordingEdits final : public signaling::SignalingControlLogicEventSink {
public:
    explicit RecordingEdits(std::string name) : name_(std::move(name)) {}
    virtual ~RecordingEdits() = default;
    void onOffEdited(long v) override { record("onOff", v); }
    void functionEdited(long v) override { record("function", v); }
    // A parameter edit arrives as the attribute itself; its value is read at the time of the call.
    void parameterEdited(qiro::Attribute* edited) override { record("parameter", edited->getValueAsLong()); }
    void polarityEdited(long v) override { record("polarity", v); }
    void timeEdited(long v) override { record("time", v); }
    void edgeEdited(long v) override { record("edge", v); }

    std::vector<std::string>* log = nullptr;

private:
    void record(const char* what, long value) { log->push_back(name_ + " " + what + " " + std::to_string(value)); }
    std::string name_;
};

// Two GPO logics on the same status tree, each with its own sink, both bound to the one "GPIO\GPO
// Controls" edit area.
class ControlLogic : public testing::Test {
protected:
    void SetUp() override
    {
        local_.log = &log_;
        stagebox_.log = &log_;
        localLogic_.addSink(&local_);
        stageboxLogic_.addSink(&stagebox_);
    }

    // An attribute of the shared GPO edit-area item.
    model::AttributeImpl& field(const std::string& name) { return world_.statusAttribute("GPIO\\GPO Controls", name); }

    // Members initialise in declaration order, so world_ exists before the logics take its status
    // root.
    SignalingWorld world_;
    signaling::GPOControlLogic localLogic_{world_.status};
    signaling::GPOControlLogic stageboxLogic_{world_.status};
    RecordingEdits local_{"local"};
    RecordingEdits stagebox_{"stagebox"};
    std::vector<std::string> log_;
};

TEST_F(ControlLogic, EditsReachEverySinkOfTheKind)
{
    // The Pin write leaves no entry, and each edit reaches the local sink before the stagebox one.
    field("On/Off").setValue(1L);
    field("Polarity").setValue(0L);
    field("Time").setValue(250L);
    field("Edge").setValue(2L);
    field("Pin").setValue(4L);
    EXPECT_EQ(log_, (std::vector<std::string>{"local onOff 1", "stagebox onOff 1", "local polarity 0",
                                              "stagebox polarity 0", "local time 250", "stagebox time 250",
                                              "local edge 2", "stagebox edge 2"}));
}

TEST_F(ControlLogic, FunctionEditResetsTheParameter)
{
    field("Parameter").setValue(9L);
    // Cleared so only the effects of the Function edit remain.
    log_.clear();
    field("Function").setValue(3L);
    EXPECT_EQ(field("Parameter").getValueAsLong(), 0);
    // The local logic hears the Function first: its sinks, then its Parameter reset (heard by
    // both logics at once), then the other logic does the same.
    EXPECT_EQ(log_, (std::vector<std::string>{"local function 3", "local parameter 0", "stagebox parameter 0",
                                              "stagebox function 3", "local parameter 0", "stagebox parameter 0"}));
}

TEST_F(ControlLogic, FillingIsNoEditForAnyLogicOfTheItem)
{
    {
        // Fills through the local logic land in the fields but reach no sink of either logic; once
        // the scope ends, an edit is heard by both again.
        const signaling::SignalingControlLogic::Filling filling(localLogic_);
        localLogic_.setFunction(2);
        localLogic_.setParameter(5);
        localLogic_.setOnOff(1);
        localLogic_.setPolarity(1);
        localLogic_.setTime(10);
        localLogic_.setEdge(1);
    }
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(field("Parameter").getValueAsLong(), 5);
    EXPECT_EQ(field("Time").getValueAsLong(), 10);
    field("Time").setValue(20L);
    EXPECT_EQ(log_, (std::vector<std::string>{"local time 20", "stagebox time 20"}));
}

TEST_F(ControlLogic, TextsAreWidenedAndRemovedSinksHearNothing)
{
    // Each string setter writes the matching wide String field.
    localLogic_.setFunctionString("Channel Mute");
    localLogic_.setParameterString("12");
    localLogic_.setPolarityString("Normal");
    localLogic_.setEdgeString("Level");
    localLogic_.setPinString("GPO 3");
    EXPECT_EQ(field("FunctionString").getValueAsString(), L"Channel Mute");
    EXPECT_EQ(field("ParameterString").getValueAsString(), L"12");
    EXPECT_EQ(field("PolarityString").getValueAsString(), L"Normal");
    EXPECT_EQ(field("EdgeString").getValueAsString(), L"Level");
    EXPECT_EQ(field("PinString").getValueAsString(), L"GPO 3");

    // local_ is already a sink from SetUp; after this second add and one remove it hears nothing.
    localLogic_.addSink(&local_);
    localLogic_.removeSink(&local_);
    field("Edge").setValue(0L);
    EXPECT_EQ(log_, (std::vector<std::string>{"stagebox edge 0"}));
}

// A logic puts one sink on each of the seven edit-area attributes and takes all of them off when
// destroyed.
TEST(ControlLogicLifetime, LeavesNoSinkOnTheEditArea)
{
    SignalingWorld world;
    const char* watched[] = {"On/Off", "Function", "Parameter", "Polarity", "Time", "Edge", "Pin"};
    {
        signaling::GPIControlLogic logic(world.status);
        for (const char* name : watched) EXPECT_EQ(world.statusAttribute("GPIO\\GPI Controls", name).sinkCount(), 1u);
    }
    for (const char* name : watched) EXPECT_EQ(world.statusAttribute("GPIO\\GPI Controls", name).sinkCount(), 0u);
}

} // namespace
