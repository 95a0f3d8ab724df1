#pragma once

// The label editor's value maths, free of the model: cursor moves over a text and the modifier
// level kept across shift, caps lock and typed characters.

#include <algorithm>
#include <cstddef>

namespace keyboard {

enum ModifierLevel : int { LevelNormal = 0, LevelShift = 1, LevelCaps = 2 };

struct CursorMove {
    bool moved;
    long cursor;
};

// Left by up to n, never below 0; no move from a cursor below 1.
inline CursorMove moveLeft(long cursor, long n)
{
    if (cursor < 1) return {false, cursor};
    return {true, cursor - std::min(cursor, n)};
}

// Right by n while the cursor is inside the text.
inline CursorMove moveRight(long cursor, long n, long length)
{
    if (cursor < length) return {true, cursor + n};
    return {false, cursor};
}

// The end of the text, unless only a cursor beyond it is to move.
inline long cursorToEnd(long cursor, long length, bool onlyIfBeyond)
{
    return (!onlyIfBeyond || cursor > length) ? length : cursor;
}

// A cursor from the model brought inside the text before it is used as a position.
inline long clampCursor(long cursor, std::size_t length)
{
    return std::clamp(cursor, 0L, static_cast<long>(length));
}

// Shift latches for one character when pressed and released without typing; held, it applies
// to every character typed meanwhile. Caps lock toggles level 2. A press of a key that is still
// held is the keyboard's auto-repeat and changes nothing: held long, shift or caps lock would
// otherwise toggle with every repeat.
struct ModifierState {
    bool capsOn = false;
    bool capsHeld = false;
    bool shiftHeld = false;
    bool shiftUsed = false;
    int level = LevelNormal;

    int restingLevel() const { return capsOn ? LevelCaps : LevelNormal; }

    void pressShift()
    {
        if (shiftHeld) return;
        shiftHeld = true;
        if (level == LevelShift) {
            level = restingLevel();
        } else {
            level = LevelShift;
            shiftUsed = false;
        }
    }

    void releaseShift()
    {
        shiftHeld = false;
        if (shiftUsed) {
            level = restingLevel();
            shiftUsed = false;
        }
    }

    void pressCaps()
    {
        if (capsHeld) return;
        capsHeld = true;
        capsOn = !capsOn;
        level = capsOn ? LevelCaps : LevelNormal;
    }

    void releaseCaps() { capsHeld = false; }

    // After a character was typed: a latched shift falls back. True when it did, the only
    // case in which typing changes the level shown.
    bool characterTyped()
    {
        shiftUsed = true;
        if (level != LevelShift || shiftHeld) return false;
        level = restingLevel();
        return true;
    }
};

} // namespace keyboard
