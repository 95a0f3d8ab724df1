/*
 * Mnemonic lookup and wrapping arrow-key movement for a menu shown as a row of buttons.
 */
#include "MenuBarKeys.h"

#include <cwctype>

namespace host {

wchar_t menuMnemonic(const std::wstring& text)
{
    // Stops one short of the end, so a trailing '&' gives no mnemonic; "Save && &Quit" skips the
    // pair and yields 'Q'.
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != L'&') continue;
        if (text[at + 1] == L'&') {
            ++at; // an escaped ampersand
            continue;
        }
        return static_cast<wchar_t>(std::towupper(text[at + 1]));
    }
    return 0;
}

int buttonForMnemonic(const std::vector<std::wstring>& texts, wchar_t character)
{
    if (character == 0) return -1;
    const auto wanted = static_cast<wchar_t>(std::towupper(character));
    for (std::size_t button = 0; button < texts.size(); ++button) {
        if (menuMnemonic(texts[button]) == wanted) return static_cast<int>(button);
    }
    return -1;
}

int neighbourButton(int current, int count, int step)
{
    if (count <= 0) return -1;
    // The remainder keeps its sign: current 0, step -1, count 3 gives -1, corrected to 2.
    const int moved = (current + step) % count;
    return moved < 0 ? moved + count : moved;
}

} // namespace host
