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

TEST(SplitDescriptionLines, BreaksOnlyAtBackslashN)
{
    EXPECT_EQ(qiro::drawing::SplitDescriptionLines(L"Low\\nCut"), (Pieces{L"Low", L"Cut"}));
    EXPECT_EQ(qiro::drawing::SplitDescriptionLines(L"Low Cut"), (Pieces{L"Low Cut"}));
    // A real line feed is not the configuration's mark.
    EXPECT_EQ(qiro::drawing::SplitDescriptionLines(L"a\nb"), (Pieces{L"a\nb"}));
    EXPECT_EQ(qiro::drawing::SplitDescriptionLines(L"a\\n\\nb"), (Pieces{L"a", L"", L"b"}));
}

} // namespace
