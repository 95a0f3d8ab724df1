/*
 * Tests the parameter setter by id and kind, and the square layout that ScopeSquares builds. The
 * checks cover how many squares each vector yields, where each lands on the 6 px pitch and which
 * colour it gets.
 */
#include "ChannelScopeCellKy1.h"

#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::channelscope;

// Written from the cell's parameter table.
TEST(ScopeCellParametersTest, IdsReachTheirMembers)
{
    using P = ScopeCellParameters;
    using Ints = std::vector<int>;
    // Each entry gives an id, a value of its kind and the member that value must reach.
    qiro_testkit::ExpectIdsReachTheirMembers<P>(
        {
            {1, 1001, &P::locked},
            {2, Ints{2, 1}, &P::inputScope},
            {3, Ints{3, 1}, &P::outputScope},
            {7, Ints{7, 1}, &P::stripScope},
            {8, Ints{8, 1, 1}, &P::master},
            {12, std::vector<std::wstring>{L"stored 12"}, &P::stored12},
            {13, 1013, &P::stored13},
            {14, Ints{14, 1}, &P::stripKinds},
            {15, Ints{15, 1}, &P::stored15},
            {19, 1019, &P::stored19},
            {21, L"stored 21", &P::stored21},
        },
        SetScopeCellParameter);
}

TEST(ScopeCellParametersTest, ListedIdsTakeTheirKind)
{
    ScopeCellParameters p;
    const std::vector<int> flags{1, 0};
    const std::vector<std::wstring> names{L"a"};
    const std::wstring text = L"t";
    // Each id takes only its own kind: an int id refuses a vector and a vector id refuses an int.
    // A refused write leaves the member alone, as the last two checks show.
    for (int id : {1, 13, 19}) {
        EXPECT_TRUE(SetScopeCellParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(2))) << id;
        EXPECT_FALSE(SetScopeCellParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(flags))) << id;
    }
    for (int id : {2, 3, 7, 8, 14, 15}) {
        EXPECT_TRUE(SetScopeCellParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(flags))) << id;
        EXPECT_FALSE(SetScopeCellParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(2))) << id;
    }
    EXPECT_TRUE(SetScopeCellParameter(p, 12, qiro::ValueCell(names)));
    EXPECT_FALSE(SetScopeCellParameter(p, 12, qiro::ValueCell(flags)));
    EXPECT_TRUE(SetScopeCellParameter(p, 21, qiro::ValueCell(text)));
    EXPECT_FALSE(SetScopeCellParameter(p, 21, qiro::ValueCell(names)));
    // Ids outside the table refuse every kind.
    for (int id : {0, 4, 5, 6, 9, 10, 11, 16, 17, 18, 20, 22, -1}) {
        EXPECT_FALSE(SetScopeCellParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(1))) << id;
        EXPECT_FALSE(SetScopeCellParameter(p, static_cast<std::int16_t>(id), qiro::ValueCell(flags))) << id;
    }
    EXPECT_EQ(p.locked, 2);
    EXPECT_EQ(p.stripKinds, flags);
}

// Every vector is empty and master has fewer than three elements, so nothing is drawn.
TEST(ScopeSquaresTest, AllEmptyDrawsNoSquare) { EXPECT_TRUE(ScopeSquares(ScopeCellParameters{}).empty()); }

TEST(ScopeSquaresTest, InputsFillTheFirstBlockThenTheSecond)
{
    ScopeCellParameters p;
    p.inputScope.assign(40, 0);
    p.inputScope[0] = 1;
    p.inputScope[17] = 2; // only 1 is in scope
    p.inputScope[39] = 1;
    const auto squares = ScopeSquares(p);
    ASSERT_EQ(squares.size(), 40u);
    EXPECT_EQ(squares[0], (ScopeSquare{16, 24, kInScope}));
    // Input 15 is the last of the first row: 16 + 6 x 15 = 106.
    EXPECT_EQ(squares[15], (ScopeSquare{106, 24, kOutOfScope}));
    EXPECT_EQ(squares[17], (ScopeSquare{22, 30, kOutOfScope}));
    // Input 32 starts the second block at x 128; input 39 is its eighth square, at 128 + 6 x 7 =
    // 170.
    EXPECT_EQ(squares[32], (ScopeSquare{128, 24, kOutOfScope}));
    EXPECT_EQ(squares[39], (ScopeSquare{170, 24, kInScope}));
}

TEST(ScopeSquaresTest, StripsByScopeThenKindAndPartialKinds)
{
    ScopeCellParameters p;
    p.stripScope = {1, 0, 0, 0, 0, 0};
    p.stripKinds = {2, 2, 1, 0, 7}; // no kind for the sixth strip
    const auto squares = ScopeSquares(p);
    ASSERT_EQ(squares.size(), 6u);
    EXPECT_EQ(squares[0], (ScopeSquare{16, 43, kInScope}));
    EXPECT_EQ(squares[1].colour, (Rgb{6, 128, 106}));
    EXPECT_EQ(squares[2].colour, (Rgb{38, 128, 38}));
    EXPECT_EQ(squares[3].colour, (Rgb{128, 64, 0}));
    EXPECT_EQ(squares[4].colour, kOutOfScope);
    // The sixth strip has a scope flag but no kind, so it is drawn grey at 16 + 6 x 5 = 46.
    EXPECT_EQ(squares[5], (ScopeSquare{46, 43, kOutOfScope}));
    p.stripScope.assign(32, 0);
    EXPECT_EQ(ScopeSquares(p)[16], (ScopeSquare{128, 43, kOutOfScope}));
    // Strip 31 is the sixteenth square of the second block: 128 + 6 x 15 = 218.
    EXPECT_EQ(ScopeSquares(p)[31].x, 218);
}

TEST(ScopeSquaresTest, OutputRowsAndMaster)
{
    ScopeCellParameters p;
    p.outputScope.assign(16, 0);
    p.outputScope[9] = 1;
    auto squares = ScopeSquares(p);
    ASSERT_EQ(squares.size(), 16u);
    EXPECT_EQ(squares[0], (ScopeSquare{240, 24, Rgb{65, 64, 128}}));
    // Output 7 ends the first row of eight at x 282; output 8 wraps to y 30 with the second row
    // colour.
    EXPECT_EQ(squares[7], (ScopeSquare{282, 24, Rgb{65, 64, 128}}));
    EXPECT_EQ(squares[8], (ScopeSquare{240, 30, Rgb{101, 51, 128}}));
    EXPECT_EQ(squares[9], (ScopeSquare{246, 30, kInScope}));
    p.outputScope.clear();
    for (const auto& [master, expected] : std::vector<std::pair<std::vector<int>, std::optional<Rgb>>>{
             {{1, 0}, std::nullopt}, {{1, 0, 0}, kInScope}, {{0, 0, 0}, Rgb{128, 64, 0}}, {{2, 5, 5, 5}, Rgb{128, 64, 0}}}) {
        p.master = master;
        squares = ScopeSquares(p);
        ASSERT_EQ(squares.size(), expected ? 1u : 0u) << master.size();
        if (expected) {
            EXPECT_EQ(squares[0], (ScopeSquare{282, 43, *expected}));
        }
    }
}

} // namespace
