/*
 * Tests bounds-checked reads from containers and strings. ItemOrDefault and ItemOr return the
 * element when a signed 64-bit index lies inside the container. Otherwise they return a
 * default-constructed value (0, empty text, an empty vector) or the caller's fallback. FirstChars
 * and LastChars take at most a given number of leading or trailing characters.
 */
#include "qiro/drawing/ListRead.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {

using namespace qiro::drawing;

TEST(ListRead, IndexOutsideTheListGivesTheDefault)
{
    const std::vector<int> numbers{4, 5, 6};
    const std::vector<std::wstring> texts{L"a", L"b"};
    const std::array<std::vector<double>, 2> curves{std::vector<double>{1.5}, std::vector<double>{2.5, 3.5}};
    struct Case {
        long long index;
        int number;
        std::wstring text;
        std::size_t curvePoints;
    };
    // Every negative index and every index at or past the size falls back, including LLONG_MIN,
    // LLONG_MAX, INT_MIN and INT_MAX.
    const Case cases[] = {{0, 4, L"a", 1},  {1, 5, L"b", 2},         {2, 6, L"", 0},         {3, 0, L"", 0},
                          {-1, 0, L"", 0}, {-3, 0, L"", 0},         {LLONG_MIN, 0, L"", 0}, {LLONG_MAX, 0, L"", 0},
                          {INT_MIN, 0, L"", 0}, {INT_MAX, 0, L"", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ItemOrDefault(numbers, c.index), c.number) << c.index;
        EXPECT_EQ(ItemOrDefault(texts, c.index), c.text) << c.index;
        EXPECT_EQ(ItemOrDefault(curves, c.index).size(), c.curvePoints) << c.index;
    }
    EXPECT_EQ(ItemOr(numbers, 7, -9), -9);
    EXPECT_EQ(ItemOr(numbers, -1, -9), -9);
    EXPECT_EQ(ItemOr(numbers, 2, -9), 6);
    EXPECT_EQ(ItemOrDefault(std::vector<int>{}, 0), 0);
    // An entry in the list is returned itself, not a copy.
    const std::vector<double> none;
    // ItemOr returns a reference, so comparing addresses shows whether the element itself or the
    // fallback object was given back.
    EXPECT_EQ(&ItemOr(curves, 1, none), &curves[1]);
    EXPECT_EQ(&ItemOr(curves, 2, none), &none);
}

TEST(ListRead, FirstAndLastChars)
{
    struct Case {
        std::wstring text;
        int count;
        std::wstring first;
        std::wstring last;
    };
    // A count of zero or less, down to INT_MIN, yields empty text. A count at or beyond the length
    // yields the whole text.
    const Case cases[] = {
        {L"0123456789ABC", 6, L"012345", L"789ABC"},
        {L"AB", 6, L"AB", L"AB"},
        {L"ABCDEF", 6, L"ABCDEF", L"ABCDEF"},
        {L"", 6, L"", L""},
        {L"ABC", 0, L"", L""},
        {L"ABC", -3, L"", L""},
        {L"ABC", INT_MIN, L"", L""},
        {L"ABC", INT_MAX, L"ABC", L"ABC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstChars(c.text, c.count), c.first) << c.text << " " << c.count;
        EXPECT_EQ(LastChars(c.text, c.count), c.last) << c.text << " " << c.count;
    }
}

} // namespace
