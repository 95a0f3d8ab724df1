/*
 * Tests ValueCell, which holds one value of one of seven kinds. read(out) returns true and writes
 * out only when out's type matches the kind held, and leaves out untouched otherwise. A string
 * cell keeps its own text, so the caller's string may change or end after construction, and a NaN
 * double reads back as NaN. pointed<T>(kind) gives the address of the object the cell was built
 * from only for a string-vector cell asked with its own kind. It gives null for any other kind and
 * for an integer cell.
 */
#include "qiro/ValueCell.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qiro::ValueCell;
using qiro::ValueKind;

TEST(ValueCell, ReadsOnlyTheKindItHolds)
{
    const double number = 2.5;
    const std::wstring text = L"Field";
    const std::vector<int> ints{1, 2};
    const std::vector<double> doubles{0.5};
    const std::vector<std::wstring> strings{L"a", L"b"};
    const std::list<std::wstring> strList{L"x"};
    const ValueCell cells[] = {ValueCell(7), ValueCell(number), ValueCell(text), ValueCell(ints),
                               ValueCell(doubles), ValueCell(strings), ValueCell(strList)};
    const ValueKind kinds[] = {ValueKind::Integer, ValueKind::Double, ValueKind::String, ValueKind::IntVector,
                               ValueKind::DoubleVector, ValueKind::StringVector, ValueKind::StringList};
    for (size_t i = 0; i < std::size(cells); ++i) {
        SCOPED_TRACE(i);
        const ValueCell& cell = cells[i];
        EXPECT_EQ(cell.kind(), kinds[i]);
        // Sentinel values that a failed read must leave unchanged.
        int integer = -1;
        double real = -1;
        std::wstring string = L"unchanged";
        std::vector<int> intVector{9};
        std::vector<double> doubleVector{9};
        std::vector<std::wstring> stringVector{L"9"};
        std::list<std::wstring> stringList{L"9"};
        EXPECT_EQ(cell.read(integer), i == 0);
        EXPECT_EQ(cell.read(real), i == 1);
        EXPECT_EQ(cell.read(string), i == 2);
        EXPECT_EQ(cell.read(intVector), i == 3);
        EXPECT_EQ(cell.read(doubleVector), i == 4);
        EXPECT_EQ(cell.read(stringVector), i == 5);
        EXPECT_EQ(cell.read(stringList), i == 6);
        // Only the matching read may change its variable, for example integer becomes 7 just for
        // the first cell.
        EXPECT_EQ(integer, i == 0 ? 7 : -1);
        EXPECT_EQ(real, i == 1 ? 2.5 : -1);
        EXPECT_EQ(string, i == 2 ? text : L"unchanged");
        EXPECT_EQ(intVector, i == 3 ? ints : std::vector<int>{9});
        EXPECT_EQ(doubleVector, i == 4 ? doubles : std::vector<double>{9});
        EXPECT_EQ(stringVector, i == 5 ? strings : std::vector<std::wstring>{L"9"});
        EXPECT_EQ(stringList, i == 6 ? strList : std::list<std::wstring>{L"9"});
    }
}

TEST(ValueCell, CopiesSoTheCallersValueNeedNotOutliveTheCall)
{
    std::wstring stored;
    {
        std::wstring temporary = L"Copy Paste Yellow";
        ASSERT_TRUE(ValueCell(temporary).read(stored));
        // Changing the source after construction must not reach the stored text.
        temporary.assign(L"changed");
    }
    EXPECT_EQ(stored, L"Copy Paste Yellow");

    double nan = std::nan("");
    double out = 0;
    ASSERT_TRUE(ValueCell(nan).read(out));
    EXPECT_TRUE(std::isnan(out));
}

TEST(ValueCell, GivesThePointedValueOnlyForItsKind)
{
    const std::vector<std::wstring> strings{L"a"};
    const ValueCell cell(strings);
    // The pointer equals the address of the caller's vector itself.
    EXPECT_EQ(cell.pointed<std::vector<std::wstring>>(ValueKind::StringVector), &strings);
    EXPECT_EQ(cell.pointed<std::list<std::wstring>>(ValueKind::StringList), nullptr);
    // An integer cell gives null even when asked with its own kind.
    EXPECT_EQ(ValueCell(3).pointed<int>(ValueKind::Integer), nullptr);
}

} // namespace
