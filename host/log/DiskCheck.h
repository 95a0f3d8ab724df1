#pragma once

// The dirty flag of one partition, asked of WMI ("c:" or "d:"). Every step writes its debugger
// line; a step that fails gives DiskState::Failed with its result code.

#include "SystemInfoText.h"

namespace host::log {

DiskCheck checkDisk(const std::wstring& drive);

} // namespace host::log
