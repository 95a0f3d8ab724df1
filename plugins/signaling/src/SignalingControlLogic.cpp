/*
 * Binds an edit-area item's attributes by name and watches seven of them. Each watched change
 * becomes one call on every registered sink, unless a Filling on any logic of the same item is
 * alive. The filling depth is an int shared through a static table of weak pointers keyed by item
 * address, so logics on one item see one count, and the count is freed when the last of them goes.
 * The string setters widen the text before writing it.
 */
#include "SignalingControlLogic.h"

#include "FailureReport.h"
#include "ModelLookup.h"
#include "SignalingControlLogicEventSink.h"

#include "qiro/Text.h"

#include <map>
#include <vector>

namespace signaling {

namespace {

// The filling depth of each edit-area item, alive while a logic of that item lives.
std::shared_ptr<int> fillingDepthOf(const qiro::Item& item)
{
    // The table is keyed by address, so an item freed and another allocated at the same address
    // would share an entry if the old entry had not expired.
    static std::map<const qiro::Item*, std::weak_ptr<int>> depths;
    for (auto it = depths.begin(); it != depths.end();) {
        // Expired entries are pruned on each call, so the table only holds items that still have a
        // live logic.
        it = it->second.expired() ? depths.erase(it) : std::next(it);
    }
    // lock() yields the counter of a logic still alive on this item. A new item, or one whose
    // logics are all gone, gets a fresh counter starting at 0.
    std::shared_ptr<int> depth = depths[&item].lock();
    if (!depth) {
        depth = std::make_shared<int>(0);
        depths[&item] = depth;
    }
    return depth;
}

qiro::Item& editArea(qiro::Item& statusRoot, const std::string& itemName)
{
    return childItem(childItem(statusRoot, "GPIO"), itemName);
}

} // namespace

// Delegates so the area is looked up once. A missing item or attribute throws before any sink is
// registered.
SignalingControlLogic::SignalingControlLogic(qiro::Item& statusRoot, const std::string& itemName)
    : SignalingControlLogic(statusRoot, editArea(statusRoot, itemName))
{
}

SignalingControlLogic::SignalingControlLogic(qiro::Item& statusRoot, qiro::Item& area)
    : statusRoot_(statusRoot),
      onOff_(attributeOf(area, "On/Off")),
      function_(attributeOf(area, "Function")),
      parameter_(attributeOf(area, "Parameter")),
      polarity_(attributeOf(area, "Polarity")),
      time_(attributeOf(area, "Time")),
      edge_(attributeOf(area, "Edge")),
      pin_(attributeOf(area, "Pin")),
      functionString_(attributeOf(area, "FunctionString")),
      parameterString_(attributeOf(area, "ParameterString")),
      polarityString_(attributeOf(area, "PolarityString")),
      edgeString_(attributeOf(area, "EdgeString")),
      pinString_(attributeOf(area, "PinString")),
      fillingDepth_(fillingDepthOf(area))
{
    // The string fields are only written, never watched, so the string setters cause no sink
    // calls.
    for (qiro::Attribute* watched : {&onOff_, &function_, &parameter_, &polarity_, &time_, &edge_, &pin_}) {
        watched->addEventSink(this);
    }
}

SignalingControlLogic::~SignalingControlLogic()
{
    for (qiro::Attribute* watched : {&onOff_, &function_, &parameter_, &polarity_, &time_, &edge_, &pin_}) {
        watched->removeEventSink(this);
    }
    // The watched attributes stop calling this object first, so no notification can reach a sink
    // set that is being cleared.
    sinks_.clear();
}

void SignalingControlLogic::setFunctionString(const std::string& text) { functionString_.setValue(qiro::widen(text)); }
void SignalingControlLogic::setParameterString(const std::string& text) { parameterString_.setValue(qiro::widen(text)); }
void SignalingControlLogic::setPolarityString(const std::string& text) { polarityString_.setValue(qiro::widen(text)); }
void SignalingControlLogic::setEdgeString(const std::string& text) { edgeString_.setValue(qiro::widen(text)); }
void SignalingControlLogic::setPinString(const std::string& text) { pinString_.setValue(qiro::widen(text)); }

void SignalingControlLogic::attributeChanged(qiro::Attribute* attribute, qiro::Attribute*)
{
    guarded(L"edit area", [&] { handle(attribute); });
}

template <class Call>
void SignalingControlLogic::tellSinks(Call call)
{
    // A sink may leave while being told; walk a copy.
    const std::vector<SignalingControlLogicEventSink*> sinks(sinks_.begin(), sinks_.end());
    for (SignalingControlLogicEventSink* sink : sinks) {
        if (sinks_.count(sink) != 0) call(*sink);
    }
}

void SignalingControlLogic::handle(qiro::Attribute* attribute)
{
    // Any Filling alive on this item, from this logic or its twin, silences every change.
    if (*fillingDepth_ > 0) return;
    if (attribute == &onOff_) {
        const long value = onOff_.getValueAsLong();
        tellSinks([value](SignalingControlLogicEventSink& sink) { sink.onOffEdited(value); });
    } else if (attribute == &function_) {
        const long value = function_.getValueAsLong();
        tellSinks([value](SignalingControlLogicEventSink& sink) { sink.functionEdited(value); });
        // After the sinks hear the new function, the parameter is reset to 0. That is a write to a
        // watched field.
        parameter_.setValue(0L);
    } else if (attribute == &parameter_) {
        // The parameter is passed as the attribute itself rather than as a long.
        tellSinks([this](SignalingControlLogicEventSink& sink) { sink.parameterEdited(&parameter_); });
    } else if (attribute == &polarity_) {
        const long value = polarity_.getValueAsLong();
        tellSinks([value](SignalingControlLogicEventSink& sink) { sink.polarityEdited(value); });
    } else if (attribute == &time_) {
        const long value = time_.getValueAsLong();
        tellSinks([value](SignalingControlLogicEventSink& sink) { sink.timeEdited(value); });
    } else if (attribute == &edge_) {
        const long value = edge_.getValueAsLong();
        tellSinks([value](SignalingControlLogicEventSink& sink) { sink.edgeEdited(value); });
    }
}

// Filling holds its own share of the counter, so the decrement in its destructor stays valid even
// if the logic is destroyed first.
SignalingControlLogic::Filling::Filling(SignalingControlLogic& logic) : depth_(logic.fillingDepth_) { ++*depth_; }

SignalingControlLogic::Filling::~Filling() { --*depth_; }

} // namespace signaling
