/*
 * Asks Windows to keep crashHandlerStackBytes of stack back for the calling thread's overflow
 * handling.
 */
#include "CrashStack.h"

#include <windows.h>

namespace host {

void reserveCrashHandlerStack() noexcept
{
    ULONG bytes = crashHandlerStackBytes;
    SetThreadStackGuarantee(&bytes);
}

} // namespace host
