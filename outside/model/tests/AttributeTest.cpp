// Values, conversions and the notification rules of model attributes.

#include "model/AttributeImpl.h"
#include "model/Diagnostics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <climits>
#include <functional>
#include <limits>

namespace {

using model::AttributeImpl;

// Records every notification and runs an optional action inside it.
class RecordingSink final : public qiro::AttributeEventSink {
public:
    // The context's type and value are copied during the call rather than keeping the pointer, so
    // the tests can check them afterwards.
    struct Call {
        qiro::Attribute* attribute;
        bool hasContext;
        long contextType;
        long contextValue;
    };

    void attributeChanged(qiro::Attribute* attribute, qiro::Attribute* context) override
    {
        calls.push_back({attribute, context != nullptr, context ? context->getValueType() : 0L,
                         context ? context->getValueAsLong() : 0L});
        if (order != nullptr) order->push_back(this);
        if (action) action();
    }

    std::vector<Call> calls;
    // Shared between several sinks so one test can see the order in which the sinks ran.
    std::vector<RecordingSink*>* order = nullptr;
    // Runs inside the notification, which lets tests write to the attribute or change its sinks
    // while it is notifying.
    std::function<void()> action;
};

// Plain setValue notifies on every write, including repeats of the same long or text, and passes
// no context.
TEST(Attribute, EveryWriteNotifiesEvenWhenTheValueRepeats)
{
    AttributeImpl attribute("Exit", 0L);
    RecordingSink sink;
    attribute.addEventSink(&sink);
    attribute.setValue(1L);
    attribute.setValue(0L);
    attribute.setValue(0L);
    attribute.setValue(std::wstring(L"x"));
    attribute.setValue(std::wstring(L"x"));
    ASSERT_EQ(sink.calls.size(), 5u);
    for (const auto& call : sink.calls) {
        EXPECT_EQ(call.attribute, &attribute);
        EXPECT_FALSE(call.hasContext);
    }
    EXPECT_EQ(attribute.getValueAsString(), L"x");
}

// The first UpdateInfo field acts as a flag. Only rewriting the same text with flag 0 stays
// silent, and each notifying write passes a long context holding the flag. Empty text over a long
// 0 still notifies, although the long reads back as empty text, so the comparison includes the
// type.
TEST(Attribute, UpdateInfoWritesNotifyExceptUnchangedWithFlagZero)
{
    struct Case {
        const char* label;
        model::Value initial;
        std::wstring written;
        std::int32_t flag;
        bool notifies;
    };
    const Case cases[] = {
        {"unchanged text, flag 0", std::wstring(L"Kick"), L"Kick", 0, false},
        {"changed text, flag 0", std::wstring(L"Kick"), L"Snare", 0, true},
        {"unchanged text, flag 1", std::wstring(L"Kick"), L"Kick", 1, true},
        {"unchanged text, flag 2", std::wstring(L"Kick"), L"Kick", 2, true},
        {"empty text over a long 0, flag 0", 0L, L"", 0, true},
        {"empty text over no value, flag 0", model::Value(), L"", 0, true},
    };
    for (const auto& c : cases) {
        AttributeImpl attribute("Long Label", c.initial);
        RecordingSink sink;
        attribute.addEventSink(&sink);
        attribute.setValue(c.written, qiro::UpdateInfo{c.flag, 0, 0, 0});
        EXPECT_EQ(attribute.getValueAsString(), c.written) << c.label;
        ASSERT_EQ(sink.calls.size(), c.notifies ? 1u : 0u) << c.label;
        if (c.notifies) {
            EXPECT_TRUE(sink.calls[0].hasContext) << c.label;
            EXPECT_EQ(sink.calls[0].contextType, qiro::ValueTypeLong) << c.label;
            EXPECT_EQ(sink.calls[0].contextValue, c.flag) << c.label;
        }
    }
}

// The editor's write-back is unchanged with flag 0, so it is silent and the editor runs only once
// instead of recursing.
TEST(Attribute, UnchangedFlagZeroWriteFromInsideANotificationIsSilent)
{
    AttributeImpl target("Long Label", std::wstring(L"Vox"));
    RecordingSink editor;
    // The editor writes the target's own value back, as a label editor does when told of a change.
    editor.action = [&] { target.setValue(target.getValueAsString(), qiro::UpdateInfo{0, 0, 0, 0}); };
    target.addEventSink(&editor);
    target.setValue(std::wstring(L"Gtr"));
    EXPECT_EQ(editor.calls.size(), 1u);
    EXPECT_EQ(target.getValueAsString(), L"Gtr");
}

// Round one: first removes third, which is then skipped, and adds late, which is not called in
// this round. second removes itself after being called. Round two sees only first and late.
TEST(Attribute, SinksAreCalledInRegistrationOrderFromASnapshot)
{
    AttributeImpl attribute("Value", 0L);
    std::vector<RecordingSink*> order;
    RecordingSink first, second, third, late;
    for (RecordingSink* sink : {&first, &second, &third, &late}) sink->order = &order;
    first.action = [&] {
        attribute.removeEventSink(&third); // a sink still to come
        attribute.addEventSink(&late);     // first told of the next change
    };
    second.action = [&] { attribute.removeEventSink(&second); }; // itself
    attribute.addEventSink(&first);
    attribute.addEventSink(&second);
    attribute.addEventSink(&third);

    attribute.setValue(1L);
    EXPECT_EQ(order, (std::vector<RecordingSink*>{&first, &second}));

    order.clear();
    first.action = nullptr;
    attribute.setValue(2L);
    EXPECT_EQ(order, (std::vector<RecordingSink*>{&first, &late}));
}

// Removing an unregistered sink or nullptr is a no-op, and sinkCount stays 1.
TEST(Attribute, RemovingAnUnknownSinkChangesNothing)
{
    AttributeImpl attribute("Value", 0L);
    RecordingSink registered, stranger;
    attribute.addEventSink(&registered);
    attribute.removeEventSink(&stranger);
    attribute.removeEventSink(nullptr);
    attribute.setValue(1L);
    EXPECT_EQ(registered.calls.size(), 1u);
    EXPECT_EQ(attribute.sinkCount(), 1u);
}

// Global store for the test writer installed through setDiagnosticWriter.
std::vector<std::wstring> diagnostics;
void recordDiagnostic(const std::wstring& text) { diagnostics.push_back(text); }

// Each notification writes value + 1. Writes 1 to N notify, and the write of N + 1, where N is
// maxNotificationDepth, is stored but not notified. That gives N calls, a value of N + 1 and one
// diagnostic naming the attribute. The previous writer is restored before the checks.
TEST(Attribute, NotificationLoopsAreCutAtTheDepthCap)
{
    diagnostics.clear();
    const model::DiagnosticWriter previous = model::setDiagnosticWriter(recordDiagnostic);
    AttributeImpl attribute("Counter", 0L);
    RecordingSink looping;
    looping.action = [&] { attribute.setValue(attribute.getValueAsLong() + 1); };
    attribute.addEventSink(&looping);
    attribute.setValue(1L);
    model::setDiagnosticWriter(previous);

    EXPECT_EQ(looping.calls.size(), static_cast<std::size_t>(model::maxNotificationDepth));
    EXPECT_EQ(attribute.getValueAsLong(), model::maxNotificationDepth + 1); // the cut write is still stored
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].find(L"Counter"), std::wstring::npos);

    // The depth unwinds: the next write notifies normally.
    looping.action = nullptr;
    attribute.setValue(0L);
    EXPECT_EQ(looping.calls.size(), static_cast<std::size_t>(model::maxNotificationDepth) + 1);
}

