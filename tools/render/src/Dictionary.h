#pragma once

// What a fuzz run knows of a control besides its edge values: the values its scenes give each id
// in each kind (whole, as the scenes set them), and every text and number in them. Random values
// never hit the texts a control compares its parameters with (a touched zone's name, a label
// type, a model name), so without these the branches behind such comparisons are only ever
// fuzzed with their defaults. Pure.

#include "Scene.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace render {

class Dictionary {
public:
    // Takes every value the scene's set and setvalues steps give; a SetValues value goes to its
    // id as a single value of its kind (int, double or string).
    void Add(const Scene& scene);

    bool empty() const { return entries_.empty(); }
    // The values the scenes gave the id in the kind (empty when none), in the order first seen,
    // each once.
    const std::vector<Value>& ValuesOf(std::int16_t id, size_t kind) const;
    // Every text, whole integer and other number in the scenes, each once, sorted.
    const std::vector<std::wstring>& texts() const { return texts_; }
    const std::vector<int>& integers() const { return integers_; }
    const std::vector<double>& reals() const { return reals_; }
    // How many id and kind pairs have values.
    size_t pairCount() const { return entries_.size(); }

private:
    void AddValue(std::int16_t id, Value value);
    void AddText(const std::wstring& text);
    void AddInteger(int value);
    void AddReal(double value);

    std::map<std::pair<std::int16_t, size_t>, std::vector<Value>> entries_;
    std::vector<std::wstring> texts_;
    std::vector<int> integers_;
    std::vector<double> reals_;
};

} // namespace render
