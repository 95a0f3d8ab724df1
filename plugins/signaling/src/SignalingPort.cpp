/*
 * Ties one GPIO port's attributes to a signalling function. A port registers with its seven
 * attributes and the shared timeout event when built and deregisters when destroyed. Each change
 * passes through handle: setting changes are forwarded to the list, Function and Parameter changes
 * resolve the target again, a Contact change drives a GPI, and a change of the target drives a
 * GPO. A GPO tags its pulses with serials so that the shared timeout ends only pulses this port
 * started. Both kinds act only while a target exists and On/Off is 1.
 */
#include "SignalingPort.h"

#include "FailureReport.h"
#include "ModelLookup.h"
#include "PortRules.h"
#include "SignalingDefinition.h"
#include "SignalingPortEventSink.h"
#include "TimeoutSerial.h"

#include "qiro/Text.h"

#include <cstdint>

namespace signaling {

SignalingPort::SignalingPort(events::Event& timeoutEvent, SignalingDefinition& definition, qiro::Item& portItem)
    : definition_(definition),
      timeoutEvent_(timeoutEvent),
      portItem_(portItem),
      onOff_(settingOf(portItem, "On/Off")),
      function_(settingOf(portItem, "Function")),
      parameter_(settingOf(portItem, "Parameter")),
      polarity_(settingOf(portItem, "Polarity")),
      time_(settingOf(portItem, "Time")),
      edge_(settingOf(portItem, "Edge")),
      contact_(attributeOf(portItem, "Contact"))
{
    // All seven references are resolved in the initializer list before any sink is added, so a
    // missing attribute throws with nothing bound.
    for (qiro::Attribute* watched : {&onOff_, &function_, &parameter_, &polarity_, &time_, &edge_, &contact_}) {
        watched->addEventSink(this);
    }
    timeoutEvent_.addEventSink(this);
}

// Runs after GPO's destructor has already detached from the target.
SignalingPort::~SignalingPort() { unbind(); }

void SignalingPort::unbind()
{
    timeoutEvent_.removeEventSink(this);
    for (qiro::Attribute* watched : {&onOff_, &function_, &parameter_, &polarity_, &time_, &edge_, &contact_}) {
        watched->removeEventSink(this);
    }
}

void SignalingPort::resolveTarget() { setTarget(definition_.resolveTarget(function(), parameter())); }

void SignalingPort::attributeChanged(qiro::Attribute* attribute, qiro::Attribute*)
{
    guarded(L"port '" + qiro::widen(portItem_.getName()) + L"'", [&] { handle(attribute); });
}

void SignalingPort::handle(qiro::Attribute* attribute)
{
    if (attribute == &onOff_) {
        if (list_ != nullptr) list_->onOffChanged();
    } else if (attribute == &function_) {
        // A new function starts at parameter 0, and the target is resolved with 0 directly rather
        // than read back from the attribute.
        parameter_.setValue(0L);
        setTarget(definition_.resolveTarget(function(), 0));
        if (list_ != nullptr) list_->functionChanged();
        if (list_ != nullptr) list_->parameterChanged();
    } else if (attribute == &parameter_) {
        setTarget(definition_.resolveTarget(function(), parameter()));
        if (list_ != nullptr) list_->parameterChanged();
    } else if (attribute == &polarity_) {
        if (list_ != nullptr) list_->polarityChanged();
    } else if (attribute == &time_) {
        if (list_ != nullptr) list_->timeChanged();
    } else if (attribute == &edge_) {
        if (list_ != nullptr) list_->edgeChanged();
    } else if (attribute == &contact_) {
        contactChanged();
        if (list_ != nullptr) list_->contactChanged();
    } else if (attribute != nullptr && attribute == target_) {
        targetChanged();
    }
}

void SignalingPort::eventFired(void* parameter)
{
    // The serial travels through the event's untyped parameter as an integer.
    const auto serial = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(parameter));
    // Zero erased means the timeout was started by another port or already handled, so it is
    // ignored.
    if (pendingTimeouts_.erase(serial) == 0) return;
    guarded(L"timeout of port '" + qiro::widen(portItem_.getName()) + L"'", [&] { timeoutExpired(); });
}

void SignalingPort::fireTimeout(long milliseconds)
{
    const std::uint64_t serial = nextTimeoutSerial();
    // Recorded before firing, so a timeout delivered at once still finds its serial.
    pendingTimeouts_.insert(serial);
    timeoutEvent_.fireDelayed(reinterpret_cast<void*>(static_cast<std::uintptr_t>(serial)), milliseconds);
}

void SignalingPort::applyParameterEdit(qiro::Attribute& edited)
{
    const long requested = edited.getValueAsLong();
    const long clamped = definition_.clampParameter(function(), requested);
    parameter_.setValue(clamped);
    // Written back only when the limit changed the value; if 20 is limited to 15, both attributes
    // end at 15.
    if (clamped != requested) edited.setValue(clamped);
}

std::string SignalingPort::getFunctionText() { return definition_.getFunctionText(function()); }
std::string SignalingPort::getParameterText() { return definition_.getParameterText(function(), parameter()); }
std::string SignalingPort::getPolarityText() { return definition_.getPolarityText(edge(), polarity()); }
std::string SignalingPort::getEdgeText() { return definition_.getEdgeText(edge()); }

GPI::GPI(events::Event& timeoutEvent, SignalingDefinition& definition, qiro::Item& portItem)
    : SignalingPort(timeoutEvent, definition, portItem)
{
    // Called here rather than in the base constructor, because setTarget is pure virtual and
    // dispatches to GPI or GPO only once the derived object is being built.
    resolveTarget();
}

void GPI::contactChanged()
{
    if (!active()) return;
    const long currentFunction = function();
    const bool state = definition_.getState(currentFunction, target_);
    const std::optional<bool> switching = gpiSwitching(edge(), polarity(), contact(), state);
    // An empty result means the contact change switches nothing.
    if (switching) definition_.execute(currentFunction, target_, *switching);
}

GPO::GPO(events::Event& timeoutEvent, SignalingDefinition& definition, qiro::Item& portItem)
    : SignalingPort(timeoutEvent, definition, portItem)
{
    try {
        resolveTarget();
    } catch (...) {
        // Detaches from a target that may already be watched; the base destructor still runs and
        // unbinds the rest.
        setTarget(nullptr);
        throw;
    }
}

// Stops watching the target before the base destructor unbinds the port's own attributes.
GPO::~GPO() { setTarget(nullptr); }

void GPO::setTarget(qiro::Attribute* target)
{
    // The old target is released before the new one is watched, so at most one target reports to
    // this port.
    if (target_ != nullptr) target_->removeEventSink(this);
    target_ = target;
    if (target_ != nullptr) target_->addEventSink(this);
}

void GPO::targetChanged()
{
    if (!active()) return;
    const bool state = definition_.getState(function(), target_);
    // Only a change of state acts; since lastState_ starts false, a first reading of false does
    // nothing.
    if (state == lastState_) return;
    lastState_ = state;
    const std::optional<long> contact = gpoContact(edge(), polarity(), this->contact(), state);
    if (!contact) return;
    // Read before the contact is written; a time of 0 leaves the new contact in place with no
    // pulse.
    const long delay = time();
    writeContact(*contact);
    if (delay != 0) fireTimeout(delay);
}

void GPO::timeoutExpired()
{
    if (!active()) return;
    const std::optional<long> contact = contactAfterPulse(this->contact());
    // An empty result leaves the contact as it is.
    if (contact) writeContact(*contact);
}

} // namespace signaling
