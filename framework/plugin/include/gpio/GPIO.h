#pragma once

// The outside plug-in "GPIO": the console's I/O cards and virtual GPIOs with their general-purpose
// inputs and outputs.
//
// A card or virtual GPIO is an item of the model whose child items (getItems) are its ports. A
// port item has the wide attribute "Direction" (L"Input" for an input, anything else is an
// output), the long attribute "Contact" (1 or 0) and the child items "On/Off", "Function",
// "Parameter", "Polarity", "Time" and "Edge", each carrying its long setting in the attribute
// "AudioValue". A card counts as local when its name contains ":LOC:"; port names are unique
// within a location. Pointers stay valid until the element is removed or the plug-in stops.

#include "qiro/Model.h"
#include "qiro/Plugin.h"

#include <string>

namespace gpio {

class GPIOCard : public qiro::Item {
protected:
    ~GPIOCard() = default;
};

class GPIOVirtual : public qiro::Item {
protected:
    ~GPIOVirtual() = default;
};

class GPIO {
public:
    // The cards and the virtual GPIOs. A sink added to either collection is told `itemAdded` at
    // once for every element already present, then for every element added later, and
    // `itemRemoved` (the element still readable) before one goes.
    virtual qiro::DynamicCollection<GPIOCard>* getCards() = 0;
    virtual qiro::DynamicCollection<GPIOVirtual>* getVirtuals() = 0;
    // Creates a virtual GPIO of the type and reports it to the sinks of getVirtuals.
    virtual GPIOVirtual* createVirtual(const std::string& type) = 0;

protected:
    ~GPIO() = default;
};

using QiroGPIO = qiro::ServicePlugin<GPIO>;

} // namespace gpio
