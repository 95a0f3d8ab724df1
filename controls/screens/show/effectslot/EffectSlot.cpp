/*
 * Stores effect slot parameters by numeric id, reads per-unit values out of them, and lays out the
 * slot's boxes from a width, a height and a compact flag. SetEffectSlotParameter fills the scalar
 * fields, the unit text and the per-unit arrays, choosing the array index from where the id falls
 * within its range. UnitIndexOf turns the unit text into a zero-based unit index. The per-unit
 * getters and FrameStateFor take that index and fall back when a list has no entry for it.
 */
#include "EffectSlot.h"

#include "qiro/drawing/ListRead.h"

#include <climits>

namespace qiro::effects {

using qiro::drawing::Box;

// The unit text and the type names are read as text, and every other id targets an int. An id
// outside all the known ids leaves target null, so the call returns false without reading the
// cell.
bool SetEffectSlotParameter(EffectSlotParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    using Id = EffectSlotId;
    if (id == Id::UnitText) return cell.read(p.unitText);
    if (id >= Id::TypeNameFirst && id <= Id::TypeNameLast) {
        // The array index is the offset of the id within its range, so TypeNameFirst maps to entry
        // 0.
        return cell.read(p.typeNames[static_cast<std::size_t>(id - Id::TypeNameFirst)]);
    }
    int* target = nullptr;
    switch (id) {
    case Id::BorderBars: target = &p.border; break;
    case Id::HighlightFrame: target = &p.highlight; break;
    case Id::CompactLayout: target = &p.compact; break;
    case Id::GlobalOn: target = &p.globalOn; break;
    case Id::IsolationValueA: target = &p.isolationA; break;
    case Id::IsolationValueB: target = &p.isolationB; break;
    default: {
        const auto unit = [id](int first) { return static_cast<std::size_t>(id - first); };
        if (id >= Id::UnitOnFirst && id <= Id::UnitOnLast) target = &p.unitOn[unit(Id::UnitOnFirst)];
        if (id >= Id::ValueAFirst && id <= Id::ValueALast) target = &p.unitA[unit(Id::ValueAFirst)];
        if (id >= Id::ValueBFirst && id <= Id::ValueBLast) target = &p.unitB[unit(Id::ValueBFirst)];
        break;
    }
    }
    return target != nullptr && cell.read(*target);
}

namespace {

// The blanks are the space and the control characters tab through carriage return (\t, \n, \v, \f,
// \r).
bool IsBlank(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

} // namespace

// Text containing DynamicEQ gives -1. Otherwise it parses a leading integer the way strtol does,
// skipping blanks, taking a sign and then digits, and returns that number minus 1, so " 3 Comp"
// gives 2 and "0" gives -1. Text with no digits, or a value outside the int range, gives
// kNoUnitNumber. The cap in the loop is INT_MAX+1, so "-2147483648" still parses and gives INT_MIN
// - 1.
long long UnitIndexOf(const std::wstring& unitText)
{
    if (unitText.find(L"DynamicEQ") != std::wstring::npos) return -1;
    std::size_t at = 0;
    while (at < unitText.size() && IsBlank(unitText[at])) ++at;
    bool negative = false;
    if (at < unitText.size() && (unitText[at] == L'+' || unitText[at] == L'-')) negative = unitText[at++] == L'-';
    const std::size_t firstDigit = at;
    long long value = 0;
    for (; at < unitText.size() && unitText[at] >= L'0' && unitText[at] <= L'9'; ++at) {
        value = value * 10 + (unitText[at] - L'0');
        // Beyond an int is not a number; stopping here keeps the sum within 64 bits.
        if (value > static_cast<long long>(INT_MAX) + 1) return kNoUnitNumber;
    }
    if (at == firstDigit) return kNoUnitNumber;
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return kNoUnitNumber;
    return value - 1;
}

// -1 is the fallback value passed to ItemOr for both lists.
int UnitValueA(const EffectSlotParameters& p, long long unit) { return qiro::drawing::ItemOr(p.unitA, unit, -1); }
int UnitValueB(const EffectSlotParameters& p, long long unit) { return qiro::drawing::ItemOr(p.unitB, unit, -1); }

// A nonzero isolationA is passed through as the first value. Otherwise the first value is 1 when
// the unit's A value is nonzero, and a -1 fallback counts as nonzero. The second value is always
// isolationB.
std::optional<FrameStateArguments> FrameStateFor(const EffectSlotParameters& p, long long unit)
{
    if (unit < 0) return std::nullopt;
    const unsigned isolation = static_cast<unsigned>(p.isolationB);
    if (p.isolationA != 0) return FrameStateArguments{static_cast<unsigned>(p.isolationA), isolation};
    if (UnitValueA(p, unit) != 0) return FrameStateArguments{1u, isolation};
    return FrameStateArguments{0u, isolation};
}

// The unit lights only when both its own flag and the global switch are on.
bool UnitIsOn(const EffectSlotParameters& p, long long unit)
{
    return qiro::drawing::ItemOrDefault(p.unitOn, unit) != 0 && p.globalOn != 0;
}

std::wstring UnitTypeName(const EffectSlotParameters& p, long long unit)
{
    return qiro::drawing::ItemOrDefault(p.typeNames, unit);
}

// Compact mode shrinks the margins (m 4 to 0, e 8 to 1). With w 100 and h 60 in normal mode: inner
// is {8,4,92,56}, typeBox is {11,20,89,53}, and typeText is inset by 4 and 8, giving
// {15,28,85,45}.
EffectSlotLayout LayOutEffectSlot(int w, int h, bool compact)
{
    EffectSlotLayout layout;
    layout.compact = compact;
    const int m = compact ? 0 : 4;
    const int e = compact ? 1 : 8;
    const int x0 = e + 3;
    layout.whole = Box{0, 0, w, h};
    layout.outline = Box{m, 0, w - 4, h};
    layout.inner = Box{e, 4, w - 8, h - 4};
    layout.leftBar = Box{0, 0, 5, h};
    layout.rightBar = Box{w - 5, 0, w, h};
    const Box& i = layout.inner;
    // The highlight area reaches 3 pixels past the inner box, and its outline reaches 1 pixel past
    // it.
    layout.highlightArea = Box{i.left - 3, i.top - 3, i.right + 3, i.bottom + 3};
    layout.highlightOutline = Box{i.left - 1, i.top - 1, i.right + 1, i.bottom + 1};
    layout.title = Box{x0, 6, w - 11, 19};
    layout.typeBox = Box{x0, 20, w - 11, h - 7};
    const int dx = compact ? 1 : 4;
    const int dy = compact ? 3 : 8;
    const Box& b = layout.typeBox;
    layout.typeText = Box{b.left + dx, b.top + dy, b.right - dx, b.bottom - dy};
    layout.iconX = compact ? 0 : 8;
    return layout;
}

} // namespace qiro::effects
