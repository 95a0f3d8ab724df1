/*
 * Works out, from the effect type screen's parameters, what its control paints.
 * SetEffectTypeParameter fills the parameters from an id and a cell. A category counts as active
 * when a list's element 0 equals the selected category. The category buttons come from the three
 * lists' names, and the type buttons are laid out on a grid from the active list's items.
 */
#include "EffectTypeSelection.h"

#include <map>

namespace qiro::effects {

using qiro::drawing::Box;

bool SetEffectTypeParameter(EffectTypeParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case EffectTypeId::SelectedType: return cell.read(p.selectedType);
    case EffectTypeId::SelectedCategory: return cell.read(p.selectedCategory);
    case EffectTypeId::FirstCategoryList:
    case EffectTypeId::SecondCategoryList:
    case EffectTypeId::ThirdCategoryList:
        // The three list ids are consecutive, so id - 4 gives index 0, 1 or 2.
        return cell.read(p.categories[static_cast<std::size_t>(id - EffectTypeId::FirstCategoryList)]);
    default: return false;
    }
}

namespace {

// The buttons are stacked in list order, each 100 wide and 46 tall, with a 4-pixel gap between
// them.
constexpr Box kCategoryBoxes[kCategoryLists] = {{700, 152, 800, 198}, {700, 202, 800, 248}, {700, 252, 800, 298}};

// A list names its category only when it has an element 0.
const std::wstring* CategoryNameOf(const std::vector<std::wstring>& list)
{
    return list.empty() ? nullptr : &list.front();
}

} // namespace

std::array<TypeButton, kCategoryLists> CategoryButtonsOf(const EffectTypeParameters& p)
{
    // Value-initialised, so a list without a name leaves its button's text empty and lit false.
    std::array<TypeButton, kCategoryLists> buttons{};
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        buttons[k].box = kCategoryBoxes[k];
        if (const std::wstring* name = CategoryNameOf(p.categories[k])) {
            buttons[k].text = *name;
            buttons[k].lit = *name == p.selectedCategory;
        }
    }
    return buttons;
}

std::optional<int> ActiveCategory(const EffectTypeParameters& p)
{
    for (int k = 0; k < kCategoryLists; ++k) {
        const std::wstring* name = CategoryNameOf(p.categories[static_cast<std::size_t>(k)]);
        // When several lists share the selected name, the first one wins.
        if (name != nullptr && *name == p.selectedCategory) return k;
    }
    return std::nullopt;
}

Box TypeItemBox(int item)
{
    // Column-major: item 7 gives j = 1, k = 0, so its box is (102, 2)-(198, 48). The caller passes
    // items from 1.
    const int j = (item - 1) / 6;
    const int k = (item - 1) % 6;
    return Box{2 + 100 * j, 2 + 50 * k, 98 + 100 * j, 48 + 50 * k};
}

std::wstring DisplayNameOf(const std::wstring& typeName)
{
    // Only these exact names are mapped; any other name, the empty one included, is returned
    // unchanged.
    static const std::map<std::wstring, std::wstring> names = {
        {L"Studio", L"Studio Delay"}, {L"2-Tap", L"2-Tap Delay"},     {L"Modulated", L"Modulated Delay"},
        {L"Mono", L"Mono Delay"},     {L"Pong", L"Pong Delay"},       {L"Tape", L"Tape Delay"},
        {L"Reverse", L"Reverse Delay"}, {L"Tremolo", L"Tremolo / Pan"},
    };
    const auto found = names.find(typeName);
    return found != names.end() ? found->second : typeName;
}

std::vector<TypeButton> TypeButtonsOf(const EffectTypeParameters& p)
{
    std::vector<TypeButton> buttons;
    const std::optional<int> active = ActiveCategory(p);
    if (!active) return buttons;
    const std::vector<std::wstring>& list = p.categories[static_cast<std::size_t>(*active)];
    // Element 0 is the category name, so items start at 1. The loop stops at item 42 or at the
    // list's end, whichever comes first.
    for (std::size_t i = 1; i <= kMostTypeItems && i < list.size(); ++i) {
        const std::wstring& item = list[i];
        // A name of zero or one character is skipped but keeps its slot, so the items after it
        // stay in their grid positions.
        if (item.size() <= 1) continue;
        buttons.push_back(TypeButton{TypeItemBox(static_cast<int>(i)), DisplayNameOf(item), item == p.selectedType});
    }
    return buttons;
}

} // namespace qiro::effects
