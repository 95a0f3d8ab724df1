#pragma once

// Identities of pending GPO pulses. The timeout event belongs to the event service and outlives
// a reload of this library, so a pending timeout may be delivered after the port that fired it
// is gone and another object lives at its address. Each pulse therefore carries a number that
// never repeats within the process: the counter is kept in the process, not in the library, and
// not in the environment either, which every program the host starts would inherit.

#include <cstdint>
#include <string>

namespace signaling {

// The next serial, never 0 (a null event parameter means none).
std::uint64_t nextTimeoutSerial();

// The name of the process's counter: a small shared-memory value named after the process id.
std::wstring timeoutSerialCounterName(unsigned long processId);

} // namespace signaling
