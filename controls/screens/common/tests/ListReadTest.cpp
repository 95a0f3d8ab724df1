/*
 * Tests that ItemOrDefault and ItemOr give the item at an index inside the list and the default
 * anywhere else, including negative and extreme long long indices. It also tests that FirstChars
 * and LastChars give up to count characters from each end.
 */
#include "qiro/screens/ListRead.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace qiro::screens;

TEST(ListRead, IndexOutsideTheListGivesTheDefault)
{
    const std::vector<int> numbers{4, 5, 6};
    const std::vector<std::wstring> texts{L"a", L"b"};
    struct Case {
        long long index;
        int number;
        std::wstring text;
    };
    // Index 2 is inside numbers but past texts, so only the text falls back to its default, the
    // empty string.
    const Case cases[] = {{0, 4, L"a"}, {1, 5, L"b"}, {2, 6, L""}, {3, 0, L""},
                          {-1, 0, L""}, {LLONG_MIN, 0, L""}, {LLONG_MAX, 0, L""}};
    for (const Case& c : cases) {
        EXPECT_EQ(ItemOrDefault(numbers, c.index), c.number) << c.index;
        EXPECT_EQ(ItemOrDefault(texts, c.index), c.text) << c.index;
    }
    EXPECT_EQ(ItemOr(numbers, 7, -9), -9);
    EXPECT_EQ(ItemOrDefault(std::vector<int>{}, 0), 0);
}

TEST(ListRead, FirstAndLastChars)
{
    struct Case {
        std::wstring text;
        int count;
        std::wstring first;
        std::wstring last;
    };
    const Case cases[] = {
        {L"0123456789ABC", 6, L"012345", L"789ABC"},
        {L"AB", 6, L"AB", L"AB"},
        {L"ABCDEF", 6, L"ABCDEF", L"ABCDEF"},
        {L"", 6, L"", L""},
        {L"ABC", 0, L"", L""},
        {L"ABC", -3, L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstChars(c.text, c.count), c.first) << c.text << " " << c.count;
        EXPECT_EQ(LastChars(c.text, c.count), c.last) << c.text << " " << c.count;
    }
}

} // namespace
