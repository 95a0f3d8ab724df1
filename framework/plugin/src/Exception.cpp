/*
 * Defines exception constructors: a narrow message is widened byte for byte before it is stored,
 * and the invalid-item-reference exception carries an empty message.
 */
#include "qiro/Exception.h"
#include "qiro/Text.h"

namespace qiro {

NotFoundExceptionImpl::NotFoundExceptionImpl(const std::wstring& message) : ExceptionImpl(message) {}

NotFoundExceptionImpl::NotFoundExceptionImpl(const std::string& message) : ExceptionImpl(widen(message)) {}

} // namespace qiro

namespace util {

InvalidItemReferenceExceptionImpl::InvalidItemReferenceExceptionImpl() : ExceptionImpl(std::wstring()) {}

} // namespace util
