#pragma once

// The edit area of the GPIO screen for one port kind: the status item "GPIO\GPI Controls" or
// "GPIO\GPO Controls". Edits of its numeric fields go to the registered sinks (the port lists of
// the kind); the port lists fill its fields when the selection changes.
//
// Both port lists of a kind (one per location) have a logic on the same item and each hears
// every write to it. Filling the fields is no edit: while any logic of the item fills them
// (`Filling`), no logic of that item passes a change on.

#include "qiro/Model.h"

#include <memory>
#include <set>
#include <string>

namespace signaling {

class SignalingControlLogicEventSink;

class SignalingControlLogic : public qiro::AttributeEventSink {
public:
    // Binds to the child `itemName` of the status root's child "GPIO". Throws
    // qiro::NotFoundException when an item or attribute is missing.
    SignalingControlLogic(qiro::Item& statusRoot, const std::string& itemName);
    SignalingControlLogic(const SignalingControlLogic&) = delete;
    SignalingControlLogic& operator=(const SignalingControlLogic&) = delete;

    // Never throws.
    void attributeChanged(qiro::Attribute* attribute, qiro::Attribute* context) override;
    virtual ~SignalingControlLogic();

    void addSink(SignalingControlLogicEventSink* sink) { sinks_.insert(sink); }
    void removeSink(SignalingControlLogicEventSink* sink) { sinks_.erase(sink); }

    void setOnOff(long value) { onOff_.setValue(value); }
    void setFunction(long value) { function_.setValue(value); }
    void setParameter(long value) { parameter_.setValue(value); }
    void setPolarity(long value) { polarity_.setValue(value); }
    void setTime(long value) { time_.setValue(value); }
    void setEdge(long value) { edge_.setValue(value); }
    void setFunctionString(const std::string& text);
    void setParameterString(const std::string& text);
    void setPolarityString(const std::string& text);
    void setEdgeString(const std::string& text);
    void setPinString(const std::string& text);

    // While an object of this type lives, writes to the item's fields are not edits.
    class Filling {
    public:
        explicit Filling(SignalingControlLogic& logic);
        ~Filling();
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

    private:
        std::shared_ptr<int> depth_;
    };

private:
    SignalingControlLogic(qiro::Item& statusRoot, qiro::Item& area);
    void handle(qiro::Attribute* attribute);
    template <class Call>
    void tellSinks(Call call);

    std::set<SignalingControlLogicEventSink*> sinks_;
    qiro::Item& statusRoot_;
    qiro::Attribute& onOff_;
    qiro::Attribute& function_;
    qiro::Attribute& parameter_;
    qiro::Attribute& polarity_;
    qiro::Attribute& time_;
    qiro::Attribute& edge_;
    qiro::Attribute& pin_;
    qiro::Attribute& functionString_;
    qiro::Attribute& parameterString_;
    qiro::Attribute& polarityString_;
    qiro::Attribute& edgeString_;
    qiro::Attribute& pinString_;
    // Shared by every logic on the same item.
    std::shared_ptr<int> fillingDepth_;
};

class GPIControlLogic final : public SignalingControlLogic {
public:
    explicit GPIControlLogic(qiro::Item& statusRoot) : SignalingControlLogic(statusRoot, "GPI Controls") {}
};

class GPOControlLogic final : public SignalingControlLogic {
public:
    explicit GPOControlLogic(qiro::Item& statusRoot) : SignalingControlLogic(statusRoot, "GPO Controls") {}
};

} // namespace signaling
