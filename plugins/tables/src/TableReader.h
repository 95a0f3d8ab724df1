#pragma once

// Builds value tables and string tables from their elements in a table file.

#include "StringTableImpl.h"
#include "TableData.h"
#include "TableImpl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace xml {
class Node;
}

namespace tables {

// The element's "Name" attribute, narrowed.
std::string tableName(xml::Node& element);

// A "LedRingBitmap" text of exactly 21 characters is a bit pattern, bit 20 first (another
// character than "0" or "1" throws std::invalid_argument); any other text is the number
// `numberValue`, which the caller reads as an integer.
std::uint32_t ledRingBitmap(const std::string& text, long numberValue);

// "Index", "Value" or anything else.
IncrementKind incrementKind(const std::string& text);

// The contents of a "Table" element. Throws qiro::NotFoundException for an unknown operation,
// TableFileException for a range without a sane number of rows.
TableData readTableData(xml::Node& element, const std::string& name);
std::unique_ptr<TableImpl> readTable(xml::Node& element, const std::string& name);

// A "StringTable" element; the first entry of a key wins.
std::unique_ptr<StringTableImpl> readStringTable(xml::Node& element, const std::string& name);

} // namespace tables
