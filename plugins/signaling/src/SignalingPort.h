#pragma once

// The object bound to one general-purpose port of the GPIO service. A GPI executes its function
// when its contact changes; a GPO drives its contact from its function's target, optionally as a
// pulse that the shared timeout event ends. Settings are the "AudioValue" of the port's children
// "On/Off", "Function", "Parameter", "Polarity", "Time", "Edge"; the contact is the port's own
// attribute "Contact".

#include "events/Events.h"
#include "qiro/Model.h"

#include <cstdint>
#include <set>
#include <string>

namespace signaling {

class SignalingDefinition;
class SignalingPortEventSink;

class SignalingPort : public qiro::AttributeEventSink, public events::EventSink {
public:
    // Binds to the port's seven attributes and the timeout event. Throws qiro::NotFoundException
    // when the port lacks one of them (then nothing stays bound).
    SignalingPort(events::Event& timeoutEvent, SignalingDefinition& definition, qiro::Item& portItem);
    SignalingPort(const SignalingPort&) = delete;
    SignalingPort& operator=(const SignalingPort&) = delete;

    // Never throws: a failure is said on the debugger output.
    void attributeChanged(qiro::Attribute* attribute, qiro::Attribute* context) override;
    virtual ~SignalingPort();
    virtual void contactChanged() {}
    virtual void targetChanged() {}
    virtual void timeoutExpired() {}
    virtual void setTarget(qiro::Attribute* target) = 0;
    // Never throws.
    void eventFired(void* parameter) override;

    void setList(SignalingPortEventSink* list) { list_ = list; }

    long onOff() const { return onOff_.getValueAsLong(); }
    long function() const { return function_.getValueAsLong(); }
    long parameter() const { return parameter_.getValueAsLong(); }
    long polarity() const { return polarity_.getValueAsLong(); }
    long time() const { return time_.getValueAsLong(); }
    long edge() const { return edge_.getValueAsLong(); }
    long contact() const { return contact_.getValueAsLong(); }
    qiro::Attribute* target() const { return target_; }

    // Edits from the GPIO screen.
    void setOnOff(long value) { onOff_.setValue(value); }
    void setFunction(long value) { function_.setValue(value); }
    void setPolarity(long value) { polarity_.setValue(value); }
    void setTime(long value) { time_.setValue(value); }
    void setEdge(long value) { edge_.setValue(value); }
    // Parameter := the edited value limited to the function's parameter table; a limited value
    // is written back to the edited attribute.
    void applyParameterEdit(qiro::Attribute& edited);

    std::string getFunctionText();
    std::string getParameterText();
    std::string getPolarityText();
    std::string getEdgeText();

protected:
    // Resolves the target for the current Function and Parameter without writing the model:
    // a port bound after a restart acts at once. Called at the end of the derived constructors.
    void resolveTarget();
    // Starts a pulse of `milliseconds` whose end reaches only this port.
    void fireTimeout(long milliseconds);
    void writeContact(long value) { contact_.setValue(value); }
    bool active() const { return target_ != nullptr && onOff() == 1; }

    SignalingDefinition& definition_;
    qiro::Attribute* target_ = nullptr;

private:
    void handle(qiro::Attribute* attribute);
    void unbind();

    events::Event& timeoutEvent_;
    qiro::Item& portItem_;
    qiro::Attribute& onOff_;
    qiro::Attribute& function_;
    qiro::Attribute& parameter_;
    qiro::Attribute& polarity_;
    qiro::Attribute& time_;
    qiro::Attribute& edge_;
    qiro::Attribute& contact_;
    SignalingPortEventSink* list_ = nullptr;
    std::set<std::uint64_t> pendingTimeouts_;
};

class GPI final : public SignalingPort {
public:
    GPI(events::Event& timeoutEvent, SignalingDefinition& definition, qiro::Item& portItem);
    void contactChanged() override;
    void setTarget(qiro::Attribute* target) override { target_ = target; }
};

class GPO final : public SignalingPort {
public:
    GPO(events::Event& timeoutEvent, SignalingDefinition& definition, qiro::Item& portItem);
    ~GPO() override;
    void targetChanged() override;
    void timeoutExpired() override;
    void setTarget(qiro::Attribute* target) override;

private:
    bool lastState_ = false;
};

} // namespace signaling
