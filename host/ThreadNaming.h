#pragma once

namespace host {

// Names the calling thread for debuggers and crash reports.
void nameCurrentThread(const wchar_t* name);

} // namespace host
