#pragma once

// What a port does, as decision tables free of the model. Edge 0 acts on a rising input or a
// state becoming true and toggles; edge 1 on falling / false and toggles; edge 2 follows the
// level through the polarity (1 passes it, 0 inverts it). Anything else does nothing.

#include <optional>

namespace signaling {

// A GPI whose contact changed: the switching to execute (true on, false off), or nothing.
// `state` is whether the function's target is on now.
std::optional<bool> gpiSwitching(long edge, long polarity, long contact, bool state);

// A GPO whose function's state changed: the contact to write, or nothing.
std::optional<long> gpoContact(long edge, long polarity, long contact, bool state);

// A GPO pulse ending: 1 and 0 swap; any other contact is left.
std::optional<long> contactAfterPulse(long contact);

} // namespace signaling
