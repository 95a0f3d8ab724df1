#pragma once

// The effect type selection screen's parameter table and what its painting derives from it: the
// three category buttons, the active category list, the type buttons of its items in columns of
// six, and the longer names some delay types are shown with. Pure.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qiro::effects {

inline constexpr int kCategoryLists = 3;
inline constexpr int kMostTypeItems = 42;

// Parameter ids of the effect type selection screen, in the order of its parameter table.
struct EffectTypeId {
    enum : std::int16_t {
        SelectedType = 1,
        SelectedCategory = 2,
        FirstCategoryList = 4,
        SecondCategoryList = 5,
        ThirdCategoryList = 6,
    };
};

// Every parameter of the screen.
struct EffectTypeParameters {
    std::wstring selectedType;
    std::wstring selectedCategory;
    // The first, second and third category lists: element 0 is the category's name, the others
    // its type names.
    std::array<std::vector<std::wstring>, kCategoryLists> categories;
};

// Stores a known id's value when the cell holds the id's kind; any other id, 3 included, stores
// nothing and gives false.
bool SetEffectTypeParameter(EffectTypeParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

struct TypeButton {
    qiro::drawing::Box box;
    std::wstring text;
    bool lit = false;
    friend bool operator==(const TypeButton&, const TypeButton&) = default;
};

// The category buttons of lists 4, 5 and 6 at x = 700, one above the other: each shows its
// category name and is lit when that equals the selected category. A list without a category
// name shows no text and is never lit.
std::array<TypeButton, kCategoryLists> CategoryButtonsOf(const EffectTypeParameters& parameters);

// The first list whose category name equals the selected category; none when no list matches.
std::optional<int> ActiveCategory(const EffectTypeParameters& parameters);

// Item i (1..42) of a category list, column-major in columns of six: (2 + 100 j, 2 + 50 k)-
// (98 + 100 j, 48 + 50 k) with j = (i - 1) / 6 and k = (i - 1) mod 6.
qiro::drawing::Box TypeItemBox(int item);

// The name a type is shown with ("Tremolo" as "Tremolo / Pan", several delays with " Delay").
std::wstring DisplayNameOf(const std::wstring& typeName);

// The type buttons of the active list: items 1..42 that the list holds and that are longer than
// one character, lit when equal to the selected type; none without an active list.
std::vector<TypeButton> TypeButtonsOf(const EffectTypeParameters& parameters);

} // namespace qiro::effects
