#pragma once

// The parameter table of the configurable switch cell and the decisions of its value box,
// without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <string>

#include <windows.h>

namespace qiro::cells {

// Parameter ids of the configurable switch cell, in the order of its parameter table.
struct ConfigCellId {
    enum : std::int16_t {
        StripIndex = 1,
        Enabled = 3,
        SwitchState = 4,
        BaseColourName = 2,
        SpareInt = 9,
        ValueText = 5,
        Locked = 6,
        DescriptionCopyMark = 12,
        DescriptionIsolationMark = 13,
        Description = 7,
        SubDescription = 8,
        CharactersShownAsBlanks = 10,
        KnobDescription = 11,
        ValueFontName = 14,
        SettingKey = 15,
        BoxImages = 18,
        BoxImageListOff = 16,
        BoxImageListOn = 17,
        BackgroundImages = 21,
        BackgroundListActive = 20,
        BackgroundListInactive = 19,
        SwitchAsImage = 24,
        SwitchImageListOff = 22,
        SwitchImageListOn = 23,
        BoxImagesDrawnPlainly = 25,
        TextColourNameOff = 26,
        TextColourNameOn = 27,
        UseTextColourNames = 28,
    };
};

// Every parameter with its default.
struct ConfigCellParameters {
    int stripIndex = -1;         // parity picks "Bright" (even or -1) or "Dark"
    int enabled = 0;             // not 0 is active
    int switchState = -1;        // -1 none (no box, no bottom element), 1 on, else off
    std::wstring baseColour;
    int spare9 = 0;              // stored, never read
    std::wstring valueText = L"_Invalid";
    int locked = 0;              // 1 shows the lock image
    int descriptionCopyMark = 0;
    int descriptionIsolationMark = 0;
    std::wstring description;
    std::wstring subDescription;
    std::wstring blankedCharacters; // each shown as a blank in the value text
    std::wstring knobDescription;
    std::wstring fontName = L"Textcontrol Text";
    int settingKey = 0;          // not 0 shows the "SETTING" key
    int boxImages = 0;
    std::wstring boxListOff;
    std::wstring boxListOn;
    int backgroundImages = 0;
    std::wstring backgroundListActive;
    std::wstring backgroundListInactive;
    int switchAsImage = 0;
    std::wstring switchListOff;
    std::wstring switchListOn;
    int plainBoxImages = 0;      // not 0 draws the box images without alpha
    std::wstring textColourOff;
    std::wstring textColourOn;
    int useTextColours = 0;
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
