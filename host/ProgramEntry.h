#pragma once

// The guard at the program's entry and at every callback boundary: nothing escapes; every
// exception becomes the system log's exception report and the exit code 1.

#include "HostServices.h"

#include <functional>

namespace host {

constexpr int crashExitCode = 1;

// Runs `body`; returns its result, or reports what escaped and returns crashExitCode.
int runGuarded(SystemLogService& systemLog, const std::function<int()>& body);

// Reports the exception being handled (call inside a catch block).
void reportCurrentException(SystemLogService& systemLog);

} // namespace host
