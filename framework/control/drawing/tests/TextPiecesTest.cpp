#include "qiro/drawing/TextPieces.h"

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::wstring>;

TEST(SplitStringToList, Table)
{
    const struct {
        const wchar_t* text;
        Pieces pieces;
    } cases[] = {
        {L"%a%%b%", {L"a", L"b"}},
        {L"one", {L"one"}},
        {L"", {}},
        {L"%%%", {}},
        {L"a b%c", {L"a b", L"c"}},
    };
    for (const auto& c : cases) {
        Pieces pieces;
        qiro::drawing::splitStringToList(c.text, L'%', pieces);
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
}

TEST(SplitStringToList, AppendsToWhatIsThere)
{
    Pieces pieces{L"x"};
    qiro::drawing::splitStringToList(L"y%z", L'%', pieces);
    EXPECT_EQ(pieces, (Pieces{L"x", L"y", L"z"}));
}

TEST(KeyValuePieces, ReadInPairsKeyThenValue)
{
    using Pairs = std::vector<qiro::drawing::KeyValuePiece>;
    const struct {
        const wchar_t* text;
        Pairs pairs;
    } cases[] = {
        {L"%nam%Show 1%tim%2024-05-01 12:00%", {{L"nam", L"Show 1"}, {L"tim", L"2024-05-01 12:00"}}},
        {L"%nam% %tim% ", {{L"nam", L" "}, {L"tim", L" "}}},
        // Empty pieces are dropped before pairing, so two separators count as one.
        {L"Time%%12:00%Text%Fan failure", {{L"Time", L"12:00"}, {L"Text", L"Fan failure"}}},
        // A last key without a value is no pair.
        {L"Time%12:00%Text", {{L"Time", L"12:00"}}},
        {L"Text%", {}},
        {L"", {}},
        {L"%%%", {}},
        // A value may look like a key; pairs are read by position.
        {L"nam%tim%tim%x", {{L"nam", L"tim"}, {L"tim", L"x"}}},
        {L"\u00DCn\u00EF%c\u00F6d\u00E9 \u221E%&%\\n", {{L"\u00DCn\u00EF", L"c\u00F6d\u00E9 \u221E"}, {L"&", L"\\n"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(qiro::drawing::ReadKeyValuePieces(c.text), c.pairs) << c.text;
}

TEST(KeyValuePieces, ValueOfAKeyOrEmpty)
{
    const struct {
        const wchar_t* text;
        const wchar_t* key;
        const wchar_t* value;
    } cases[] = {
        {L"%nam%Show 1%tim%2024-05-01 12:00%", L"nam", L"Show 1"},
        {L"%nam%Show 1%tim%2024-05-01 12:00%", L"tim", L"2024-05-01 12:00"},
        {L"%nam%Show 1%tim%2024-05-01 12:00%", L"xyz", L""},
        {L"%nam%Show 1%tim%2024-05-01 12:00%", L"Nam", L""},  // exact, case included
        {L"%nam%Show 1%tim%2024-05-01 12:00%", L"", L""},
        {L"%nam%Show 1%tim%", L"tim", L""},                    // key without a value
        {L"%nam%first%nam%second", L"nam", L"first"},          // the first pair wins
        {L"%tim%nam%x%y", L"nam", L""},                         // "nam" is a value here, not a key
        {L"", L"nam", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qiro::drawing::ValueOfKey(c.text, c.key), c.value) << c.text << " " << c.key;
    }
}

TEST(SplitDescriptionLines, BreaksOnlyAtBackslashN)
{
    EXPECT_EQ(qiro::drawing::SplitDescriptionLines(L"Low\\nCut"), (Pieces{L"Low", L"Cut"}));
    EXPECT_EQ(qiro::drawing::SplitDescriptionLines(L"Low Cut"), (Pieces{L"Low Cut"}));
    // A real line feed is not the configuration's mark.
    EXPECT_EQ(qiro::drawing::SplitDescriptionLines(L"a\nb"), (Pieces{L"a\nb"}));
    EXPECT_EQ(qiro::drawing::SplitDescriptionLines(L"a\\n\\nb"), (Pieces{L"a", L"", L"b"}));
}

} // namespace
