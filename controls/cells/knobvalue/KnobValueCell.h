#pragma once

// The parameter table of the knob value cell and the text its value box shows, without any
// drawing. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

// Every parameter with its default; the comment is the parameter id.
struct KnobValueCellParameters {
    int stripIndex = 0;          // 1: parity picks "Bright" or "Dark"
    int useStripParity = 0;      // 2: not 0: the background suffix comes from the strip index
    int spare5 = 0;              // 5: stored, never read
    int enabled = -1;            // 6: exactly 1 is active
    int greyValueText = 0;       // 18: not 0: the value in "GREY Dark" instead of "White"
    std::wstring baseColour;     // 3
    std::wstring backgroundSuffix; // 4: used when id 2 is 0
    int valueType = -1;          // 7: -1 none, 0 integer, 1 double, other values the text
    double doubleValue = std::numeric_limits<double>::infinity(); // 9: +infinity is no value
    int integerValue = 0;        // 8
    std::wstring description;    // 10
    std::wstring subDescription; // 11
    std::wstring spare12;        // 12: stored, never read
    int switchState = -1;        // 13: 1 on, -1 none, else off
    std::wstring switchOffLabel; // 14: key label, or image-list name in image mode
    std::wstring switchOnLabel;  // 15
    int keyActive = 1;           // 16: 1 draws the key in colour
    std::wstring valueText;      // 17
    std::wstring fontName = L"Textcontrol Text"; // 19
    int spare22 = 0;             // 22: stored, never read
    std::wstring boxListInactive; // 20
    std::wstring boxListActive;  // 21
    int backgroundImages = 0;    // 25
    std::wstring backgroundListActive;   // 24
    std::wstring backgroundListInactive; // 23
    int images = 0;              // 26: not 0: the value box and the switch are images
};

// Stores the value of a known id (1 to 26) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetKnobValueParameter(KnobValueCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// What the value box shows by the value type: 0 the integer (0 included), 1 the double in the
// default stream notation (none when not finite), any other type the text.
std::wstring KnobValueBoxText(int valueType, int integerValue, double doubleValue, const std::wstring& text);

} // namespace qiro::cells
