#pragma once

// The "GPIO" stand-in: cards and virtual GPIOs as items (see gpio/GPIO.h), with hooks through
// which tests add and remove cards and set contacts. Started with the demo cards, it holds one
// local card ("Local GPIO:LOC:1", inputs "GPI 1" ... "GPI 8", outputs "GPO 1" ... "GPO 8") and
// one stagebox card ("Stagebox 1:SB:1", "SB1 GPI 1" ... "SB1 GPI 4", "SB1 GPO 1" ... "SB1 GPO 4").
// A virtual GPIO of type T is named "T n" (n counting the virtual GPIOs created) and has the
// input "T n GPI" and the output "T n GPO".

#include "gpio/GPIO.h"
#include "model/ItemImpl.h"

#include "qiro/PluginLibrary.h"

#include <string>
#include <vector>

namespace gpio {

struct PortSpec {
    std::string name;
    bool input;
};

// Gives a port item its Direction, Contact and setting children, with the demo's settings:
// On/Off 1, Function 0, Parameter 0, Polarity 1, Time 0, Edge 2 (the contact follows its level).
void buildPort(model::ItemContent& port, bool input);

// A collection whose new sinks first hear of every element already present.
template <class Element>
class ReplayingCollection final
    : public model::OwningCollection<qiro::DynamicCollection<Element>, Element, model::BasicItem<Element>> {
public:
    using Sink = qiro::DynamicCollectionEventSink<Element>;

    void addEventSink(Sink* sink) override
    {
        if (sink == nullptr) return;
        this->sinks_.add(sink);
        std::vector<Element*> present;
        for (const auto& owned : this->elements_) present.push_back(owned.get());
        for (Element* element : present) sink->itemAdded(element);
    }
};

class GPIOPlugin final : public qiro::PluginImpl<QiroGPIO, GPIOPlugin>, public GPIO {
public:
    explicit GPIOPlugin(bool withDemoCards = true) : withDemoCards_(withDemoCards) {}

    qiro::PluginInfo getInfo() override { return {}; }
    bool start(qiro::Plugins* plugins) override;
    // Removes every card and virtual GPIO, telling the sinks.
    void stop() override;
    std::wstring getName() override { return L"GPIO"; }
    GPIO* getService() override { return this; }

    qiro::DynamicCollection<GPIOCard>* getCards() override { return &cards_; }
    qiro::DynamicCollection<GPIOVirtual>* getVirtuals() override { return &virtuals_; }
    GPIOVirtual* createVirtual(const std::string& type) override;

    // Test hooks. A card of an existing name replaces it (the old one is reported removed first).
    GPIOCard& addCard(const std::string& name, const std::vector<PortSpec>& ports);
    bool removeCard(const std::string& name);
    // Sets the Contact of a port of a card or virtual GPIO; false when there is no such port.
    bool setContact(const std::string& owner, const std::string& port, long value);

private:
    bool withDemoCards_;
    ReplayingCollection<GPIOCard> cards_;
    ReplayingCollection<GPIOVirtual> virtuals_;
    unsigned virtualsCreated_ = 0;
};

} // namespace gpio
