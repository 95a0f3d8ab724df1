/*
 * Records which timer ids are running, so forged timer messages are ignored.
 */
#include "ArmedTimers.h"

namespace host {

void ArmedTimers::arm(std::uintptr_t id) { running_.insert(id); }

bool ArmedTimers::fire(std::uintptr_t id) { return running_.erase(id) != 0; }

} // namespace host
