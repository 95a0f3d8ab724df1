#include "KeyboardLabel.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace qiro::screens;
using qiro::drawing::Box;

// Ten pixels per character.
int TenPerCharacter(const std::wstring& text) { return static_cast<int>(text.size()) * 10; }

LabelLayout Lay(const std::wstring& text, const Box& rect, bool active, int cursor, bool showCursor = true)
{
    return LayOutLabel(text, rect, active, cursor, showCursor, TenPerCharacter);
}

TEST(KeyboardLabel, ActiveShortLabelThatFitsWithTheCursorAtTheEnd)
{
    // Eight letters (80 px) in a 100 px field: the first six in the first colour, the last two in
    // the second, then the cursor glyph.
    const auto layout = Lay(L"ABCDEFGH", Box{100, 10, 200, 40}, true, 8);
    EXPECT_EQ(layout.removed, 0);
    EXPECT_EQ(layout.headLength, 6);
    EXPECT_EQ(layout.cursorAt, 8);
    EXPECT_FALSE(layout.rightAligned);
    const std::vector<LabelPiece> expected{
        {L"ABCDEF", {103, 10, 200, 40}, LabelInk::First, false},
        {L"GH", {163, 10, 200, 40}, LabelInk::Second, false},
        {L"|", {183, 10, 200, 40}, LabelInk::Cursor, false},
    };
    EXPECT_EQ(layout.pieces, expected);
}

TEST(KeyboardLabel, CursorInsideTheHead)
{
    const auto layout = Lay(L"ABCDEFGH", Box{0, 10, 100, 40}, true, 2);
    const std::vector<LabelPiece> expected{
        {L"AB", {3, 10, 100, 40}, LabelInk::First, false},
        {L"|", {23, 10, 100, 40}, LabelInk::Cursor, false},
        {L"CDEF", {33, 10, 100, 40}, LabelInk::First, false},
        {L"GH", {73, 10, 100, 40}, LabelInk::Second, false},
    };
    EXPECT_EQ(layout.pieces, expected);
}

TEST(KeyboardLabel, InactiveLabelTooWideDropsLeadingCharactersAndAlignsRight)
{
    // Twenty characters (200 px) in 100 px: eleven dropped (90 px left), right aligned, the tail
    // first; no head is left (all six head characters were dropped); no cursor while inactive.
    const auto layout = Lay(L"abcdefghijklmnopqrst", Box{0, 10, 100, 40}, false, 0);
    EXPECT_EQ(layout.removed, 11);
    EXPECT_EQ(layout.headLength, 0);
    EXPECT_TRUE(layout.rightAligned);
    const std::vector<LabelPiece> expected{{L"lmnopqrst", {3, 10, 100, 40}, LabelInk::Second, true}};
    EXPECT_EQ(layout.pieces, expected);
}

TEST(KeyboardLabel, ActiveLabelStopsShorteningAtTheCursor)
{
    // Active with cursor 5: only five characters are dropped, though it still does not fit; b
    // equals the cursor, so the parts are left aligned and the cursor comes first.
    const auto layout = Lay(L"abcdefghijklmnopqrst", Box{0, 10, 100, 40}, true, 5);
    EXPECT_EQ(layout.removed, 5);
    EXPECT_EQ(layout.headLength, 1);
    EXPECT_EQ(layout.cursorAt, 0);
    EXPECT_FALSE(layout.rightAligned);
    const std::vector<LabelPiece> expected{
        {L"|", {3, 10, 100, 40}, LabelInk::Cursor, false},
        {L"f", {13, 10, 100, 40}, LabelInk::First, false},
        {L"ghijklmnopqrst", {23, 10, 100, 40}, LabelInk::Second, false},
    };
    EXPECT_EQ(layout.pieces, expected);
}

TEST(KeyboardLabel, ActiveLabelShortenedBeforeItsCursorAlignsRight)
{
    // Cursor 15 of twenty: eleven dropped (it fits then), b is not the cursor: right aligned, the
    // cursor in the tail at 15 - 11 = 4, the piece after it drawn first from the right.
    const auto layout = Lay(L"abcdefghijklmnopqrst", Box{0, 10, 100, 40}, true, 15);
    EXPECT_EQ(layout.removed, 11);
    EXPECT_EQ(layout.cursorAt, 4);
    EXPECT_TRUE(layout.rightAligned);
    const std::vector<LabelPiece> expected{
        {L"pqrst", {3, 10, 100, 40}, LabelInk::Second, true},
        {L"|", {3, 10, 50, 40}, LabelInk::Cursor, true},
        {L"lmno", {3, 10, 40, 40}, LabelInk::Second, true},
    };
    EXPECT_EQ(layout.pieces, expected);
}

TEST(KeyboardLabel, SelectionHidesTheCursor)
{
    const auto layout = Lay(L"ABC", Box{0, 10, 100, 40}, true, 1, false);
    const std::vector<LabelPiece> expected{{L"ABC", {3, 10, 100, 40}, LabelInk::First, false}};
    EXPECT_EQ(layout.pieces, expected);
}

TEST(KeyboardLabel, EmptyTextShowsOnlyTheCursor)
{
    const std::vector<LabelPiece> cursorOnly{{L"|", {3, 10, 100, 40}, LabelInk::Cursor, false}};
    EXPECT_EQ(Lay(L"", Box{0, 10, 100, 40}, true, 0).pieces, cursorOnly);
    EXPECT_EQ(Lay(L"", Box{0, 10, 100, 40}, true, 7).pieces, cursorOnly);
    EXPECT_TRUE(Lay(L"", Box{0, 10, 100, 40}, false, 0).pieces.empty());
    // A field of no width: every character goes, nothing hangs.
    EXPECT_EQ(Lay(L"ABC", Box{0, 10, 0, 40}, false, 0).removed, 3);
}

TEST(KeyboardLabel, CursorsOutsideTheText)
{
    // -1: nothing dropped, the cursor at 0.
    const auto before = Lay(L"abcdefghijklmnopqrst", Box{0, 10, 100, 40}, true, -1);
    EXPECT_EQ(before.removed, 0);
    EXPECT_EQ(before.cursorAt, 0);
    EXPECT_FALSE(before.rightAligned);
    EXPECT_EQ(before.pieces.front().ink, LabelInk::Cursor);
    // INT_MAX: shortened until it fits, the cursor after the last character, right aligned.
    const auto after = Lay(L"abcdefghijklmnopqrst", Box{0, 10, 100, 40}, true, INT_MAX);
    EXPECT_EQ(after.removed, 11);
    EXPECT_EQ(after.cursorAt, 9);
    EXPECT_TRUE(after.rightAligned);
    ASSERT_EQ(after.pieces.size(), 2u);
    EXPECT_EQ(after.pieces[0].ink, LabelInk::Cursor);
    EXPECT_EQ(after.pieces[1].text, L"lmnopqrst");
    // INT_MIN in an inactive label changes nothing.
    EXPECT_EQ(Lay(L"abc", Box{0, 10, 100, 40}, false, INT_MIN).cursorAt, 0);
}

} // namespace
