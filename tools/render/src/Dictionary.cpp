/*
 * Gathers from the set and setvalues steps of the scenes it is given the values each id and kind
 * pair received, plus sorted, duplicate-free pools of their texts, integers and reals. Add walks
 * the steps and hands each value to AddValue. AddValue feeds every scalar or list item into its
 * pool through InsertSorted, then appends the whole value to its pair's list unless an equal one
 * is already there.
 */
#include "Dictionary.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Keeps values sorted with no duplicates: lower_bound finds the first item not less than value,
// and an equal one there means it is already present. With [1, 3], adding 2 inserts before 3;
// adding 3 does nothing.
template <class T>
void InsertSorted(std::vector<T>& values, const T& value)
{
    const auto at = std::lower_bound(values.begin(), values.end(), value);
    if (at == values.end() || *at != value) values.insert(at, value);
}

} // namespace

const std::vector<Value>& Dictionary::ValuesOf(std::int16_t id, size_t kind) const
{
    // A static empty list, so a missing pair still returns a reference that stays valid.
    static const std::vector<Value> none;
    const auto found = entries_.find({id, kind});
    return found == entries_.end() ? none : found->second;
}

void Dictionary::AddText(const std::wstring& text) { InsertSorted(texts_, text); }

void Dictionary::AddInteger(int value) { InsertSorted(integers_, value); }

void Dictionary::AddReal(double value)
{
    // A NaN compares unequal to itself and would not sort; the fuzzer makes NaNs of its own.
    if (std::isnan(value)) return;
    // Since -0.0 == 0.0, whichever of the two comes first is the one kept.
    InsertSorted(reals_, value);
}

void Dictionary::AddValue(std::int16_t id, Value value)
{
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                AddInteger(v);
            } else if constexpr (std::is_same_v<T, unsigned int>) {
                // Under two's complement wrap an unsigned value above INT_MAX enters the pool
                // negative, so 4294967295 is added as -1.
                AddInteger(static_cast<int>(v));
            } else if constexpr (std::is_same_v<T, double>) {
                AddReal(v);
            } else if constexpr (std::is_same_v<T, std::wstring>) {
                AddText(v);
            } else if constexpr (std::is_same_v<T, CharsText>) {
                AddText(v.text);
            } else if constexpr (std::is_same_v<T, std::vector<int>>) {
                for (int item : v) AddInteger(item);
            } else if constexpr (std::is_same_v<T, std::vector<double>>) {
                for (double item : v) AddReal(item);
            } else {
                for (const auto& item : v) AddText(item);
            }
        },
        value);
    // The key's kind is the variant's index, so the same id set once as an int and once as a
    // string gets two separate lists.
    std::vector<Value>& values = entries_[{id, value.index()}];
    if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(std::move(value));
}

void Dictionary::Add(const Scene& scene)
{
    for (const Step& step : scene.steps) {
        if (const auto* set = std::get_if<SetStep>(&step)) {
            AddValue(set->id, set->value);
        } else if (const auto* many = std::get_if<SetValuesStep>(&step)) {
            std::visit(
                [&](const auto& values) {
                    using T = std::decay_t<decltype(values)>;
                    if constexpr (std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<double>> ||
                                  std::is_same_v<T, std::vector<std::wstring>>) {
                        // Pairs ids and values by position up to the shorter list, so 3 ids with 2
                        // values add 2; vectors of any other type are skipped.
                        for (size_t i = 0; i < many->ids.size() && i < values.size(); ++i)
                            AddValue(static_cast<std::int16_t>(many->ids[i]), Value(values[i]));
                    }
                },
                many->values);
        }
    }
}

} // namespace render
