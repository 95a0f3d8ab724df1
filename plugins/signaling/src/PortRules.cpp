/*
 * Pure decision functions that map a port's edge, polarity and contact, plus the target state, to
 * an action. An empty optional means no action.
 */
#include "PortRules.h"

namespace signaling {

std::optional<bool> gpiSwitching(long edge, long polarity, long contact, bool state)
{
    // For example, edge 0 with contact 1 toggles: a target that is on now is switched off.
    if ((edge == 0 && contact == 1) || (edge == 1 && contact == 0)) return !state;
    if (edge != 2 || (contact != 0 && contact != 1)) return std::nullopt;
    if (polarity == 1) return contact == 1;
    if (polarity == 0) return contact == 0;
    return std::nullopt;
}

std::optional<long> gpoContact(long edge, long polarity, long contact, bool state)
{
    // A toggling edge writes the opposite of the present contact. Contact 1 becomes 0, and any
    // other value becomes 1.
    if ((edge == 0 && state) || (edge == 1 && !state)) return contact == 1 ? 0L : 1L;
    if (edge != 2) return std::nullopt;
    if (polarity == 1) return state ? 1L : 0L;
    if (polarity == 0) return state ? 0L : 1L;
    return std::nullopt;
}

std::optional<long> contactAfterPulse(long contact)
{
    if (contact == 1) return 0L;
    if (contact == 0) return 1L;
    return std::nullopt;
}

} // namespace signaling
