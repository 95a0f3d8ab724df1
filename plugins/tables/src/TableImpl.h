#pragma once

// A read-only value table: rows sorted by value (rising, or falling when descending), searched
// by binary search.

#include "TableData.h"

#include "tables/Tables.h"

namespace tables {

// A double as a long: truncated towards zero, clamped to the range of long, NaN as 0.
long truncateToLong(double value);

class TableImpl final : public Table {
public:
    explicit TableImpl(TableData data);

    ValueKind kind() const { return kind_; }
    bool isDescending() const { return descending_; }
    std::size_t rowCount() const { return doubles_.size(); }

    std::string getName() override;
    long getValueAsLong(unsigned index) override;
    const double& getValueAsDouble(unsigned index) override;
    const std::string& getValueAsString(unsigned index) override;
    long getIndex(std::string text) override;
    long getIndex(const double& value) override;
    long getIndex(long value) override;
    long getLowerIndex(const double& value) override;
    long getLowerIndex(long value) override;
    long getUpperIndex(const double& value) override;
    long getUpperIndex(long value) override;
    long getMinIndex() override;
    long getMaxIndex() override;
    long getImageIndex(unsigned index) override;
    std::uint32_t getLedRingBitmap(unsigned index) override;
    std::string getStringValue(const double& value) override;
    std::string getStringValue(long value) override;
    double getMappedValue(const double& value) override;
    double getMappedValue(long value) override;
    std::string getOperationString(const double& value, const double& parameter) override;
    bool isIndexIncrement() override;
    bool isUnknownIncrement() override;

private:
    // Row positions of the binary searches; rowCount() means past the end.
    std::size_t lowerBound(double key) const;
    std::size_t lowerBound(long key) const;
    std::size_t upperBound(double key) const;
    std::size_t upperBound(long key) const;
    // The row a value matches for its text, mapped value and operation: the lower bound, or the
    // last row past the end.
    std::size_t matchingRow(std::size_t lowerBoundRow) const;
    // The matching row's text, null when it has none (the caller then formats the value).
    const std::string* rowText(std::size_t lowerBoundRow) const;
    double mappedValue(std::size_t lowerBoundRow) const;

    // Both views of every cell live here, so a converted value can be returned by reference.
    std::vector<long> longs_;
    std::vector<double> doubles_;
    std::map<long, std::string> stringValues_;
    std::vector<long> imageIndexes_;
    std::vector<std::uint32_t> ledRingBitmaps_;
    std::vector<double> mappedValues_;
    std::string name_;
    long minIndex_;
    long maxIndex_;
    IncrementKind increment_;
    bool descending_;
    ValueKind kind_;
    const Operation* operation_;
};

} // namespace tables
