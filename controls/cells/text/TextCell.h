#pragma once

// The parameter table of the text cell and the text its value box shows, without any drawing.
// Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qiro::cells {

// A text that is not to be shown.
inline const std::wstring kInvalidText = L"_Invalid";

// Every parameter with its default; the comment is the parameter id.
struct TextCellParameters {
    int listIndex = -1;          // 11: set by the host before value types 3-5; -1 shows an empty box
    int stripIndex = -1;         // 1: parity picks "Bright" (even or -1) or "Dark"
    std::wstring baseColour;     // 2
    int enabled = -1;            // 3: not 0 is active
    int spare15 = 0;             // 15: stored, never read
    int valueType = -1;          // 4: -1 none, 0 integer, 1 double, 2 text, 3-5 text, integer, double list
    int integerValue = 0;        // 5
    double doubleValue = 0.0;    // 6
    std::wstring valueText = kInvalidText; // 7
    std::wstring description;    // 8
    std::wstring subDescription; // 9
    int spare10 = 0;             // 10: stored, never read
    std::vector<std::wstring> texts; // 12
    std::vector<int> integers;   // 13
    std::vector<double> doubles; // 14
    std::wstring fontName = L"Textcontrol Text"; // 16
    int switchState = -1;        // 17: 1 on, -1 none, else off
    int switchShown = -1;        // 18: the switch shows only when 1
    std::wstring switchOffLabel; // 19
    std::wstring switchOnLabel;  // 20
    int keyActive = -1;          // 21: 1 draws the key in colour
    int boxImages = 0;           // 24: not 0: the box is an image
    std::wstring boxListInactive; // 22
    std::wstring boxListActive;  // 23
    int backgroundImages = 0;    // 27
    std::wstring backgroundListActive;   // 26
    std::wstring backgroundListInactive; // 25
    int switchAsImage = 0;       // 30
    std::wstring switchOffList;  // 28
    std::wstring switchOnList;   // 29
};

// Stores the value of a known id (1 to 30) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetTextParameter(TextCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// What the value box shows: the text (empty for none) and whether it ends in an ellipsis when
// it does not fit (texts do, numbers do not).
struct BoxText {
    std::wstring text;
    bool ellipsis = false;
    friend bool operator==(const BoxText&, const BoxText&) = default;
};
// By the value type: 0 the integer, 1 the double (none when not finite), 2 the text unless it
// is "_Invalid", 3-5 the list element at the index drawn like 2, 0 and 1 (none outside the
// list); any other type none.
BoxText TextCellBoxText(const TextCellParameters& parameters);

} // namespace qiro::cells
