// Value tables: the three searches, the indexed accessors, display texts, mapped values and
// operation strings.

#include "Operation.h"
#include "TableImpl.h"
#include "TableReader.h"

#include "qiro/Exception.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

namespace tables {
namespace {

// maxIndex is rows minus one, as the loading gives tables without the attribute.
TableImpl makeTable(ValueKind kind, std::vector<double> values, bool descending = false)
{
    TableData data;
    data.name = "Test";
    data.kind = kind;
    data.maxIndex = static_cast<long>(values.size()) - 1;
    data.values = std::move(values);
    data.descending = descending;
    return TableImpl(std::move(data));
}

// Factories, so each lookup case builds its own table through a function pointer.
TableImpl risingDouble() { return makeTable(ValueKind::Double, {-30.5, -30.0, -29.0}); }
TableImpl risingLong() { return makeTable(ValueKind::Long, {0, 10, 20}); }
TableImpl descendingLong() { return makeTable(ValueKind::Long, {10, 5, 0}, true); }
TableImpl longLimits() { return makeTable(ValueKind::Long, {LONG_MIN, LONG_MAX}); }
TableImpl empty() { return makeTable(ValueKind::Double, {}); }
TableImpl singleRow() { return makeTable(ValueKind::Double, {5.0}); }

// nearest, lower and upper are the indexes expected from getIndex, getLowerIndex and
// getUpperIndex.
template <class Key>
struct Lookup {
    const char* table;
    TableImpl (*make)();
    Key value;
    long nearest, lower, upper;
};

// The double or the long overloads, as the key's type chooses.
template <class Key, std::size_t N>
void expectLookups(const Lookup<Key> (&cases)[N])
{
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " at " + std::to_string(c.value));
        TableImpl table = c.make();
        EXPECT_EQ(table.getIndex(c.value), c.nearest);
        EXPECT_EQ(table.getLowerIndex(c.value), c.lower);
        EXPECT_EQ(table.getUpperIndex(c.value), c.upper);
    }
}

// Lower and upper bracket the key. For -29.7 these are rows 1 (-30) and 2 (-29), and the nearest
// is row 1 at 0.3 against 0.7. Keys outside the rows clamp to the end row, and an empty table
// gives 0 for every search.
const Lookup<double> doubleLookups[] = {
    {"rising double", risingDouble, -30.0, 1, 1, 1},
    {"rising double", risingDouble, -29.7, 1, 1, 2},
    {"rising double", risingDouble, -29.6, 1, 1, 2},
    {"rising double", risingDouble, -29.5, 2, 1, 2}, // equal distance: the later row
    {"rising double", risingDouble, -30.5, 0, 0, 0},
    {"rising double", risingDouble, -100.0, 0, 0, 0}, // clamped to the first row
    {"rising double", risingDouble, 0.0, 2, 2, 2},    // clamped to the last row
    {"empty", empty, 3.0, 0, 0, 0},
    {"single row", singleRow, 0.0, 0, 0, 0},
    {"single row", singleRow, 5.0, 0, 0, 0},
    {"single row", singleRow, 9.0, 0, 0, 0},
};

TEST(TableLookup, DoubleKeys) { expectLookups(doubleLookups); }

// In a descending table, lower and upper are still the earlier and the later row of the bracketing
// pair: 7 lies between rows 0 (10) and 1 (5). For 7 the nearest is row 1 (distance 2 against 3),
// and for 8 it is row 0.
const Lookup<long> longLookups[] = {
    {"descending long", descendingLong, 7, 1, 0, 1},
    {"descending long", descendingLong, 3, 1, 1, 2},
    {"descending long", descendingLong, 8, 0, 0, 1},
    {"descending long", descendingLong, 5, 1, 1, 1},
    {"descending long", descendingLong, 100, 0, 0, 0},
    {"descending long", descendingLong, -5, 2, 2, 2},
    {"rising long", risingLong, 5, 1, 0, 1}, // equal distance: the later row
    {"rising long", risingLong, 4, 0, 0, 1},
    // Distances of 2^31 - 1 and 2^31: no overflow near the limits of long.
    {"long limits", longLimits, -1, 0, 0, 1},
    {"long limits", longLimits, 0, 1, 0, 1},
    {"long limits", longLimits, LONG_MAX, 1, 1, 1},
    {"long limits", longLimits, LONG_MIN, 0, 0, 0},
    {"empty", empty, 3, 0, 0, 0},
    {"single row", singleRow, 9, 0, 0, 0},
};

