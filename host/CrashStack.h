#pragma once

namespace host {

// Stack every host thread keeps back for the crash handler, so that a thread whose stack
// overflowed can still hand its crash on.
constexpr unsigned long crashHandlerStackBytes = 64 * 1024;

// Reserves crashHandlerStackBytes on the calling thread (once is enough; again does no harm).
void reserveCrashHandlerStack() noexcept;

} // namespace host
