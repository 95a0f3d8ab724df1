/*
 * Serves one loaded table. The constructor keeps the rows twice, as doubles and as truncated
 * longs, so each overload searches cells of its own type. Value look-ups run a binary search, a
 * lower or upper bound with a reversed comparison for a descending table. They then turn its
 * position into a row: the nearest row, the row at or before, the row at or after, or the matching
 * row used for texts, mapped values and operations. Row-indexed getters check the index against
 * their own sequence and throw qiro::NotFoundException beyond it.
 */
#include "TableImpl.h"

#include "NumberText.h"
#include "Operation.h"

#include "qiro/Exception.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace tables {

namespace {

// Every row getter reports an index beyond its sequence this way.
[[noreturn]] void throwIndexOutOfBounds() { throw qiro::NotFoundExceptionImpl(L"index out of bounds"); }

// The first position whose cell does not come before key in the table's order; for a descending
// table, the first cell at or below key.
template <class T>
std::size_t lowerBoundIn(const std::vector<T>& cells, T key, bool descending)
{
    const auto found = descending ? std::lower_bound(cells.begin(), cells.end(), key, std::greater<T>())
                                  : std::lower_bound(cells.begin(), cells.end(), key, std::less<T>());
    return static_cast<std::size_t>(found - cells.begin());
}

// The first position whose cell comes after key in the table's order; equal cells are passed over,
// so key 5 in {0,5,5,10} gives 3.
template <class T>
std::size_t upperBoundIn(const std::vector<T>& cells, T key, bool descending)
{
    const auto found = descending ? std::upper_bound(cells.begin(), cells.end(), key, std::greater<T>())
                                  : std::upper_bound(cells.begin(), cells.end(), key, std::less<T>());
    return static_cast<std::size_t>(found - cells.begin());
}

double distance(double a, double b) { return std::fabs(a - b); }

// Computed in unsigned arithmetic, so the distance between the limits of long cannot overflow.
unsigned long distance(long a, long b)
{
    return a >= b ? static_cast<unsigned long>(a) - static_cast<unsigned long>(b)
                  : static_cast<unsigned long>(b) - static_cast<unsigned long>(a);
}

// The rows of the three searches from a binary search's position p (n = cells.size()).
template <class T>
long nearestRow(const std::vector<T>& cells, std::size_t p, T value)
{
    // Before the first cell or past the last, the end row is nearest; otherwise the two cells
    // around p are compared. With cells {0,10}, value 4 gives p 1 and row 0 (4 < 6), and value 5
    // ties and gives row 1.
    if (p == 0) return 0;
    if (p == cells.size()) return static_cast<long>(cells.size() - 1);
    // An equal distance gives the later row.
    return distance(value, cells[p - 1]) < distance(cells[p], value) ? static_cast<long>(p - 1) : static_cast<long>(p);
}

// The upper bound minus one is the last row at or before the value; a value before every row
// clamps to row 0, so -100 in {-90,0} gives 0.
long rowAtOrBefore(std::size_t upperBoundRow, std::size_t n)
{
    if (upperBoundRow == 0) return 0;
    if (upperBoundRow == n) return static_cast<long>(n - 1);
    return static_cast<long>(upperBoundRow - 1);
}

// A lower bound already is the first row at or after the value; past the last row it clamps to
// n-1, so 50 in {-90,0} gives 1.
long rowAtOrAfter(std::size_t lowerBoundRow, std::size_t n)
{
    if (lowerBoundRow == 0) return 0;
    if (lowerBoundRow == n) return static_cast<long>(n - 1);
    return static_cast<long>(lowerBoundRow);
}

// Each double row truncated toward zero and clamped to the range of long, so -69.25 becomes -69.
std::vector<long> longView(const std::vector<double>& values)
{
    std::vector<long> result;
    result.reserve(values.size());
    for (double value : values) result.push_back(truncateToLong(value));
    return result;
}

// Asks the vector to drop capacity left over from reading, since the table keeps it as long as it
// lives.
template <class T>
std::vector<T> trimmed(std::vector<T> sequence)
{
    sequence.shrink_to_fit();
    return sequence;
}

} // namespace

// NaN becomes 0, and values at or beyond the limits of long clamp to them, so the cast is reached
// only for values strictly between the limits, where it truncates toward zero.
long truncateToLong(double value)
{
    if (std::isnan(value)) return 0;
    constexpr double lowest = static_cast<double>(std::numeric_limits<long>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<long>::max());
    if (value <= lowest) return std::numeric_limits<long>::min();
    if (value >= highest) return std::numeric_limits<long>::max();
    return static_cast<long>(value);
}

// longs_ is built from data.values before that vector is moved into doubles_. This needs longs_
// declared ahead of doubles_ in the class; the other sequences are moved in.
TableImpl::TableImpl(TableData data)
    : longs_(longView(data.values)),
      doubles_(trimmed(std::move(data.values))),
      stringValues_(std::move(data.stringValues)),
      imageIndexes_(trimmed(std::move(data.imageIndexes))),
      ledRingBitmaps_(trimmed(std::move(data.ledRingBitmaps))),
      mappedValues_(trimmed(std::move(data.mappedValues))),
      name_(std::move(data.name)),
      minIndex_(data.minIndex),
      maxIndex_(data.maxIndex),
      increment_(data.increment),
      descending_(data.descending),
      kind_(data.kind),
      operation_(data.operation)
{
}

