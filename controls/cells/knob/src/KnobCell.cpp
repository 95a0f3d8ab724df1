#include "qiro/cells/KnobCell.h"

namespace qiro::cells {

std::wstring BackgroundColourName(const std::wstring& baseColour, int useStripParity, int stripIndex,
                                  const std::wstring& suffix)
{
    if (useStripParity == 0) return baseColour + L" " + suffix;
    // -1 is the strip of no index and counts as even; % keeps the sign, so test for zero.
    const bool even = stripIndex == -1 || stripIndex % 2 == 0;
    return baseColour + (even ? L" Bright" : L" Dark");
}

std::wstring IndicationColourName(const std::wstring& baseColour) { return baseColour + L" Indication"; }

bool HasLineBreakMark(const std::wstring& text) { return text.find(L"\\n") != std::wstring::npos; }

} // namespace qiro::cells