TEST(TableLookup, LongKeys) { expectLookups(longLookups); }

TEST(TableLookup, LongKeysOnADoubleTableCompareTheTruncatedCells)
{
    TableImpl table = makeTable(ValueKind::Double, {-2.5, 0.5, 1.5, 3.5});
    // Cells as longs: -2, 0, 1, 3.
    EXPECT_EQ(table.getUpperIndex(1L), 2);
    EXPECT_EQ(table.getLowerIndex(2L), 2);
    // -1 lies 1 from both -2 and 0, so the later row, 1, wins.
    EXPECT_EQ(table.getIndex(-1L), 1);
}

TEST(TableValues, AccessorsConvertBetweenKinds)
{
    TableImpl doubles = makeTable(ValueKind::Double, {-1e20, -1.5, 1.9, 1e20});
    // Values outside long clamp to its limits; the others truncate toward zero, so -1.5 gives -1
    // and 1.9 gives 1.
    EXPECT_EQ(doubles.getValueAsLong(0), LONG_MIN);
    EXPECT_EQ(doubles.getValueAsLong(1), -1);
    EXPECT_EQ(doubles.getValueAsLong(2), 1);
    EXPECT_EQ(doubles.getValueAsLong(3), LONG_MAX);
    EXPECT_EQ(doubles.getValueAsDouble(2), 1.9);

    TableImpl longs = makeTable(ValueKind::Long, {LONG_MIN, -7, LONG_MAX});
    EXPECT_EQ(longs.getValueAsLong(1), -7);
    EXPECT_EQ(longs.getValueAsDouble(0), static_cast<double>(LONG_MIN));
    // The converted value lives in the table: the reference stays valid and stable.
    const double& cell = longs.getValueAsDouble(2);
    EXPECT_EQ(&cell, &longs.getValueAsDouble(2));
    EXPECT_EQ(cell, static_cast<double>(LONG_MAX));
}

TEST(TableValues, TruncationClampsAndIgnoresNan)
{
    EXPECT_EQ(truncateToLong(2.99), 2);
    EXPECT_EQ(truncateToLong(-2.99), -2);
    EXPECT_EQ(truncateToLong(3e9), LONG_MAX);
    EXPECT_EQ(truncateToLong(-3e9), LONG_MIN);
    // NaN gives 0.
    EXPECT_EQ(truncateToLong(std::numeric_limits<double>::quiet_NaN()), 0);
}

void expectIndexOutOfBounds(const std::function<void()>& call, const char* what)
{
    SCOPED_TRACE(what);
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const qiro::NotFoundException& e) {
        EXPECT_EQ(e.getMessage(), L"index out of bounds");
    }
}