std::string TableImpl::getName() { return name_; }

long TableImpl::getValueAsLong(unsigned index)
{
    if (index >= longs_.size()) throwIndexOutOfBounds();
    return longs_[index];
}

const double& TableImpl::getValueAsDouble(unsigned index)
{
    if (index >= doubles_.size()) throwIndexOutOfBounds();
    return doubles_[index];
}

const std::string& TableImpl::getValueAsString(unsigned index)
{
    // Texts are kept by row, so any row that has one can be asked, also beyond the number of texts.
    const auto found = stringValues_.find(static_cast<long>(index));
    if (found == stringValues_.end()) throwIndexOutOfBounds();
    return found->second;
}

// Gives the position of the first matching text in row order, not its row key: with texts at rows
// 2 and 5, the text of row 5 gives 1. No match gives the number of texts.
long TableImpl::getIndex(std::string text)
{
    long count = 0;
    for (const auto& [row, rowText] : stringValues_) {
        if (rowText == text) return count;
        ++count;
    }
    return count;
}

// The nearest row, found from the lower bound in the cells of the argument's type; a long argument
// is compared with the truncated longs.
long TableImpl::getIndex(const double& value) { return nearestRow(doubles_, lowerBound(value), value); }
long TableImpl::getIndex(long value) { return nearestRow(longs_, lowerBound(value), value); }
// The lower index uses the upper bound, so rows equal to the value count as at or before it; the
// upper index uses the lower bound.
long TableImpl::getLowerIndex(const double& value) { return rowAtOrBefore(upperBound(value), rowCount()); }
long TableImpl::getLowerIndex(long value) { return rowAtOrBefore(upperBound(value), rowCount()); }
long TableImpl::getUpperIndex(const double& value) { return rowAtOrAfter(lowerBound(value), rowCount()); }
long TableImpl::getUpperIndex(long value) { return rowAtOrAfter(lowerBound(value), rowCount()); }
long TableImpl::getMinIndex() { return minIndex_; }
long TableImpl::getMaxIndex() { return maxIndex_; }

long TableImpl::getImageIndex(unsigned index)
{
    if (index >= imageIndexes_.size()) throwIndexOutOfBounds();
    return imageIndexes_[index];
}

std::uint32_t TableImpl::getLedRingBitmap(unsigned index)
{
    if (index >= ledRingBitmaps_.size()) throwIndexOutOfBounds();
    return ledRingBitmaps_[index];
}

// Takes the text of the row the lower bound matches, else gives the number as six-digit general
// text. With rows {-90,-69.25}, -80 takes row 1's text.
std::string TableImpl::getStringValue(const double& value)
{
    const std::string* text = rowText(lowerBound(value));
    return text != nullptr ? *text : doubleText(value);
}

std::string TableImpl::getStringValue(long value)
{
    const std::string* text = rowText(lowerBound(value));
    return text != nullptr ? *text : longText(value);
}

double TableImpl::getMappedValue(const double& value) { return mappedValue(lowerBound(value)); }
double TableImpl::getMappedValue(long value) { return mappedValue(lowerBound(value)); }

std::string TableImpl::getOperationString(const double& value, const double& parameter)
{
    // A table that names no operation shows the value as its plain text.
    if (operation_ == nullptr) return getStringValue(value);
    // An empty table applies the operation to the value itself; otherwise the operation gets the
    // matching row's stored value, so the display snaps to a row.
    const double x = rowCount() == 0 ? value : doubles_[matchingRow(lowerBound(value))];
    return operation_->format(operation_->apply(x, parameter));
}

bool TableImpl::isIndexIncrement() { return increment_ == IncrementKind::Index; }
bool TableImpl::isUnknownIncrement() { return increment_ == IncrementKind::Unknown; }

std::size_t TableImpl::lowerBound(double key) const { return lowerBoundIn(doubles_, key, descending_); }
std::size_t TableImpl::lowerBound(long key) const { return lowerBoundIn(longs_, key, descending_); }
std::size_t TableImpl::upperBound(double key) const { return upperBoundIn(doubles_, key, descending_); }
std::size_t TableImpl::upperBound(long key) const { return upperBoundIn(longs_, key, descending_); }

// A lower bound past the last row means the value lies beyond the table, so the last row matches;
// callers make sure there is at least one row.
std::size_t TableImpl::matchingRow(std::size_t lowerBoundRow) const
{
    return lowerBoundRow == rowCount() ? rowCount() - 1 : lowerBoundRow;
}

// Null for an empty table or when the matching row has no text; the pointer refers into the map
// held by the table.
const std::string* TableImpl::rowText(std::size_t lowerBoundRow) const
{
    if (rowCount() == 0) return nullptr;
    const auto found = stringValues_.find(static_cast<long>(matchingRow(lowerBoundRow)));
    return found != stringValues_.end() ? &found->second : nullptr;
}

// A table without mapped values maps every value to 0.0.
double TableImpl::mappedValue(std::size_t lowerBoundRow) const
{
    if (mappedValues_.empty()) return 0.0;
    // A row beyond the mapped values is an error of the table file, reported as out of range.
    return mappedValues_.at(matchingRow(lowerBoundRow));
}

} // namespace tables
