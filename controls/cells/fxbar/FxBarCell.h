#pragma once

// The parameter table of the effect parameter cell and what its value step draws, without any
// drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellValues.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace qiro::cells {

// Every parameter with its default; the comment is the parameter id.
struct FxBarCellParameters {
    int stripIndex = 0;          // 1
    int useStripParity = 0;      // 2
    int enabled = -1;            // 6
    std::wstring baseColour;     // 3
    std::wstring backgroundSuffix; // 4
    int spare5 = 0;              // 5: stored, never read
    int valueType = 0;           // 7: 0 integer, 1 double, 2 text
    int integerValue = 0;        // 8
    double doubleValue = std::numeric_limits<double>::infinity(); // 9
    std::wstring valueText;      // 10: wins over the value type
    int statusImage = -1;        // 11
    std::wstring statusListActive;   // 12
    std::wstring statusListInactive; // 13
    std::wstring unit;           // 14: "Hz" switches to "kHz" from 1000 on
    std::wstring description;    // 15
    std::wstring subDescription; // 16
    int switchState = -1;        // 17
    std::wstring switchOffLabel; // 18
    std::wstring switchOnLabel;  // 19
    int keyActive = 1;           // 20
    std::wstring secondLabel;    // 21
    int showValue = 1;           // 22: the number only when 1
    int withSign = 0;            // 23: 1 puts "+" before positive numbers
    int decimalsBelow1000Hz = 0; // 24
    int decimals = 2;            // 25
    int fieldWidth = 3;          // 26
    int descriptionCopyMark = 0; // 27
    int keyCopyMark = 0;         // no parameter sets it
    int switchAsImage = 0;       // 28
    std::wstring backgroundListActive;   // 30
    std::wstring backgroundListInactive; // 29
    int backgroundImages = 0;    // 31
};

bool SetFxBarParameter(FxBarCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The value step: whether it draws at all (the description and the second label come with it)
// and the right-aligned value with its unit it draws, if any.
struct FxBarValue {
    bool drawn = false;
    std::optional<CellValueText> value;
};
// A text (id 10 not empty, or type 2) is drawn whatever the show flag; an integer or a double
// only with the show flag 1, on FormatFixedInt / FormatFixed with the host's sign, width and
// decimals; "Hz" from 1000 on becomes "kHz". Any other type draws nothing at all.
FxBarValue FxBarValueOf(const FxBarCellParameters& parameters);

// Where the value and the second label go.
inline constexpr Box kFxBarSecondLabelBox{5, 55, 50, 79};

} // namespace qiro::cells
