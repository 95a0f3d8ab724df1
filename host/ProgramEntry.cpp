/*
 * Turns any escaped exception into an exception report in the system log. runGuarded catches
 * everything around its body and has reportCurrentException rethrow the exception and sort it by
 * type. A qiro::Exception brings its own record; other kinds get one made from their type and
 * message.
 */
#include "ProgramEntry.h"

#include "qiro/Exception.h"
#include "qiro/Text.h"

#include <exception>
#include <new>

namespace host {

namespace {

void reportRecord(SystemLogService& systemLog, const std::type_info& type, const std::wstring& message)
{
    // Making the record may itself fail (memory short): the report then goes without it.
    std::unique_ptr<exceptionhandler::ExceptionHandler> record;
    try {
        record = exceptionhandler::ExceptionHandler::create(type, message);
    } catch (...) {
    }
    systemLog.writeExceptionReport(record.get());
}

} // namespace

void reportCurrentException(SystemLogService& systemLog)
{
    try {
        // Rethrowing needs an active exception: called outside a catch block, it ends the program
        // through std::terminate.
        throw;
    } catch (const qiro::Exception& exception) {
        systemLog.writeExceptionReport(exception.getExceptionHandler());
    } catch (const qiro::InvalidSearchString& invalid) {
        reportRecord(systemLog, typeid(qiro::InvalidSearchString), L"Invalid search string: " + qiro::widen(invalid.component));
    } catch (const std::exception& exception) {
        reportRecord(systemLog, typeid(exception), qiro::widen(exception.what()));
    } catch (...) {
        reportRecord(systemLog, typeid(void), L"Unknown exception");
    }
}

int runGuarded(SystemLogService& systemLog, const std::function<int()>& body)
{
    try {
        return body();
    } catch (...) {
        // A failing report is swallowed, so runGuarded itself never throws.
        try {
            reportCurrentException(systemLog);
        } catch (...) {
        }
        return crashExitCode;
    }
}

} // namespace host
