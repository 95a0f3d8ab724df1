#pragma once

// Keyboard rules of a menu shown as a row of buttons: the mnemonic of a button text (the
// character after a single '&') and moving to the neighbouring button with the arrow keys.

#include <string>
#include <vector>

namespace host {

// The upper-case mnemonic of a text, 0 when it has none ("&&" is a plain ampersand).
wchar_t menuMnemonic(const std::wstring& text);

// The first button whose mnemonic is the character (either case), -1 when none.
int buttonForMnemonic(const std::vector<std::wstring>& texts, wchar_t character);

// The button `step` places from `current`, wrapping around at both ends; -1 without buttons.
int neighbourButton(int current, int count, int step);

} // namespace host
