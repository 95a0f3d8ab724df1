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

// Every parameter of the rack with its default; the comment is the parameter id.
struct EffectsRackParameters {
    int units = 0;               // 200: units drawn, 0..8
    std::wstring selectedUnit;   // 1: the selected unit's number as text
    UnitTexts typeNames;         // 2-9
    UnitInts typeActive{};       // 10-17: 1 active
    UnitTexts lowerLeftTexts;    // 20-27
    UnitTexts lowerRightTexts;   // 30-37
    UnitTexts lowerLeftRouting;  // 40-47
    UnitTexts lowerRightRouting; // 50-57
    UnitTexts upperLeftTexts;    // 60-67
    UnitTexts upperRightTexts;   // 70-77
    UnitTexts upperLeftRouting;  // 80-87
    UnitTexts upperRightRouting; // 90-97
    UnitInts isolationCopy{};    // 100-107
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
