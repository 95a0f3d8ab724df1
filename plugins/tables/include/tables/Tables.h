#pragma once

// The service of the plug-in "Tables": value tables and string tables read from the tables
// folder, served by name. Reach it with getPlugin(L"Tables"), a null test, a conversion to
// tables::QiroTables and getTables(). The objects belong to the plug-in and stay valid until
// it is stopped.

#include "qiro/Plugin.h"

#include <cstdint>
#include <string>

namespace tables {

// Maps a row index to a value and back, with optional display data per row. A table holds
// either longs or doubles; use the overloads of its kind (the other kind is converted).
class Table {
public:
    virtual std::string getName() = 0;
    virtual long getValueAsLong(unsigned index) = 0;
    virtual const double& getValueAsDouble(unsigned index) = 0;
    virtual const std::string& getValueAsString(unsigned index) = 0;
    virtual long getIndex(std::string text) = 0;
    // The row whose value is nearest; an equal distance gives the later row.
    virtual long getIndex(const double& value) = 0;
    virtual long getIndex(long value) = 0;
    // The last row at or before the value (clamped to the first and last row).
    virtual long getLowerIndex(const double& value) = 0;
    virtual long getLowerIndex(long value) = 0;
    // The first row at or after the value (clamped to the first and last row).
    virtual long getUpperIndex(const double& value) = 0;
    virtual long getUpperIndex(long value) = 0;
    virtual long getMinIndex() = 0;
    virtual long getMaxIndex() = 0;
    virtual long getImageIndex(unsigned index) = 0;
    virtual std::uint32_t getLedRingBitmap(unsigned index) = 0;
    // The display text of the row matching the value, else the value as text.
    virtual std::string getStringValue(const double& value) = 0;
    virtual std::string getStringValue(long value) = 0;
    virtual double getMappedValue(const double& value) = 0;
    virtual double getMappedValue(long value) = 0;
    // The matching row's value converted by the table's operation and formatted for display.
    virtual std::string getOperationString(const double& value, const double& parameter) = 0;
    virtual bool isIndexIncrement() = 0;
    virtual bool isUnknownIncrement() = 0;

protected:
    ~Table() = default;
};

class StringTable {
public:
    virtual const std::string& getName() = 0;
    // Throws qiro::NotFoundException "Key '<key>' not found".
    virtual const std::string& getString(const std::string& key) = 0;

protected:
    ~StringTable() = default;
};

class Tables {
public:
    // Both throw qiro::NotFoundException "Table '<name>' not found".
    virtual Table* getTable(const std::string& name) = 0;
    virtual StringTable* getStringTable(const std::string& name) = 0;

protected:
    ~Tables() = default;
};

// The plug-in's interface: the thirteen operations of qiro::Plugin, then the service slot.
class QiroTables : public qiro::Plugin {
public:
    virtual Tables* getTables() = 0;

protected:
    ~QiroTables() = default;
};

} // namespace tables
