#pragma once

// Random steps for the render tool's --fuzz mode. Most calls go to the id and kind pairs the
// control accepted when probed, some to refused ones; values come from edge distributions (0,
// +-1, INT_MIN, INT_MAX, NaN, infinities, 1e300, empty and long vectors, very long texts, texts
// with "&", "\n", "%" and non-Latin characters); SetValues with as many, fewer or more values
// than ids; now and then Initialise with another size, from 0 x 0 to 4000 x 3000. With a
// dictionary some values come from it instead: an id's value as a scene gave it (now and then
// with one item replaced), and texts and numbers from its pools. Deterministic for a seed and a
// dictionary; without a dictionary the steps are those of the same seed without one. Pure.

#include "Dictionary.h"
#include "IdProbe.h"
#include "Scene.h"

#include <cstdint>
#include <random>
#include <vector>

namespace render {

class Fuzzer {
public:
    // width and height: the size the control normally has, to which it returns after another.
    Fuzzer(std::uint32_t seed, std::vector<IdKind> accepted, int width, int height, Dictionary dictionary = {});

    // A fresh control's first steps: a few calls, then Initialise at the normal size.
    std::vector<Step> FreshControlSteps();
    // One parameter set: sometimes an Initialise with another size, a few calls, then a Draw.
    std::vector<Step> NextSet();
    // One call: a SetValue or a SetValues.
    Step NextCall();

private:
    std::uint32_t Below(std::uint32_t limit);
    int Between(int low, int high);
    std::int16_t AnyId();
    SetStep AcceptedCall();
    SetStep RefusedCall();
    SetValuesStep ManyCall();
    std::vector<std::uint16_t> IdsFor(size_t vectorKind, size_t count);
    InitialiseStep NextSize();
    int Integer();
    double Real();
    std::wstring Text();
    std::wstring ShortText();
    std::wstring LongText();
    size_t Length();
    Value ValueOfKind(size_t kind);
    Value KnownValue(const std::vector<Value>& known);
    template <class T>
    const T& Pick(const std::vector<T>& items);

    std::mt19937 random_;
    std::vector<IdKind> accepted_;
    Dictionary dictionary_;
    std::vector<std::int16_t> fitting_[3]; // accepted ids whose kind fits a SetValues of ints, doubles, strings
    int normalWidth_, normalHeight_;
    bool resized_ = false;
};

} // namespace render
