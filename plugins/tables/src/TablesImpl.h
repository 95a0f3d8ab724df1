#pragma once

// The tables service: value tables and string tables by name, in two separate maps.

#include "StringTableImpl.h"
#include "TableImpl.h"

#include "tables/Tables.h"

#include <map>
#include <memory>
#include <string>

namespace tables {

class TablesImpl final : public Tables {
public:
    Table* getTable(const std::string& name) override;
    StringTable* getStringTable(const std::string& name) override;

    // A table of a name already held replaces the earlier one, which is deleted.
    void add(std::unique_ptr<TableImpl> table);
    void add(std::unique_ptr<StringTableImpl> table);
    void clear();
    std::size_t tableCount() const { return valueTables_.size(); }
    std::size_t stringTableCount() const { return stringTables_.size(); }

private:
    std::map<std::string, std::unique_ptr<TableImpl>> valueTables_;
    std::map<std::string, std::unique_ptr<StringTableImpl>> stringTables_;
};

} // namespace tables
