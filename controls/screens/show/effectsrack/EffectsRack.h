#pragma once

// The effects rack's parameter table and what its painting derives from it: how many units are
// drawn, which one is selected, each unit's column, the routing markers with their texts, and the
// type names in upper case. Pure.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qiro::effects {

inline constexpr int kRackUnits = 8;
inline constexpr int kRackColumnWidth = 100;

using UnitTexts = std::array<std::wstring, kRackUnits>;
using UnitInts = std::array<int, kRackUnits>;

// Parameter ids of the effects rack, in the order of its parameter table. A per-unit run takes
// one id per unit, from First (unit 0) to Last (unit 7).
struct EffectsRackId {
    enum : std::int16_t {
        SelectedUnitNumber = 1,
        TypeNameFirst = 2,
        TypeNameLast = 9,
        TypeActiveFirst = 10,
        TypeActiveLast = 17,
        LowerLeftTextFirst = 20,
        LowerLeftTextLast = 27,
        LowerRightTextFirst = 30,
        LowerRightTextLast = 37,
        LowerLeftRoutingFirst = 40,
        LowerLeftRoutingLast = 47,
        LowerRightRoutingFirst = 50,
        LowerRightRoutingLast = 57,
        UpperLeftTextFirst = 60,
        UpperLeftTextLast = 67,
        UpperRightTextFirst = 70,
        UpperRightTextLast = 77,
        UpperLeftRoutingFirst = 80,
        UpperLeftRoutingLast = 87,
        UpperRightRoutingFirst = 90,
        UpperRightRoutingLast = 97,
        IsolationCopyFirst = 100,
        IsolationCopyLast = 107,
        NumberOfUnits = 200,
    };
};

// Every parameter of the rack with its default.
struct EffectsRackParameters {
    std::wstring selectedUnit;   // the selected unit's number as text
    UnitTexts typeNames;
    UnitInts typeActive{};       // 1 active
    UnitTexts lowerLeftTexts;
    UnitTexts lowerRightTexts;
    UnitTexts lowerLeftRouting;
    UnitTexts lowerRightRouting;
    UnitTexts upperLeftTexts;
    UnitTexts upperRightTexts;
    UnitTexts upperLeftRouting;
    UnitTexts upperRightRouting;
    UnitInts isolationCopy{};
    int units = 0;               // units drawn, 0..8
};

// Stores a known id's value when the cell holds the id's kind; any other id (58, 59, 68, 69, ...,
// 108-199 among them) stores nothing and gives false.
bool SetEffectsRackParameter(EffectsRackParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The units drawn for the number the host sent: at most the eight the rack holds, none for a
// negative number.
int UnitsDrawn(int units);

// Unit n (1..8) is selected when the selected text is n in decimal, exactly ("02" is not 2).
bool IsSelectedUnit(const std::wstring& selectedUnit, int number);

// Every character in upper case by the global locale's classification.
std::wstring ToUpper(const std::wstring& text);

// The places of unit i's column, X = 100 i.
struct RackColumn {
    int x = 0;
    qiro::drawing::Box title;          // (X, 17)-(X + 100, 45)
    qiro::drawing::Box selectedImage;  // from (X + 11, 17)
    qiro::drawing::Box menuButton;     // from (X, 50)
    qiro::drawing::Box boxTitle;       // (X + 9, 99)-(X + 90, 117)
    qiro::drawing::Box typeName;       // (X + 9, 119)-(X + 90, 142)
    int iconX = 0;                     // X + 7, at y = 101
};
RackColumn RackColumnOf(int unit);
inline constexpr int kRackIconY = 101;

enum class TextAlignment { Left, Right };
// What one side of a routing box shows: a white marker and the side's text in the box.
struct RoutingSide {
    qiro::drawing::Box marker;
    qiro::drawing::Box textBox;
    TextAlignment alignment = TextAlignment::Left;
    friend bool operator==(const RoutingSide&, const RoutingSide&) = default;
};
enum class Side { Left, Right };
// The send side above: "Insert Send" below the box, "Bus Out" or "Direct Out" above it; any other
// value shows nothing.
std::optional<RoutingSide> UpperRouting(int columnX, Side side, const std::wstring& value);
// The return side below: "Insert Return" above the box, "Input1" or "Input2" below it.
std::optional<RoutingSide> LowerRouting(int columnX, Side side, const std::wstring& value);

} // namespace qiro::effects
