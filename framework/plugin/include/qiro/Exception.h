#pragma once

// The exception family thrown and caught across library boundaries. Each exception carries a
// wide message and the crash handler's record made when it was constructed; copies share the
// record, so it is deleted exactly once.

#include "exceptionhandler/ExceptionHandler.h"

#include <memory>
#include <string>

namespace qiro {

class Exception {
public:
    virtual const std::wstring& getMessage() const = 0;
    virtual exceptionhandler::ExceptionHandler* getExceptionHandler() const = 0;
    virtual ~Exception() = default;
};

class NotFoundException : public Exception {};

// Thrown by value when a search string names a plug-in, item or attribute that does not exist.
// Deliberately not a qiro::Exception.
struct InvalidSearchString {
    std::string component;
};

template <class Interface>
class ExceptionImpl : public Interface {
public:
    explicit ExceptionImpl(const std::wstring& message)
        : message_(message),
          handler_(exceptionhandler::ExceptionHandler::create(typeid(ExceptionImpl<Interface>*), message))
    {
    }

    const std::wstring& getMessage() const override { return message_; }
    exceptionhandler::ExceptionHandler* getExceptionHandler() const override { return handler_.get(); }

private:
    std::wstring message_;
    std::shared_ptr<exceptionhandler::ExceptionHandler> handler_;
};

class NotFoundExceptionImpl : public ExceptionImpl<NotFoundException> {
public:
    explicit NotFoundExceptionImpl(const std::wstring& message);
    explicit NotFoundExceptionImpl(const std::string& message);
    explicit NotFoundExceptionImpl(const char* message) : NotFoundExceptionImpl(std::string(message)) {}
    explicit NotFoundExceptionImpl(const wchar_t* message) : NotFoundExceptionImpl(std::wstring(message)) {}
};

} // namespace qiro

namespace util {

class InvalidItemReferenceException : public qiro::Exception {};

class InvalidItemReferenceExceptionImpl : public qiro::ExceptionImpl<InvalidItemReferenceException> {
public:
    InvalidItemReferenceExceptionImpl();
};

} // namespace util
