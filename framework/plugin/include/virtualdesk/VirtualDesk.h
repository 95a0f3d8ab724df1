#pragma once

// The outside plug-in "VirtualDesk": the console's virtual desks, "Controlbay 1", "Controlbay 2",
// ... Each desk is an item of the model whose attributes and child items carry what the label
// editor of the keyboard and the GPIO screen read and write:
//
//   attributes      KeyboardCapsActive, KeyboardTabActive, KeyboardCurrentModifier,
//                   SelectedStripIndex, KeyboardCursorIndex, KeyboardLeftStringSelected,
//                   KeyboardRightStringSelected (long); KeyboardInputLongLabel,
//                   KeyboardInputShortLabel, KeyboardInputLongLabelBackgroundColour,
//                   KeyboardLayout, CurrentMenuGPIOScreen (wide text);
//                   KeyboardCurrentlyPressedButtons (long vector, one per key);
//                   KeyCollection0, KeyCollection1, KeyCollection2 (wide-text vectors);
//                   SelectedVirtualStrip (item reference)
//   child items     "Exit", "LongLabelTouch", "ShortLabelTouch", "KeyboardInd_1" ... "KeyboardInd_60",
//                   "LongLabelBackgroundColour0" ... "LongLabelBackgroundColour5", and on
//                   "Controlbay 1" the GPIO screen buttons "GPI Local I/O Up", "GPI Local I/O Down",
//                   "GPI Stagebox Up", ... "GPO Stagebox Down"; each with the long attribute "Value"
//
// Pointers stay valid while the plug-in runs.

#include "qiro/Model.h"
#include "qiro/Plugin.h"

namespace virtualdesk {

class VirtualDesk {
public:
    // The desks in desk order (desk i at index i), also reachable by name.
    virtual qiro::ItemCollection* getDesks() = 0;

protected:
    ~VirtualDesk() = default;
};

using QiroVirtualDesk = qiro::ServicePlugin<VirtualDesk>;

} // namespace virtualdesk
