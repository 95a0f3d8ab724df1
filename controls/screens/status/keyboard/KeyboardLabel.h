#pragma once

// How a label field of the on-screen keyboard shows its text: leading characters dropped until
// the text fits (an active label keeps the characters up to its cursor), the first six
// characters of the full text in the first colour and the rest in the second, the cursor glyph
// at the cursor. Pure; the text is measured by the function the caller gives, and the cursor
// arithmetic is done in 64 bits, so any cursor index is safe.

#include "qiro/drawing/Box.h"

#include <functional>
#include <string>
#include <vector>

namespace qiro::screens {

enum class LabelInk { First, Second, Cursor };

// One text drawn into rect with the ink, left or right aligned, single line, vertically centred.
struct LabelPiece {
    std::wstring text;
    qiro::drawing::Box rect;
    LabelInk ink = LabelInk::First;
    bool rightAligned = false;
    friend bool operator==(const LabelPiece&, const LabelPiece&) = default;
};

struct LabelLayout {
    long long removed = 0;   // b: leading characters dropped
    long long headLength = 0; // len
    long long cursorAt = 0;  // e: the cursor's position in the shortened text
    bool rightAligned = false;
    std::vector<LabelPiece> pieces; // in drawing order; empty pieces left out
};

inline constexpr const wchar_t* kCursorGlyph = L"|";

// text in rect; active: the label being edited; cursor: the cursor index (id 7); showCursor:
// neither selection flag is set. measure gives a text's width in pixels.
LabelLayout LayOutLabel(const std::wstring& text, const qiro::drawing::Box& rect, bool active, int cursor,
                        bool showCursor, const std::function<int(const std::wstring&)>& measure);

} // namespace qiro::screens
