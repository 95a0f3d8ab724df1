#pragma once

// The on-screen keyboard's parameter table, its label fields and what each key shows, without
// any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qiro::screens {

// Parameter ids of the on-screen keyboard, in the order of its parameter table.
struct KeyboardId {
    enum : std::int16_t {
        ModifierLevel = 1,
        CapsPressed = 2,
        ActiveLabel = 3,
        LongLabelText = 4,
        ShortLabelText = 5,
        CursorIndex = 7,
        PressedKeys = 8,
        LongLabelCaption = 9,
        ShortLabelCaption = 10,
        LongLabelSelected = 11,
        ShortLabelSelected = 12,
        SelectedSwatch = 13,
        ShowColourRow = 14,
        CaptionsLevel0 = 20,
        CaptionsLevel1 = 21,
        CaptionsLevel2 = 22,
    };
};

// Every parameter with its default.
struct KeyboardParameters {
    int modifierLevel = 0;          // which caption set is shown, 0 to 2
    int capsActive = 0;             // 1 draws the caps key pressed
    int activeLabel = 0;            // 0 the long label, 1 the short label
    std::wstring longLabel;
    std::wstring shortLabel;
    int cursor = 0;
    std::vector<int> pressed;       // one entry per key, 1 pressed
    std::wstring longCaption;
    std::wstring shortCaption;      // empty: the item has no short label
    int longSelected = 1;           // non-zero: the long label selected as a whole
    int shortSelected = 0;
    std::wstring swatch;            // the selected swatch as decimal text
    std::wstring colourRow;         // non-empty shows the colour row
    std::array<std::vector<std::wstring>, 3> captions; // modifier levels 0, 1 and 2
};

// Stores a known id's value (1 to 5, 7 to 14, 20 to 22) when the cell holds the id's kind.
bool SetKeyboardParameter(KeyboardParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The text as the runtime's text-to-integer conversion reads it (leading blanks, a sign, the
// digits up to the first other character; no digits give 0), kept within an int. Never throws.
int TextToInt(const std::wstring& text);

// What key k shows: pressed by its id 8 entry being 1 (the caps key by the caps flag alone), and
// caption k of the set of the modifier level; the arrows, a level outside 0 to 2 and a missing
// caption show none.
struct KeyLook {
    bool pressed = false;
    std::wstring caption;
    friend bool operator==(const KeyLook&, const KeyLook&) = default;
};
KeyLook KeyLookOf(const KeyboardParameters& parameters, int key);

// The label fields from the measured caption widths (c9, c10).
enum class FieldImage { LongDeselect, LabelSelect, LabelDeselect };
struct KeyboardFields {
    FieldImage longImage = FieldImage::LongDeselect;
    int longLeft = 0;                 // Lx: the long field's image and text start here (y 10)
    qiro::drawing::Box longText;      // (Lx, 10)-(c9 + F + 11, 40)
    bool hasShort = false;
    int shortCaptionX = 0;            // x1: the short caption at (x1, 17)
    FieldImage shortImage = FieldImage::LabelDeselect;
    qiro::drawing::Box shortText;     // (u + 5, 10)-(u + 83, 40)
};
KeyboardFields LayOutKeyboardFields(const KeyboardParameters& parameters, int longCaptionWidth, int shortCaptionWidth);

} // namespace qiro::screens