// Doubles convert to long by truncating toward zero and clamp to LONG_MAX or LONG_MIN. Text,
// vectors, references, no value and NaN all read as 0. Every other getter returns empty unless its
// type matches, and the reference is null in all cases.
TEST(Attribute, NumericGettersConvertOtherTypesReadEmpty)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* label;
        model::Value value;
        long type;
        long asLong;
        double asDouble;
    };
    const Case cases[] = {
        {"long", 7L, qiro::ValueTypeLong, 7, 7.0},
        {"negative long", -90L, qiro::ValueTypeLong, -90, -90.0},
        {"double truncates towards zero", -10.75, qiro::ValueTypeDouble, -10, -10.75},
        {"positive double", 2.5, qiro::ValueTypeDouble, 2, 2.5},
        {"double above long range", 1e30, qiro::ValueTypeDouble, LONG_MAX, 1e30},
        {"double below long range", -1e30, qiro::ValueTypeDouble, LONG_MIN, -1e30},
        {"text", std::wstring(L"12"), qiro::ValueTypeString, 0, 0.0},
        {"long vector", std::vector<long>{4, 5}, qiro::ValueTypeLongVector, 0, 0.0},
        {"text vector", std::vector<std::wstring>{L"a"}, qiro::ValueTypeStringVector, 0, 0.0},
        {"item reference", qiro::ItemReference(), qiro::ValueTypeItemReference, 0, 0.0},
        {"no value", model::Value(), qiro::ValueTypeNone, 0, 0.0},
    };
    for (const auto& c : cases) {
        const AttributeImpl attribute("A", c.value);
        EXPECT_EQ(attribute.getValueType(), c.type) << c.label;
        EXPECT_EQ(attribute.getValueAsLong(), c.asLong) << c.label;
        EXPECT_EQ(attribute.getValueAsDouble(), c.asDouble) << c.label;
        EXPECT_EQ(attribute.getValueAsString().empty(), c.type != qiro::ValueTypeString) << c.label;
        EXPECT_EQ(attribute.getValueAsLongVector().empty(), c.type != qiro::ValueTypeLongVector) << c.label;
        EXPECT_EQ(attribute.getValueAsStringVector().empty(), c.type != qiro::ValueTypeStringVector) << c.label;
        EXPECT_EQ(attribute.getValueAsItemReference().item, nullptr) << c.label;
    }
    EXPECT_EQ(AttributeImpl("nan", nan).getValueAsLong(), 0);
}

