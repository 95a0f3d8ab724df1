#pragma once

// Every call into a plug-in goes through callPlugin: a failure is reported on the debugger
// output with the plug-in's name and the entry point, then passed on to the caller (the
// program's entry turns it into the crash report and exit code 1).

#include "HostPlatform.h"

#include <string>

namespace host {

template <class Call>
auto callPlugin(HostEnvironment& environment, const std::wstring& pluginName, const wchar_t* entryPoint, Call&& call)
    -> decltype(call())
{
    try {
        return call();
    } catch (...) {
        environment.debugOutput(L"Plug-in " + pluginName + L": exception from " + entryPoint + L"\n");
        throw;
    }
}

} // namespace host
