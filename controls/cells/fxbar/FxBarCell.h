#pragma once

// The parameter table of the effect parameter cell and what its value step draws, without any
// drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellParts.h"
#include "qiro/cells/KnobHead.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellValues.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace qiro::cells {

// Parameter ids of the effect parameter cell, in the order of its parameter table.
struct FxBarCellId : KnobHeadId {
    enum : std::int16_t {
        SpareInt = 5,
        ValueType = 7,
        IntegerValue = 8,
        DoubleValue = 9,
        ValueText = 10,
        StatusImageIndex = 11,
        StatusImageListActive = 12,
        StatusImageListInactive = 13,
        Unit = 14,
        Description = 15,
        SubDescription = 16,
        SwitchState = 17,
        SwitchOffLabel = 18,
        SwitchOnLabel = 19,
        KeyActive = 20,
        SecondLabel = 21,
        ShowValue = 22,
        WithSign = 23,
        DecimalsBelow1000Hz = 24,
        Decimals = 25,
        FieldWidth = 26,
        DescriptionCopyMark = 27,
        SwitchAsImage = 28,
        BackgroundListActive = 30,
        BackgroundListInactive = 29,
        BackgroundImages = 31,
    };
};

// Every parameter with its default.
struct FxBarCellParameters : KnobHeadParameters, StatusImageParameters,
                             DescriptionParameters, KeySwitchParameters, BackgroundListParameters {
    int spare5 = 0;              // stored, never read
    int valueType = 0;           // 0 integer, 1 double, 2 text
    int integerValue = 0;
    double doubleValue = std::numeric_limits<double>::infinity();
    std::wstring valueText;      // wins over the value type
    std::wstring unit;           // "Hz" switches to "kHz" from 1000 on
    std::wstring secondLabel;
    int showValue = 1;           // the number only when 1
    int withSign = 0;            // 1 puts "+" before positive numbers
    int decimalsBelow1000Hz = 0;
    int decimals = 2;
    int fieldWidth = 3;
    int keyCopyMark = 0;         // no parameter sets it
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
