#pragma once

// What the time cells write for a time in milliseconds: as a time ("us", "ms", "sec") or as the
// distance sound travels in it, in metres or feet, each line with its rectangle and where its
// unit goes. Pure.

#include "qiro/drawing/Box.h"

#include <string>
#include <vector>

namespace qiro::cells {

using qiro::drawing::Box;

// The value rectangle, the tall one of the fine display, and the line below the value.
inline constexpr Box kTimeValueBox{4, 16, 54, 32};
inline constexpr Box kTallValueBox{4, 16, 54, 48};
inline constexpr Box kSecondLineBox{4, 32, 54, 48};

// One text drawn at the top-left of its rectangle, its unit beside it or at the bottom.
struct ValueLine {
    std::wstring text;
    std::wstring unit;
    Box box = kTimeValueBox;
    bool unitAtBottom = false;
    friend bool operator==(const ValueLine&, const ValueLine&) = default;
};
// Nothing, one line, or two (feet and inches, a host text of two lines).
using ValueLines = std::vector<ValueLine>;

// Sound travels 0.34342 m and 1.12671 ft in a millisecond.
inline constexpr double kMetresPerMs = 0.34342;
inline constexpr double kFeetPerMs = 1.12671;

// Integer milliseconds as a time: from 1000 on seconds (one decimal with the fine display,
// truncated without), below it milliseconds. No sign. 0 is written too; the cells that show
// nothing for 0 decide that themselves.
ValueLine IntegerTime(int ms, bool fine);
// Double milliseconds as a time: from 1000 on seconds (fine: ms with one decimal, tall, unit at
// the bottom); above 0 and below 0.1 microseconds without decimals (fine: ms with two decimals,
// tall); otherwise milliseconds (fine: two decimals, tall). None for an infinity or NaN.
ValueLines DoubleTime(double ms, bool fine);

// The time cell's rules by value type (0 integer, none for 0; 1 double); other types none.
ValueLines FormatTime(int valueType, int integerMs, double ms, bool fine);
// Metres: an integer (none for 0) as whole metres d below 100, else hundreds of metres, both
// padded to the field width in the tall rectangle with the unit at the bottom (fine: the
// hundreds with one decimal, the unit beside); a double always tall with the unit at the bottom
// (fine: two decimals below 100 m, else one; without it the whole metres).
ValueLines FormatDistanceMetres(int valueType, int integerMs, double ms, bool fine);
// Feet: an integer (none for 0) as hundreds of feet from 100 ft on, else feet; a double as whole
// feet and "'", with the fine display the inches and '"' on the line below (one decimal below
// 1000 ft); inches that round to 12 carry into the feet.
ValueLines FormatDistanceFeet(int valueType, int integerMs, double ms, bool fine);

// The effect time cell: a host text wins (split at the two characters "\n" into two lines 16 px
// apart); else an integer (0 included) or a double as a time without the fine display. Every
// line 24 px lower when the description holds "\n".
ValueLines FormatFxTime(int valueType, int integerMs, double ms, const std::wstring& text, bool lowered);

} // namespace qiro::cells
