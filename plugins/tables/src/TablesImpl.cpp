/*
 * Keeps the loaded tables by name in two maps that own them; lookups throw NotFoundException
 * naming the table. Returned pointers stay valid until their table is replaced by add or removed
 * by clear.
 */
#include "TablesImpl.h"

#include "qiro/Exception.h"

namespace tables {

namespace {

[[noreturn]] void throwTableNotFound(const std::string& name)
{
    throw qiro::NotFoundExceptionImpl("Table '" + name + "' not found");
}

} // namespace

Table* TablesImpl::getTable(const std::string& name)
{
    const auto found = valueTables_.find(name);
    if (found == valueTables_.end()) throwTableNotFound(name);
    return found->second.get();
}

StringTable* TablesImpl::getStringTable(const std::string& name)
{
    const auto found = stringTables_.find(name);
    if (found == stringTables_.end()) throwTableNotFound(name);
    return found->second.get();
}

void TablesImpl::add(std::unique_ptr<TableImpl> table)
{
    // The name is taken first, because the pointer is empty once moved into the map.
    const std::string name = table->getName();
    valueTables_[name] = std::move(table);
}

void TablesImpl::add(std::unique_ptr<StringTableImpl> table)
{
    const std::string name = table->getName();
    stringTables_[name] = std::move(table);
}

void TablesImpl::clear()
{
    // Deletes every table, so pointers handed out by the getters dangle afterwards.
    valueTables_.clear();
    stringTables_.clear();
}

} // namespace tables
