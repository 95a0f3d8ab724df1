/*
 * Implements the effects rack's pure helpers: storing a parameter by id, limiting the unit count,
 * matching the selected unit, upper-casing the type names, and placing each unit's column and
 * routing markers. SetEffectsRackParameter first checks the two single ids. It then walks the nine
 * text runs and the two integer runs, and UnitOf maps an id to the element of its run or to null.
 * The geometry functions share no state. A column's x, from RackColumnOf, is what UpperRouting and
 * LowerRouting place their boxes from.
 */
#include "EffectsRack.h"

#include <algorithm>
#include <locale>

namespace qiro::effects {

using qiro::drawing::Box;

namespace {

// The unit element of a group of eight ids starting at `first`, or null outside it.
template <class Array>
auto* UnitOf(Array& group, std::int16_t id, int first)
{
    // Accepts id from first to first + 7. For example, 62 with first 60 gives element 2, while 68
    // gives null, so the gaps between runs are refused.
    return id >= first && id < first + kRackUnits ? &group[static_cast<std::size_t>(id - first)] : nullptr;
}

} // namespace

bool SetEffectsRackParameter(EffectsRackParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    using Id = EffectsRackId;
    // read stores the value and gives true only when the cell holds the target's kind, so the
    // result says whether the value was taken.
    if (id == Id::SelectedUnitNumber) return cell.read(p.selectedUnit);
    if (id == Id::NumberOfUnits) return cell.read(p.units);
    struct TextGroup {
        UnitTexts* texts;
        int first;
    };
    const TextGroup textGroups[] = {
        {&p.typeNames, Id::TypeNameFirst},
        {&p.lowerLeftTexts, Id::LowerLeftTextFirst},
        {&p.lowerRightTexts, Id::LowerRightTextFirst},
        {&p.lowerLeftRouting, Id::LowerLeftRoutingFirst},
        {&p.lowerRightRouting, Id::LowerRightRoutingFirst},
        {&p.upperLeftTexts, Id::UpperLeftTextFirst},
        {&p.upperRightTexts, Id::UpperRightTextFirst},
        {&p.upperLeftRouting, Id::UpperLeftRoutingFirst},
        {&p.upperRightRouting, Id::UpperRightRoutingFirst},
    };
    for (const TextGroup& group : textGroups) {
        // The runs don't overlap, so at most one of them can match an id.
        if (std::wstring* text = UnitOf(*group.texts, id, group.first)) return cell.read(*text);
    }
    if (int* flag = UnitOf(p.typeActive, id, Id::TypeActiveFirst)) return cell.read(*flag);
    if (int* value = UnitOf(p.isolationCopy, id, Id::IsolationCopyFirst)) return cell.read(*value);
    return false;
}

// For example, -3 draws 0 units and 12 draws 8.
int UnitsDrawn(int units) { return std::clamp(units, 0, kRackUnits); }

// Exact text comparison, so "02" and " 2" select nothing.
bool IsSelectedUnit(const std::wstring& selectedUnit, int number) { return selectedUnit == std::to_wstring(number); }

std::wstring ToUpper(const std::wstring& text)
{
    std::wstring upper = text;
    // The facet comes from the locale that is global at call time, so the result follows that
    // locale.
    const auto& ctype = std::use_facet<std::ctype<wchar_t>>(std::locale());
    ctype.toupper(upper.data(), upper.data() + upper.size());
    return upper;
}

RackColumn RackColumnOf(int unit)
{
    RackColumn column;
    // The unit is clamped to 0..7, so -1 gets column 0's boxes and 9 gets column 7's, at x = 700.
    const int x = kRackColumnWidth * std::clamp(unit, 0, kRackUnits - 1);
    column.x = x;
    column.title = Box{x, 17, x + 100, 45};
    column.selectedImage = Box{x + 11, 17, x + 89, 45};
    column.menuButton = Box{x, 50, x + 100, 148};
    column.boxTitle = Box{x + 9, 99, x + 90, 117};
    column.typeName = Box{x + 9, 119, x + 90, 142};
    column.iconX = x + 7;
    return column;
}

namespace {

// A routing box shrunk by 4 px left and right and 2 px top and bottom holds the side's text.
Box TextBoxOf(const Box& box) { return Box{box.left + 4, box.top + 2, box.right - 4, box.bottom - 2}; }

RoutingSide SideOf(int columnX, Side side, const Box& routingBox, int top, int bottom)
{
    // The marker is 6 px wide, at x + 16 on the left side or x + 78 on the right.
    const int left = columnX + (side == Side::Left ? 16 : 78);
    return RoutingSide{Box{left, top, left + 6, bottom}, TextBoxOf(routingBox),
                       side == Side::Left ? TextAlignment::Left : TextAlignment::Right};
}

} // namespace

std::optional<RoutingSide> UpperRouting(int x, Side side, const std::wstring& value)
{
    // The text box is this box shrunk as TextBoxOf does: (x + 7, 58)-(x + 93, 78).
    const Box box{x + 3, 56, x + 97, 80};
    // The right marker below the box ends one pixel higher than the left one.
    if (value == L"Insert Send") return SideOf(x, side, box, 80, side == Side::Left ? 98 : 97);
    // The marker runs from 52 to 58, crossing the box's top edge at 56. The match is exact and
    // case-sensitive.
    if (value == L"Bus Out" || value == L"Direct Out") return SideOf(x, side, box, 52, 58);
    return std::nullopt;
}

std::optional<RoutingSide> LowerRouting(int x, Side side, const std::wstring& value)
{
    // The text box is (x + 7, 171)-(x + 93, 185).
    const Box box{x + 3, 169, x + 97, 187};
    // The marker ends at 168, one pixel above the box's top at 169. For the inputs it runs from
    // 189 to 196, below the box's bottom at 187.
    if (value == L"Insert Return") return SideOf(x, side, box, 149, 168);
    if (value == L"Input1" || value == L"Input2") return SideOf(x, side, box, 189, 196);
    return std::nullopt;
}

} // namespace qiro::effects
