/*
 * Builds the colour names a knob cell asks its resource library for, and looks for a line-break
 * mark in a text.
 */
#include "qiro/cells/KnobCell.h"

namespace qiro::cells {

std::wstring BackgroundColourName(const std::wstring& baseColour, int useStripParity, int stripIndex,
                                  const std::wstring& suffix)
{
    // With parity off, the caller's suffix is used, e.g. "EQ" and "Mid" give "EQ Mid". Otherwise
    // the strip index alone picks " Bright" or " Dark", and the suffix is ignored.
    if (useStripParity == 0) return baseColour + L" " + suffix;
    return baseColour + (StripIsEven(stripIndex) ? L" Bright" : L" Dark");
}

std::wstring IndicationColourName(const std::wstring& baseColour) { return baseColour + L" Indication"; }

// Looks for the two characters backslash and n, not for a real newline character.
bool HasLineBreakMark(const std::wstring& text) { return text.find(L"\\n") != std::wstring::npos; }

} // namespace qiro::cells
