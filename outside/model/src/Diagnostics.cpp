/*
 * Routes model diagnostics to a process-wide writer kept in an atomic pointer, and falls back to
 * the debugger output while that pointer is null; setDiagnosticWriter swaps the writer and returns
 * the old one so a test can restore it.
 */
#include "model/Diagnostics.h"

#include "qiro/PluginLibrary.h"

#include <atomic>

namespace model {

namespace {
std::atomic<DiagnosticWriter> installedWriter{nullptr};
}

void writeDiagnostic(const std::wstring& text)
{
    // Loaded once, so a concurrent swap cannot change the writer between the null test and the
    // call.
    const DiagnosticWriter writer = installedWriter.load();
    if (writer != nullptr) {
        writer(text);
    } else {
        qiro::debugOutput(text);
    }
}

DiagnosticWriter setDiagnosticWriter(DiagnosticWriter writer) { return installedWriter.exchange(writer); }

} // namespace model
