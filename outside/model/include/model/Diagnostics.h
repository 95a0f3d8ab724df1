#pragma once

// Where the model library reports what it refuses to do (a notification loop cut short).
// The debugger output unless a test installs its own writer.

#include <string>

namespace model {

using DiagnosticWriter = void (*)(const std::wstring& text);

void writeDiagnostic(const std::wstring& text);

// Installs `writer` (null restores the debugger output) and returns the previous one.
DiagnosticWriter setDiagnosticWriter(DiagnosticWriter writer);

} // namespace model
