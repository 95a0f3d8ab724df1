// Failures met while reading a file, passed on with the file and item named and their kind kept.

#include "qiro/Exception.h"
#include "qiro/FileRejection.h"
#include "xml/Xml.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// Every expected message names this file, and the placeSuffix cases pass it back in.
const std::wstring file = L"D:\\system\\tables\\a.xml";

TEST(FileRejection, PlaceSuffixNamesTheFileOnce)
{
    struct Case {
        const char* what;
        std::wstring message;
        std::wstring item;
        std::wstring suffix;
    };
    // The file appears in the suffix only when the message does not already contain it, and the
    // item appears whenever it is non-empty. With neither left, the suffix is empty.
    const Case cases[] = {
        {"file and item", L"XML element \"Key\" not found", L"table 'T'", L" (table 'T' in \"" + file + L"\")"},
        {"file only", L"XML element \"Key\" not found", L"", L" (in \"" + file + L"\")"},
        {"message names the file", L"Cannot read the XML file \"" + file + L"\": bad", L"table 'T'", L" (table 'T')"},
        {"message names the file, no item", L"Cannot read \"" + file + L"\"", L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(qiro::placeSuffix(c.message, file, c.item), c.suffix);
    }
}

// Runs `raise` inside a reader that names its place, and returns what leaves it.
std::exception_ptr rejected(const std::function<void()>& raise)
{
    try {
        try {
            raise();
        } catch (...) {
            // rethrowNamingPlace runs inside the catch, where the current exception is the one it
            // passes on.
            qiro::rethrowNamingPlace(file, L"table 'T'");
        }
    } catch (...) {
        // Keeping the exception lets each check rethrow it to test both its kind and its message.
        return std::current_exception();
    }
    // Reached only when raise threw nothing.
    return nullptr;
}

TEST(FileRejection, KindsStayAndMessagesNameThePlace)
{
    const std::wstring place = L" (table 'T' in \"" + file + L"\")";
    // Checks the message and handler record of a qiro::Exception; any other kind leaves this
    // lambda still in flight.
    const auto expectMessage = [&](const std::exception_ptr& failure, const std::wstring& message) {
        try {
            std::rethrow_exception(failure);
        } catch (const qiro::Exception& e) {
            EXPECT_EQ(e.getMessage(), message);
            EXPECT_NE(e.getExceptionHandler(), nullptr);
        }
    };

    std::exception_ptr failure = rejected([] { throw qiro::NotFoundExceptionImpl(L"Unknown operation in tables"); });
    EXPECT_THROW(std::rethrow_exception(failure), qiro::NotFoundException);
    expectMessage(failure, L"Unknown operation in tables" + place);

    // A kind from the xml library also keeps its type.
    failure = rejected([] { throw xml::OpenFailedExceptionImpl(L"The root is wrong"); });
    EXPECT_THROW(std::rethrow_exception(failure), xml::OpenFailedException);
    expectMessage(failure, L"The root is wrong" + place);

    failure = rejected([] { throw qiro::ExceptionImpl<qiro::Exception>(L"Parser failed"); });
    EXPECT_THROW(std::rethrow_exception(failure), qiro::Exception);
    expectMessage(failure, L"Parser failed" + place);

    // A standard exception with a message comes back as the same type, with the place appended to
    // its narrow what() text.
    failure = rejected([] { throw std::invalid_argument("invalid bitset char"); });
    try {
        std::rethrow_exception(failure);
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "invalid bitset char (table 'T' in \"D:\\system\\tables\\a.xml\")");
    }
    // out_of_range keeps its type; its message is not checked here.
    failure = rejected([] { throw std::out_of_range("subscript"); });
    EXPECT_THROW(std::rethrow_exception(failure), std::out_of_range);

    // Failures without a message of their own pass unchanged.
    EXPECT_THROW(std::rethrow_exception(rejected([] { throw util::InvalidItemReferenceExceptionImpl(); })),
                 util::InvalidItemReferenceException);
    EXPECT_THROW(std::rethrow_exception(rejected([] { throw std::bad_alloc(); })), std::bad_alloc);
    // Even a non-class value such as an int comes out as it went in.
    EXPECT_THROW(std::rethrow_exception(rejected([] { throw 7; })), int);
}

} // namespace
