/*
 * Adds where a failure happened to the exception in flight. rethrowNamingPlace, called from inside
 * a catch block, rethrows the current exception as the same kind, with the item and file appended
 * to its message. Exceptions of kinds it does not list propagate unchanged.
 */
#include "qiro/FileRejection.h"

#include "qiro/Exception.h"
#include "qiro/Text.h"
#include "xml/Xml.h"

#include <stdexcept>

namespace qiro {

std::wstring placeSuffix(const std::wstring& message, const std::wstring& file, const std::wstring& item)
{
    // When the message already names the file, only the item is added. Item "Keys" gives "
    // (Keys)", and no item gives nothing. Otherwise message "bad" with item "Keys" and file
    // "a.xml" gains " (Keys in "a.xml")".
    if (message.find(file) != std::wstring::npos) return item.empty() ? std::wstring() : L" (" + item + L")";
    return L" (" + (item.empty() ? std::wstring(L"in") : item + L" in") + L" \"" + file + L"\")";
}

void rethrowNamingPlace(const std::wstring& file, const std::wstring& item)
{
    const auto placed = [&](const std::wstring& message) { return message + placeSuffix(message, file, item); };
    const auto placedNarrow = [&](const char* what) { return what + narrow(placeSuffix(widen(what), file, item)); };
    try {
        // A bare throw with no active exception calls std::terminate.
        throw;
    } catch (const xml::OpenFailedException& failure) {
        throw xml::OpenFailedExceptionImpl(placed(failure.getMessage()));
    } catch (const NotFoundException& failure) {
        throw NotFoundExceptionImpl(placed(failure.getMessage()));
    } catch (const util::InvalidItemReferenceException&) {
        // Rethrown as it is, with no place added.
        throw;
    } catch (const Exception& failure) {
        throw ExceptionImpl<Exception>(placed(failure.getMessage()));
    } catch (const std::invalid_argument& failure) {
        throw std::invalid_argument(placedNarrow(failure.what()));
    } catch (const std::out_of_range& failure) {
        throw std::out_of_range(placedNarrow(failure.what()));
    }
}

} // namespace qiro
