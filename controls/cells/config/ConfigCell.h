#pragma once

// The parameter table of the configurable switch cell and the decisions of its value box,
// without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <string>

#include <windows.h>

namespace qiro::cells {

// Every parameter with its default; the comment is the parameter id.
struct ConfigCellParameters {
    int stripIndex = -1;         // 1: parity picks "Bright" (even or -1) or "Dark"
    int enabled = 0;             // 3: not 0 is active
    int switchState = -1;        // 4: -1 none (no box, no bottom element), 1 on, else off
    std::wstring baseColour;     // 2
    int spare9 = 0;              // 9: stored, never read
    std::wstring valueText = L"_Invalid"; // 5
    int locked = 0;              // 6: 1 shows the lock image
    int descriptionCopyMark = 0; // 12
    int descriptionIsolationMark = 0; // 13
    std::wstring description;    // 7
    std::wstring subDescription; // 8
    std::wstring blankedCharacters; // 10: each shown as a blank in the value text
    std::wstring knobDescription; // 11
    std::wstring fontName = L"Textcontrol Text"; // 14
    int settingKey = 0;          // 15: not 0 shows the "SETTING" key
    int boxImages = 0;           // 18
    std::wstring boxListOff;     // 16
    std::wstring boxListOn;      // 17
    int backgroundImages = 0;    // 21
    std::wstring backgroundListActive;   // 20
    std::wstring backgroundListInactive; // 19
    int switchAsImage = 0;       // 24
    std::wstring switchListOff;  // 22
    std::wstring switchListOn;   // 23
    int plainBoxImages = 0;      // 25: not 0 draws the box images without alpha
    std::wstring textColourOff;  // 26
    std::wstring textColourOn;   // 27
    int useTextColours = 0;      // 28
};

bool SetConfigParameter(ConfigCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The value text with every character that occurs in blanks replaced by a blank.
std::wstring BlankedText(const std::wstring& text, const std::wstring& blanks);

// The value box's text format: centred when nothing is blanked and the text fits, else left
// aligned; an end ellipsis (nothing blanked) or a word ellipsis (blanks) when it does not fit.
// Always one line, vertically centred, no prefix processing.
UINT ConfigTextFormat(bool hasBlanks, bool fits);

// The box the text is drawn in, the place of the box background, and the width the text is
// measured against.
inline constexpr int kConfigBoxWidth = 88;

} // namespace qiro::cells