// Each sequence is checked against its own length: 3 values, 1 image index, 1 bitmap. Texts are
// keyed by row, so a row without text throws like a row beyond the end.
TEST(TableValues, IndexesOutsideTheirSequencesThrow)
{
    TableData data;
    data.kind = ValueKind::Long;
    data.values = {1, 2, 3};
    data.imageIndexes = {7};
    data.ledRingBitmaps = {0x100001};
    data.stringValues = {{0, "one"}, {2, "three"}};
    TableImpl table(std::move(data));

    EXPECT_EQ(table.getImageIndex(0), 7);
    EXPECT_EQ(table.getLedRingBitmap(0), 0x100001u);
    EXPECT_EQ(table.getValueAsString(0), "one");

    expectIndexOutOfBounds([&] { table.getValueAsLong(3); }, "getValueAsLong");
    expectIndexOutOfBounds([&] { table.getValueAsDouble(3); }, "getValueAsDouble");
    expectIndexOutOfBounds([&] { table.getImageIndex(1); }, "getImageIndex");
    expectIndexOutOfBounds([&] { table.getLedRingBitmap(1); }, "getLedRingBitmap");
    expectIndexOutOfBounds([&] { table.getValueAsString(1); }, "getValueAsString of a row without text");
    expectIndexOutOfBounds([&] { table.getValueAsString(3); }, "getValueAsString beyond the rows");
    expectIndexOutOfBounds([&] { empty().getValueAsLong(0); }, "getValueAsLong of an empty table");
    // Row 2 lies beyond the number of texts (two), but it has one.
    EXPECT_EQ(table.getValueAsString(2), "three");
}

// A key gets the text of its matching row, the first row at or above it, clamped at both ends. If
// that row has no text, the key itself is formatted: -89 gives "-89", not row 1's -80.
TEST(TableTexts, StringValueUsesTheMatchingRowNotTheNearest)
{
    TableData data;
    data.kind = ValueKind::Double;
    data.values = {-90.0, -80.0, -70.0};
    data.stringValues = {{0, "Mute"}, {2, "Top"}};
    TableImpl table(std::move(data));

    EXPECT_EQ(table.getStringValue(-90.0), "Mute");
    EXPECT_EQ(table.getStringValue(-95.0), "Mute");
    // Nearest would be row 0; the matching row is the lower bound, row 1, which has no text.
    EXPECT_EQ(table.getStringValue(-89.0), "-89");
    EXPECT_EQ(table.getStringValue(-85.5), "-85.5");
    EXPECT_EQ(table.getStringValue(-71.0), "Top");
    EXPECT_EQ(table.getStringValue(0.0), "Top"); // past the end: the last row
    EXPECT_EQ(table.getStringValue(-95L), "Mute");
    EXPECT_EQ(table.getStringValue(-85L), "-85");
}

struct NumberTextCase {
    double value;
    const char* text;
};

// The expected texts show six significant digits: 1234567 gives "1.23457e+06".
TEST(TableTexts, ValuesWithoutTextAreFormattedLikeADefaultStream)
{
    TableImpl table = empty();
    const NumberTextCase cases[] = {{0.1, "0.1"},         {-60.0, "-60"},     {1000.0, "1000"},
                                    {1234567.0, "1.23457e+06"}, {1e-5, "1e-05"}, {0.5, "0.5"}};
    for (const auto& c : cases) EXPECT_EQ(table.getStringValue(c.value), c.text);
    EXPECT_EQ(table.getStringValue(-90L), "-90");
    // The expected text is LONG_MIN for a 32-bit long.
    EXPECT_EQ(table.getStringValue(LONG_MIN), "-2147483648");
}

// A text's index is its position among the texts in row order. An unknown text gives the number of
// texts, 3, and an empty table gives 0.
TEST(TableTexts, IndexOfATextCountsTheTextsInRowOrder)
{
    TableData data;
    data.values = {0, 1, 2};
    data.stringValues = {{0, "Off"}, {1, "On"}, {2, "Auto"}};
    TableImpl table(std::move(data));
    EXPECT_EQ(table.getIndex(std::string("Off")), 0);
    EXPECT_EQ(table.getIndex(std::string("Auto")), 2);
    EXPECT_EQ(table.getIndex(std::string("none")), 3);
    EXPECT_EQ(empty().getIndex(std::string("Off")), 0);
}

