#pragma once

// The signalling plug-in's work: reaches its services, loads the definitions, creates the four
// port lists, binds a GPI or GPO to every port of every card and virtual GPIO the GPIO service
// reports, and creates the virtual GPIOs listed in GPIOVirtuals.xml.

#include "gpio/GPIO.h"
#include "qiro/Model.h"

#include <memory>
#include <string>

namespace qiro {
class Plugins;
}

namespace signaling {

class GPIDefinition;
class GPODefinition;
class SignalingPorts;

// <mainDirectory>\system\gpio\GPIOVirtuals.xml
std::wstring virtualsFilePath(const std::wstring& mainDirectory);

// Where a card's ports go: "Local I/O" when its name contains ":LOC:", else "Stagebox".
std::string cardLocation(const std::string& cardName);

// Whether a port is an input: its "Direction" is exactly L"Input".
bool isInput(const std::wstring& direction);

class SignalingImpl : public qiro::DynamicCollectionEventSink<gpio::GPIOVirtual>,
                      public qiro::DynamicCollectionEventSink<gpio::GPIOCard> {
public:
    SignalingImpl();
    SignalingImpl(const SignalingImpl&) = delete;
    SignalingImpl& operator=(const SignalingImpl&) = delete;
    virtual ~SignalingImpl();

    // Virtual GPIOs; never throw.
    void itemAdded(gpio::GPIOVirtual* element) override;
    void itemRemoved(gpio::GPIOVirtual* element) override;
    void itemChanged(gpio::GPIOVirtual*) override {}

    // False when a service is missing (then nothing is set up). Exceptions while reading the
    // files or the tables pass on; `shutdown` then undoes what was set up.
    virtual bool init(qiro::Plugins* registry);
    // Undoes `init`, also a partial one; harmless when nothing was set up.
    virtual void shutdown();

    // Cards; never throw.
    void itemAdded(gpio::GPIOCard* element) override;
    void itemRemoved(gpio::GPIOCard* element) override;
    void itemChanged(gpio::GPIOCard*) override {}

    // The list of a kind and location; null while not started.
    SignalingPorts* list(bool input, const std::string& location) const;

private:
    void bindPorts(qiro::Item& owner, const std::string& location, bool add);

    gpio::GPIO* gpio_ = nullptr;
    std::unique_ptr<GPIDefinition> gpiDefinition_;
    std::unique_ptr<GPODefinition> gpoDefinition_;
    std::unique_ptr<SignalingPorts> gpisLocal_;
    std::unique_ptr<SignalingPorts> gpisStagebox_;
    std::unique_ptr<SignalingPorts> gposLocal_;
    std::unique_ptr<SignalingPorts> gposStagebox_;
};

} // namespace signaling