// getValueAsDouble returns a reference stored in each attribute, so it keeps the same address
// across calls and the two attributes' converted values do not overwrite each other.
TEST(Attribute, ConvertedDoubleLivesInTheAttribute)
{
    AttributeImpl fader("Fader", 3L), mute("Mute", 1L);
    const double& faderValue = fader.getValueAsDouble();
    const double& muteValue = mute.getValueAsDouble();
    EXPECT_EQ(&faderValue, &fader.getValueAsDouble());
    EXPECT_EQ(faderValue, 3.0);
    EXPECT_EQ(muteValue, 1.0);
}

TEST(Attribute, WritesReplaceTheValueAndItsType)
{
    AttributeImpl attribute("Value", 1L);
    attribute.setValue(-10.5);
    EXPECT_EQ(attribute.getValueType(), qiro::ValueTypeDouble);
    EXPECT_EQ(attribute.getValueAsDouble(), -10.5);
    attribute.setValue(std::vector<std::wstring>{L"A", L"B"});
    EXPECT_EQ(attribute.getValueAsStringVector(), (std::vector<std::wstring>{L"A", L"B"}));
    int dummy = 0;
    // The pointer is only compared, never dereferenced, so the address of an int serves as the
    // item.
    qiro::ItemReference reference(reinterpret_cast<qiro::Item*>(&dummy));
    attribute.setValue(reference);
    EXPECT_EQ(attribute.getValueAsItemReference().item, reference.item);
}

// Only an index inside an existing long vector changes the value and notifies. A past-the-end
// index, an empty vector or a non-vector value leaves value and type as they were, with no
// notification.
TEST(Attribute, SetValueAtChangesOnlyElementsInsideTheVector)
{
    struct Case {
        const char* label;
        model::Value initial;
        unsigned index;
        bool changes;
    };
    const Case cases[] = {
        {"first element", std::vector<long>{0, 0, 0}, 0, true},
        {"last element", std::vector<long>{0, 0, 0}, 2, true},
        {"one past the end", std::vector<long>{0, 0, 0}, 3, false},
        {"far outside", std::vector<long>{0, 0, 0}, 4000000000u, false},
        {"empty vector", std::vector<long>{}, 0, false},
        {"not a vector", 5L, 0, false},
    };
    for (const auto& c : cases) {
        AttributeImpl attribute("VirtualKeyValues", c.initial);
        RecordingSink sink;
        attribute.addEventSink(&sink);
        attribute.setValueAt(c.index, 2);
        EXPECT_EQ(sink.calls.size(), c.changes ? 1u : 0u) << c.label;
        if (c.changes) {
            EXPECT_EQ(attribute.getValueAsLongVector()[c.index], 2) << c.label;
        } else {
            const auto* vector = std::get_if<std::vector<long>>(&c.initial);
            EXPECT_EQ(attribute.getValueAsLongVector(), vector ? *vector : std::vector<long>()) << c.label;
            EXPECT_EQ(attribute.getValueType(), model::valueTypeOf(c.initial)) << c.label;
        }
    }
}

} // namespace
