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

// Parameter ids of the text cell, in the order of its parameter table.
struct TextCellId {
    enum : std::int16_t {
        ListIndex = 11,
        StripIndex = 1,
        BaseColourName = 2,
        Enabled = 3,
        SpareInt15 = 15,
        ValueType = 4,
        IntegerValue = 5,
        DoubleValue = 6,
        ValueText = 7,
        Description = 8,
        SubDescription = 9,
        SpareInt10 = 10,
        TextList = 12,
        IntegerList = 13,
        DoubleList = 14,
        ValueFontName = 16,
        SwitchState = 17,
        SwitchShown = 18,
        SwitchOffLabel = 19,
        SwitchOnLabel = 20,
        KeyActive = 21,
        ImagesInsteadOfBox = 24,
        ValueBoxImageListInactive = 22,
        ValueBoxImageListActive = 23,
        BackgroundImages = 27,
        BackgroundListActive = 26,
        BackgroundListInactive = 25,
        SwitchAsImage = 30,
        SwitchOffImageList = 28,
        SwitchOnImageList = 29,
    };
};

// Every parameter with its default.
struct TextCellParameters {
    int listIndex = -1;          // set by the host before value types 3-5; -1 shows an empty box
    int stripIndex = -1;         // parity picks "Bright" (even or -1) or "Dark"
    std::wstring baseColour;
    int enabled = -1;            // not 0 is active
    int spare15 = 0;             // stored, never read
    int valueType = -1;          // -1 none, 0 integer, 1 double, 2 text, 3-5 text, integer, double list
    int integerValue = 0;
    double doubleValue = 0.0;
    std::wstring valueText = kInvalidText;
    std::wstring description;
    std::wstring subDescription;
    int spare10 = 0;             // stored, never read
    std::vector<std::wstring> texts;
    std::vector<int> integers;
    std::vector<double> doubles;
    std::wstring fontName = L"Textcontrol Text";
    int switchState = -1;        // 1 on, -1 none, else off
    int switchShown = -1;        // the switch shows only when 1
    std::wstring switchOffLabel;
    std::wstring switchOnLabel;
    int keyActive = -1;          // 1 draws the key in colour
    int boxImages = 0;           // not 0: the box is an image
    std::wstring boxListInactive;
    std::wstring boxListActive;
    int backgroundImages = 0;
    std::wstring backgroundListActive;
    std::wstring backgroundListInactive;
    int switchAsImage = 0;
    std::wstring switchOffList;
    std::wstring switchOnList;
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
