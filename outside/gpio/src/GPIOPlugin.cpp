#include "gpio_standin/GPIOPlugin.h"

#include <memory>

namespace gpio {

namespace {

template <class Element>
void addPorts(model::BasicItem<Element>& owner, const std::vector<PortSpec>& ports)
{
    for (const PortSpec& port : ports) buildPort(owner.items().addItem(port.name), port.input);
}

// Inputs come before outputs: ("SB1 ", 4, 4) gives "SB1 GPI 1" to "SB1 GPI 4", then "SB1 GPO 1" to
// "SB1 GPO 4".
std::vector<PortSpec> numberedPorts(const std::string& prefix, int inputs, int outputs)
{
    std::vector<PortSpec> ports;
    for (int n = 1; n <= inputs; ++n) ports.push_back({prefix + "GPI " + std::to_string(n), true});
    for (int n = 1; n <= outputs; ++n) ports.push_back({prefix + "GPO " + std::to_string(n), false});
    return ports;
}

// Removes the last element each time, so sinks hear of removals newest first.
template <class Element>
void removeAll(ReplayingCollection<Element>& collection)
{
    while (collection.getCount() > 0) collection.remove(collection.at(collection.getCount() - 1)->getName());
}

} // namespace

void buildPort(model::ItemContent& port, bool input)
{
    port.addAttribute("Direction", std::wstring(input ? L"Input" : L"Output"));
    port.addAttribute("Contact", 0L);
    const std::pair<const char*, long> settings[] = {{"On/Off", 1},   {"Function", 0}, {"Parameter", 0},
                                                     {"Polarity", 1}, {"Time", 0},     {"Edge", 2}};
    // Each setting is a child item holding its value as a long "AudioValue".
    for (const auto& [name, value] : settings) port.items().addItem(name).addAttribute("AudioValue", value);
}

bool GPIOPlugin::start(qiro::Plugins*)
{
    try {
        if (withDemoCards_) {
            addCard("Local GPIO:LOC:1", numberedPorts("", 8, 8));
            addCard("Stagebox 1:SB:1", numberedPorts("SB1 ", 4, 4));
        }
        return true;
    } catch (...) {
        qiro::debugOutput(L"GPIO: the demo cards could not be built");
        return false;
    }
}

void GPIOPlugin::stop()
{
    removeAll(virtuals_);
    removeAll(cards_);
}

GPIOVirtual* GPIOPlugin::createVirtual(const std::string& type)
{
    // The counter is never reset, not even by stop, so names keep counting up for the plug-in's
    // lifetime.
    const std::string name = type + " " + std::to_string(++virtualsCreated_);
    auto created = std::make_unique<model::BasicItem<GPIOVirtual>>(name);
    addPorts(*created, {{name + " GPI", true}, {name + " GPO", false}});
    return &virtuals_.add(std::move(created));
}

GPIOCard& GPIOPlugin::addCard(const std::string& name, const std::vector<PortSpec>& ports)
{
    // Removing first means sinks hear of the old card before the new one; when no card has the
    // name, nothing is reported.
    cards_.remove(name);
    auto card = std::make_unique<model::BasicItem<GPIOCard>>(name);
    addPorts(*card, ports);
    return cards_.add(std::move(card));
}

bool GPIOPlugin::removeCard(const std::string& name) { return cards_.remove(name); }

bool GPIOPlugin::setContact(const std::string& owner, const std::string& port, long value)
{
    // Cards are searched before virtuals, so a card wins when both share a name.
    model::ItemContent* found = cards_.find(owner);
    if (found == nullptr) found = virtuals_.find(owner);
    model::ItemContent* portItem = found != nullptr ? found->items().find(port) : nullptr;
    model::AttributeImpl* contact = portItem != nullptr ? portItem->attribute("Contact") : nullptr;
    // A missing owner, port or Contact attribute all give false without writing.
    if (contact == nullptr) return false;
    contact->setValue(value);
    return true;
}

} // namespace gpio
