#pragma once

// A table file whose contents cannot make a table (a range without a sane number of rows).
// The loader reports it like a file that cannot be read.

#include "qiro/Exception.h"

namespace tables {

class TableFileException : public qiro::Exception {};

class TableFileExceptionImpl : public qiro::ExceptionImpl<TableFileException> {
public:
    explicit TableFileExceptionImpl(const std::wstring& message) : ExceptionImpl(message) {}
};

} // namespace tables
