#include "TimeoutSerial.h"

#include <windows.h>

#include <cwchar>
#include <string>

namespace signaling {

namespace {

// A process environment variable outlives the library; the plug-in works on one thread.
constexpr const wchar_t* counterName = L"QiroSignalingTimeoutSerial";

std::uint64_t storedCounter()
{
    wchar_t text[32] = {};
    const DWORD length = GetEnvironmentVariableW(counterName, text, 32);
    if (length == 0 || length >= 32) return 0;
    return std::wcstoull(text, nullptr, 10);
}

} // namespace

std::uint64_t nextTimeoutSerial()
{
    std::uint64_t serial = storedCounter() + 1;
    if (serial == 0) serial = 1;
    SetEnvironmentVariableW(counterName, std::to_wstring(serial).c_str());
    return serial;
}

} // namespace signaling
