/*
 * Tests that Dictionary collects the values scenes set, per id and kind, and pools their texts and
 * numbers. They also test that a Fuzzer given a dictionary draws some of its values while staying
 * deterministic for a seed. The Fuzz helper runs 6000 NextCall steps over three accepted pairs and
 * records what reached ids 13, 8 and 30. The tests then check those counts against lower and upper
 * bounds.
 */
#include "Dictionary.h"
#include "Fuzz.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace render {
namespace {

Dictionary DictionaryOf(const wchar_t* text)
{
    Dictionary dictionary;
    dictionary.Add(ParseScene(text));
    return dictionary;
}

TEST(Dictionary, TakesEachValueOfAScenePerIdAndKindOnceAndPoolsItsTextsAndNumbers)
{
    // In a setvalues line the first number is how many ids follow. So "2 5 6" names ids 5 and 6,
    // and "c" has no id and reaches no pool. Likewise "3 20 21 22" gives its only value, 9, to id
    // 20.
    const Dictionary dictionary = DictionaryOf(L"size 10 10\n"
                                               L"set 13 string \"CueNameTouch\"\n"
                                               L"set 13 string \"CueNumberTouch\"\n"
                                               L"set 13 string \"CueNameTouch\"\n"
                                               L"set 8 ints 110 -4\n"
                                               L"set 2 doubles 1.5 nan\n"
                                               L"set 4 uint 7\n"
                                               L"set 5 chars \"Ky6\"\n"
                                               L"setvalues strings 2 5 6 \"a\" \"b\" \"c\"\n"
                                               L"setvalues ints 3 20 21 22 9\n"
                                               L"initialise\n"
                                               L"draw\n");
    // Kinds are indices into Value; as the expected values show, 2 is the text, 7 the unsigned, 8
    // CharsText and 0 int.
    EXPECT_EQ(dictionary.ValuesOf(13, 2), (std::vector<Value>{L"CueNameTouch", L"CueNumberTouch"}));
    EXPECT_EQ(dictionary.ValuesOf(8, kIntsKind), (std::vector<Value>{std::vector<int>{110, -4}}));
    EXPECT_EQ(dictionary.ValuesOf(4, 7), (std::vector<Value>{7u}));
    EXPECT_EQ(dictionary.ValuesOf(5, 8), (std::vector<Value>{CharsText{L"Ky6"}}));
    // SetValues: each id its own value as a single value of the vector's item kind; ids past the
    // values get none.
    EXPECT_EQ(dictionary.ValuesOf(5, 2), (std::vector<Value>{L"a"}));
    EXPECT_EQ(dictionary.ValuesOf(6, 2), (std::vector<Value>{L"b"}));
    EXPECT_EQ(dictionary.ValuesOf(20, 0), (std::vector<Value>{9}));
    EXPECT_TRUE(dictionary.ValuesOf(21, 0).empty());
    // Another kind of the same id, or an id no scene set, has nothing.
    EXPECT_TRUE(dictionary.ValuesOf(13, kStringsKind).empty());
    EXPECT_TRUE(dictionary.ValuesOf(99, 0).empty());

    EXPECT_EQ(dictionary.texts(), (std::vector<std::wstring>{L"CueNameTouch", L"CueNumberTouch", L"Ky6", L"a", L"b"}));
    // The integer pool is sorted and takes in the uint 7 and the setvalues 9 alongside the ints
    // list.
    EXPECT_EQ(dictionary.integers(), (std::vector<int>{-4, 7, 9, 110}));
    EXPECT_EQ(dictionary.reals(), (std::vector<double>{1.5})); // NaN stays out of the pool
    // There are 8 pairs. Five come from the set lines (13 as text counts once despite three
    // lines). Ids 5 and 6 come from the strings setvalues, and 20 from the ints one.
    EXPECT_EQ(dictionary.pairCount(), 8u);
}

TEST(Dictionary, AnEmptyOneHasNothing)
{
    const Dictionary dictionary = DictionaryOf(L"size 10 10\ninitialise\ndraw\n");
    // A scene with no set steps leaves every pool and the pair table empty.
    EXPECT_TRUE(dictionary.empty());
    EXPECT_TRUE(dictionary.texts().empty());
    EXPECT_TRUE(dictionary.integers().empty());
}

// What the fuzzer gave the ids over many calls.
struct Given {
    // The values ids 13 and 8 received in their accepted kinds, and how many texts reached 13 and
    // ints reached 30, with the share of each that came from the dictionary.
    std::vector<Value> values13, values8;
    int texts = 0, dictionaryTexts = 0, integers = 0, dictionaryIntegers = 0;
};

Given Fuzz(std::uint32_t seed, const Dictionary& dictionary)
{
    // Three accepted pairs at 100 by 82. No dictionary scene sets id 30, so 4711 can reach it only
    // through the integer pool.
    Fuzzer fuzzer(seed, {{13, 2}, {8, kIntsKind}, {30, 0}}, 100, 82, dictionary);
    Given given;
    for (int i = 0; i < 6000; ++i) {
        const Step step = fuzzer.NextCall();
        const auto* set = std::get_if<SetStep>(&step);
        if (set == nullptr) continue;
        if (set->id == 13 && set->value.index() == 2) {
            given.values13.push_back(set->value);
            const auto& text = std::get<std::wstring>(set->value);
            ++given.texts;
            // "Ky6" was set on id 41, so it reaches id 13 only through the text pool.
            given.dictionaryTexts += text == L"CueNameTouch" || text == L"Ky6";
        }
        if (set->id == 8 && set->value.index() == kIntsKind) given.values8.push_back(set->value);
        if (set->id == 30 && set->value.index() == 0) {
            ++given.integers;
            given.dictionaryIntegers += std::get<int>(set->value) == 4711;
        }
    }
    return given;
}

TEST(Fuzzer, DrawsSomeValuesFromItsDictionary)
{
    const Dictionary dictionary = DictionaryOf(L"size 10 10\n"
                                               L"set 13 string \"CueNameTouch\"\n"
                                               L"set 8 ints 110 100 60 60 66\n"
                                               L"set 40 int 4711\n"
                                               L"set 41 string \"Ky6\"\n");
    const Given with = Fuzz(9, dictionary);
    // The id's own text as the scene gave it, or a text of the pool: a fair share, not all.
    EXPECT_GT(with.dictionaryTexts, with.texts / 5);
    EXPECT_LT(with.dictionaryTexts, with.texts * 2 / 3);
    // A number of the pool reaches an id no scene set.
    EXPECT_GT(with.dictionaryIntegers, 0);
    EXPECT_LT(with.dictionaryIntegers, with.integers / 2);
    // The scene's list as it is, and with one item replaced.
    const std::vector<int> scene{110, 100, 60, 60, 66};
    int whole = 0, oneReplaced = 0;
    for (const Value& value : with.values8) {
        const auto& items = std::get<std::vector<int>>(value);
        if (items == scene) ++whole;
        // A list of the same length that differs in exactly one position counts as one replaced
        // item. Lists that differ in two or more places count for neither.
        if (items.size() == scene.size() && items != scene) {
            size_t differing = 0;
            for (size_t i = 0; i < items.size(); ++i) differing += items[i] != scene[i];
            oneReplaced += differing == 1;
        }
    }
    EXPECT_GT(whole, 0);
    EXPECT_GT(oneReplaced, 0);

    // The same seed without a dictionary is the control: a hit here would mean the fuzzer makes
    // these values on its own.
    const Given without = Fuzz(9, Dictionary{});
    EXPECT_EQ(without.dictionaryTexts, 0);
    EXPECT_EQ(without.dictionaryIntegers, 0);
}

TEST(Fuzzer, TheSameSeedAndDictionaryGiveTheSameSteps)
{
    const Dictionary dictionary = DictionaryOf(L"size 10 10\nset 13 string \"CueNameTouch\"\nset 8 ints 1 2\n");
    // Each Fuzz call builds a fresh Fuzzer, so equal results show the values depend only on the
    // seed and the dictionary.
    EXPECT_EQ(Fuzz(4, dictionary).values13, Fuzz(4, dictionary).values13);
    EXPECT_EQ(Fuzz(4, dictionary).values8, Fuzz(4, dictionary).values8);
}

} // namespace
} // namespace render
