#include "ArmedTimers.h"

namespace host {

void ArmedTimers::arm(std::uintptr_t id, Firing firing) { running_[id] = firing; }

void ArmedTimers::disarm(std::uintptr_t id) { running_.erase(id); }

ArmedTimers::Fired ArmedTimers::fire(std::uintptr_t id)
{
    const auto found = running_.find(id);
    if (found == running_.end()) return Fired::NotRunning;
    if (found->second == Firing::Repeatedly) return Fired::Again;
    running_.erase(found);
    return Fired::LastTime;
}

} // namespace host