TEST(TableMappedValues, UseTheMatchingRow)
{
    TableData data;
    data.values = {0, 10, 20};
    // Two mapped values for three rows.
    data.mappedValues = {0.5, 1.5};
    TableImpl table(std::move(data));

    EXPECT_EQ(table.getMappedValue(0.0), 0.5);
    EXPECT_EQ(table.getMappedValue(5.0), 1.5);
    EXPECT_EQ(table.getMappedValue(10L), 1.5);
    // 15 matches row 2, which has no mapped value, so the lookup throws std::out_of_range, not
    // NotFoundException.
    EXPECT_THROW(table.getMappedValue(15.0), std::out_of_range);
    EXPECT_THROW(table.getMappedValue(25L), std::out_of_range);
    // A table without mapped values gives 0.0 and does not throw.
    EXPECT_EQ(risingLong().getMappedValue(10L), 0.0);
}

TEST(TableOperations, OperationStringsConvertTheMatchingRowsValue)
{
    TableData data;
    data.kind = ValueKind::Double;
    data.values = {0.5, 1.0, 2.0};
    data.operation = &RT60Operation::instance();
    TableImpl rt60(std::move(data));
    // Row 1 (1.0): (1 * 64 * 10 + 32) / 64 = 10.5.
    EXPECT_EQ(rt60.getOperationString(0.8, 10.0), "10.5 ms");
    // Past the end: the last row (2.0): (2 * 64 * 20 + 32) / 64 = 40.5.
    EXPECT_EQ(rt60.getOperationString(9.0, 20.0), "40.5 ms");

    TableData emptyDelay;
    emptyDelay.kind = ValueKind::Double;
    emptyDelay.operation = &DelayCoefficientToTime::instance();
    // No rows: the value itself.
    EXPECT_EQ(TableImpl(std::move(emptyDelay)).getOperationString(2.5, 4.0), "10ms");

    // No operation: the plain display text.
    EXPECT_EQ(risingDouble().getOperationString(-29.9, 3.0), "-29.9");
}

TEST(TableIncrements, KindsAndIndexRange)
{
    struct Case {
        IncrementKind kind;
        bool index, unknown;
    };
    for (const Case c : {Case{IncrementKind::Index, true, false}, Case{IncrementKind::Value, false, false},
                         Case{IncrementKind::Unknown, false, true}}) {
        TableData data;
        data.increment = c.kind;
        data.minIndex = 2;
        data.maxIndex = 9;
        // minIndex and maxIndex come back as given, with no rows to check them against.
        TableImpl table(std::move(data));
        EXPECT_EQ(table.isIndexIncrement(), c.index);
        EXPECT_EQ(table.isUnknownIncrement(), c.unknown);
        EXPECT_EQ(table.getMinIndex(), 2);
        EXPECT_EQ(table.getMaxIndex(), 9);
    }
}

TEST(TableIncrements, KindFromText)
{
    EXPECT_EQ(incrementKind("Index"), IncrementKind::Index);
    EXPECT_EQ(incrementKind("Value"), IncrementKind::Value);
    // Only the exact texts are recognized; any other case or text is Unknown.
    EXPECT_EQ(incrementKind("index"), IncrementKind::Unknown);
    EXPECT_EQ(incrementKind(""), IncrementKind::Unknown);
}

TEST(TableLedRing, BitPatternsOfTwentyOneCharactersElseNumbers)
{
    EXPECT_EQ(ledRingBitmap("100000000000000000001", 0), 0x100001u);
    // Eleven trailing 1s give 0x7FF.
    EXPECT_EQ(ledRingBitmap("000000000011111111111", 0), 0x7FFu);
    EXPECT_EQ(ledRingBitmap("5", 5), 5u);
    // Text of another length gives the second argument.
    EXPECT_EQ(ledRingBitmap("10000000000000000000", 7), 7u); // 20 characters: a number
    // Any character other than 0 or 1 in a 21-character text throws.
    EXPECT_THROW(ledRingBitmap("10000000000000000000x", 0), std::invalid_argument);
}

} // namespace
} // namespace tables
