// The editor's cursor maths and the switching between active desk editors, as tables.

#include "EditorState.h"
#include "KeyRouting.h"

#include <gtest/gtest.h>

namespace {

TEST(CursorMaths, MovesStayInsideTheirRules)
{
    struct Case {
        const char* what;
        keyboard::CursorMove move;
        bool moved;
        long cursor;
    };
    // Each case stores an already computed move, and its label appears through SCOPED_TRACE. moved
    // is false only where the cursor stays: at 0, at -1 and at the end.
    const Case cases[] = {
        {"left from 3 by 1", keyboard::moveLeft(3, 1), true, 2},
        {"left from 2 by 5 stops at 0", keyboard::moveLeft(2, 5), true, 0},
        {"left from 0", keyboard::moveLeft(0, 1), false, 0},
        {"left from -1", keyboard::moveLeft(-1, 1), false, -1},
        {"right inside", keyboard::moveRight(1, 1, 4), true, 2},
        {"right by the copied length", keyboard::moveRight(0, 6, 6), true, 6},
        {"right at the end", keyboard::moveRight(4, 1, 4), false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.move.moved, c.moved);
        EXPECT_EQ(c.move.cursor, c.cursor);
    }
    // With the flag false, cursor 2 goes to the end, 5. With it true, 2 stays, but 9, which lies
    // past the end, becomes 5.
    EXPECT_EQ(keyboard::cursorToEnd(2, 5, false), 5);
    EXPECT_EQ(keyboard::cursorToEnd(2, 5, true), 2);
    EXPECT_EQ(keyboard::cursorToEnd(9, 5, true), 5);
    // The cursor is clamped to 0 through length: 9 becomes 5, -3 becomes 0 and 3 stays.
    EXPECT_EQ(keyboard::clampCursor(9, 5), 5);
    EXPECT_EQ(keyboard::clampCursor(-3, 5), 0);
    EXPECT_EQ(keyboard::clampCursor(3, 5), 3);
}

TEST(KeyRouting, SwitchingStopsAtTheOuterActiveEditors)
{
    // Desks 0 to 3, editors 0 and 2 active.
    const std::vector<bool> active = {true, false, true, false};
    struct Case {
        std::size_t current;
        int step;
        std::size_t expected;
    };
    // Each case is current, step, expected. From the inactive editor 1, a step reaches 0 or 2.
    // From 3 with +1, nothing active lies further on, so 3 stays.
    const Case cases[] = {{2, -1, 0}, {0, -1, 0}, {0, +1, 2}, {2, +1, 2}, {1, -1, 0}, {1, +1, 2}, {3, +1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " step " << c.step);
        EXPECT_EQ(keyboard::nearestActive(active, c.current, c.step), c.expected);
    }
    // A single editor stays current in either direction.
    EXPECT_EQ(keyboard::nearestActive({true}, 0, +1), 0u);
}

} // namespace
