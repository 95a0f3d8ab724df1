/*
 * Writes one debugger line for whatever exception is being handled. The catch order picks the most
 * specific known type: the plug-in's own exceptions come first, then the standard ones, then
 * anything else.
 */
#include "FailureReport.h"

#include "qiro/Exception.h"
#include "qiro/PluginLibrary.h"
#include "qiro/Text.h"

#include <exception>

namespace signaling {

void reportCaughtFailure(const std::wstring& where) noexcept
{
    try {
        try {
            // Rethrowing the exception in flight lets the handlers below match its type. Called
            // outside a catch block, this calls std::terminate.
            throw;
        } catch (const qiro::Exception& failure) {
            qiro::debugOutput(L"Signaling: " + where + L": " + failure.getMessage());
        } catch (const qiro::InvalidSearchString& invalid) {
            qiro::debugOutput(L"Signaling: " + where + L": invalid search at '" + qiro::widen(invalid.component) + L"'");
        } catch (const std::exception&) {
            qiro::debugOutput(L"Signaling: " + where + L": standard exception");
        } catch (...) {
            qiro::debugOutput(L"Signaling: " + where + L": unknown exception");
        }
    } catch (...) {
        // Reporting itself failed (no memory); nothing more can be done here.
    }
}

} // namespace signaling
