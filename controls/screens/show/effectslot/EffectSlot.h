#pragma once

// The effect slot's parameter table and what its painting derives from it: which unit the unit
// text names, the frame state arguments, the texts and colours of the unit and the rectangles of
// the normal and the compact layout. Pure.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qiro::effects {

inline constexpr int kSlotUnits = 8;

// Parameter ids of the effect slot, in the order of its parameter table. A per-unit run takes
// one id per unit, from First (unit 0) to Last (unit 7).
struct EffectSlotId {
    enum : std::int16_t {
        BorderBars = 1,
        HighlightFrame = 2,
        CompactLayout = 3,
        UnitText = 7,
        GlobalOn = 8,
        UnitOnFirst = 11,
        UnitOnLast = 18,
        TypeNameFirst = 21,
        TypeNameLast = 28,
        IsolationValueA = 29,
        ValueAFirst = 30,
        ValueALast = 37,
        IsolationValueB = 40,
        ValueBFirst = 41,
        ValueBLast = 48,
    };
};

// Every parameter of the slot with its default.
struct EffectSlotParameters {
    int border = 0;     // the "Border Active" bars, when not 0
    int highlight = 0;  // the highlight frame, when not 0
    int compact = 0;    // the compact layout (no left margin), when not 0
    std::wstring unitText; // "1".."8", or a text holding "DynamicEQ"
    int globalOn = 0;
    std::array<int, kSlotUnits> unitOn{};
    std::array<std::wstring, kSlotUnits> typeNames;
    int isolationA = 0;
    std::array<int, kSlotUnits> unitA{};
    int isolationB = 0;
    std::array<int, kSlotUnits> unitB{};
};

// Stores a known id's value when the cell holds the id's kind (the unit text and the type names
// texts, the others integers); any other id stores nothing and gives false.
bool SetEffectSlotParameter(EffectSlotParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// A text that reads as no number.
inline constexpr long long kNoUnitNumber = -2;
// The unit index: -1 for a text holding "DynamicEQ"; otherwise the number the text starts with
// (leading blanks, an optional sign, decimal digits, the rest ignored) less one, in 64 bits;
// -2 when there are no digits or the number lies beyond an int.
long long UnitIndexOf(const std::wstring& unitText);

// Unit u's isolation values A and B; -1 for a unit index above 7 (u is 0 or more).
int UnitValueA(const EffectSlotParameters& parameters, long long unit);
int UnitValueB(const EffectSlotParameters& parameters, long long unit);

struct FrameStateArguments {
    unsigned copyState = 0;
    unsigned isolationState = 0;
    friend bool operator==(const FrameStateArguments&, const FrameStateArguments&) = default;
};
// What the frame state is set from for unit index u: the slot's (A, B) when A is not 0, else
// (1, B) when the unit's value A is not 0, else (0, B); none when u is negative (the frame keeps
// its state).
std::optional<FrameStateArguments> FrameStateFor(const EffectSlotParameters& parameters, long long unit);

// Unit u is on when its own flag and the global flag are both not 0 (u within 0..7).
bool UnitIsOn(const EffectSlotParameters& parameters, long long unit);
// Unit u's type name; empty outside 0..7.
std::wstring UnitTypeName(const EffectSlotParameters& parameters, long long unit);

struct EffectSlotLayout {
    qiro::drawing::Box whole;            // (0, 0)-(w, h): the frame fill
    qiro::drawing::Box outline;          // (m, 0)-(w - 4, h), m 0 compact, else 4
    qiro::drawing::Box inner;            // (e, 4)-(w - 8, h - 4), e 1 compact, else 8: black
    qiro::drawing::Box leftBar;          // (0, 0)-(5, h), with the border outside the compact layout
    qiro::drawing::Box rightBar;         // (w - 5, 0)-(w, h), with the border
    qiro::drawing::Box highlightArea;    // the inner area grown by 3: black with a sunken bevel
    qiro::drawing::Box highlightOutline; // the inner area grown by 1: the 3-px outline
    qiro::drawing::Box title;            // (e + 3, 6)-(w - 11, 19): "FX" or the unit's title
    qiro::drawing::Box typeBox;          // (e + 3, 20)-(w - 11, h - 7): filled
    qiro::drawing::Box typeText;         // the box less 1 and 3 px (compact) or 4 and 8 px
    int iconX = 0;                       // 0 compact, else 8 (the icon's top is 0)
    bool compact = false;
};
EffectSlotLayout LayOutEffectSlot(int width, int height, bool compact);

} // namespace qiro::effects
