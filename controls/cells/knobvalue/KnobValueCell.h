#pragma once

// The parameter table of the knob value cell and the text its value box shows, without any
// drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobHead.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

// Parameter ids of the knob value cell: the knob head, then its own in the order of its
// parameter table.
struct KnobValueCellId : KnobHeadId {
    enum : std::int16_t {
        SpareInt5 = 5,
        GreyValueText = 18,
        ValueType = 7,
        DoubleValue = 9,
        IntegerValue = 8,
        Description = 10,
        SubDescription = 11,
        SpareString = 12,
        SwitchState = 13,
        SwitchOffLabel = 14,
        SwitchOnLabel = 15,
        KeyActive = 16,
        ValueText = 17,
        ValueFontName = 19,
        SpareInt22 = 22,
        ValueBoxImageListInactive = 20,
        ValueBoxImageListActive = 21,
        BackgroundImages = 25,
        BackgroundListActive = 24,
        BackgroundListInactive = 23,
        ImagesInsteadOfBoxes = 26,
    };
};

// Every parameter with its default; enabled is active only when exactly 1.
struct KnobValueCellParameters : KnobHeadParameters {
    int spare5 = 0;              // stored, never read
    int greyValueText = 0;       // not 0: the value in "GREY Dark" instead of "White"
    int valueType = -1;          // -1 none, 0 integer, 1 double, other values the text
    double doubleValue = std::numeric_limits<double>::infinity(); // +infinity is no value
    int integerValue = 0;
    std::wstring description;
    std::wstring subDescription;
    std::wstring spare12;        // stored, never read
    int switchState = -1;        // 1 on, -1 none, else off
    std::wstring switchOffLabel; // key label, or image-list name in image mode
    std::wstring switchOnLabel;
    int keyActive = 1;           // 1 draws the key in colour
    std::wstring valueText;
    std::wstring fontName = L"Textcontrol Text";
    int spare22 = 0;             // stored, never read
    std::wstring boxListInactive;
    std::wstring boxListActive;
    int backgroundImages = 0;
    std::wstring backgroundListActive;
    std::wstring backgroundListInactive;
    int images = 0;              // not 0: the value box and the switch are images
};

// Stores the value of a known id (1 to 26) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetKnobValueParameter(KnobValueCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// What the value box shows by the value type: 0 the integer (0 included), 1 the double in the
// default stream notation (none when not finite), any other type the text.
std::wstring KnobValueBoxText(int valueType, int integerValue, double doubleValue, const std::wstring& text);

} // namespace qiro::cells
