/*
 * Tests how the Fuzzer picks steps. NextCall must reach every value kind and the edge numbers,
 * texts and lengths. Most single sets must go to accepted id and kind pairs. NextSet must end with
 * a draw and sometimes initialise at an unusual size, and one seed must give one sequence. Seen
 * gathers flags by visiting every value a step carries, dispatching on its type at compile time
 * and descending into vectors.
 */
#include "Fuzz.h"
#include "SceneFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

namespace render {
namespace {

// One accepted id per kind: id k + 1 takes kind k.
std::vector<IdKind> EveryKindAccepted()
{
    // Ids start at 1, so with kKindCount kinds they run from 1 to kKindCount and each kind is
    // accepted on exactly one id.
    std::vector<IdKind> accepted;
    for (size_t kind = 0; kind < kKindCount; ++kind)
        accepted.push_back(IdKind{static_cast<std::int16_t>(kind + 1), kind});
    return accepted;
}

// One-way flags: each starts false and, once any value sets it, stays true for the rest of the
// run.
struct Seen {
    std::set<size_t> singleKinds, manyKinds;
    bool nan = false, infinity = false, negativeInfinity = false, huge = false, intMin = false, intMax = false;
    bool zero = false, one = false, minusOne = false;
    bool emptyVector = false, longVector = false, longText = false;
    bool ampersand = false, lineBreak = false, backslashN = false, percent = false, nonLatin = false;
    bool fewerValues = false, moreValues = false;

    void Number(int v)
    {
        intMin = intMin || v == INT_MIN;
        intMax = intMax || v == INT_MAX;
        zero = zero || v == 0;
        one = one || v == 1;
        minusOne = minusOne || v == -1;
    }
    void Number(double v)
    {
        nan = nan || std::isnan(v);
        // For double, HUGE_VAL is positive infinity, so these lines catch both infinities; 1e300
        // is the large finite case.
        infinity = infinity || v == HUGE_VAL;
        negativeInfinity = negativeInfinity || v == -HUGE_VAL;
        huge = huge || v == 1e300;
    }
    void Text(const std::wstring& t)
    {
        longText = longText || t.size() >= 1000;
        ampersand = ampersand || t.find(L'&') != std::wstring::npos;
        lineBreak = lineBreak || t.find(L'\n') != std::wstring::npos;
        backslashN = backslashN || t.find(L"\\n") != std::wstring::npos;
        percent = percent || t.find(L'%') != std::wstring::npos;
        // Code units from 0x400 up to the start of the surrogate range count as non-Latin;
        // surrogates themselves do not.
        for (wchar_t c : t) nonLatin = nonLatin || (c >= 0x400 && c < 0xD800);
    }
    template <class List>
    void Items(const List& items)
    {
        emptyVector = emptyVector || items.empty();
        longVector = longVector || items.size() >= 1000;
        // Each item goes back through Any, so a vector of strings is checked item by item as
        // texts.
        for (const auto& item : items) Any(item);
    }
    template <class T>
    void Any(const T& v)
    {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>) {
            Number(v);
        } else if constexpr (std::is_same_v<T, unsigned int>) {
            // An unsigned is viewed as int, so only its bit pattern counts: 0xFFFFFFFF reads as -1
            // and 0x80000000 as INT_MIN.
            Number(static_cast<int>(v));
        } else if constexpr (std::is_same_v<T, std::wstring>) {
            Text(v);
        } else if constexpr (std::is_same_v<T, CharsText>) {
            Text(v.text);
        } else {
            // Every other type is treated as a list and walked item by item.
            Items(v);
        }
    }
};

size_t Count(const Value& values)
{
    // Counts the values a SetValues step carries: a vector's size, or 1 for a type without size().
    return std::visit(
        [](const auto& v) -> size_t {
            if constexpr (requires { v.size(); }) return v.size();
            return 1;
        },
        values);
}

TEST(Fuzzer, ReachesEveryKindAndTheEdgeValues)
{
    Fuzzer fuzzer(7, EveryKindAccepted(), 100, 82);
    Seen seen;
    for (int i = 0; i < 4000; ++i) {
        const Step step = fuzzer.NextCall();
        if (const auto* set = std::get_if<SetStep>(&step)) {
            // value.index() is the kind number, so this collects which kinds arrived as single
            // sets.
            seen.singleKinds.insert(set->value.index());
            std::visit([&](const auto& v) { seen.Any(v); }, set->value);
        } else {
            const auto& many = std::get<SetValuesStep>(step);
            seen.manyKinds.insert(many.values.index());
            const size_t count = Count(many.values);
            // A SetValues may carry fewer or more values than ids, and both cases must occur.
            seen.fewerValues = seen.fewerValues || count < many.ids.size();
            seen.moreValues = seen.moreValues || count > many.ids.size();
        }
    }
    EXPECT_EQ(seen.singleKinds.size(), kKindCount);
    // SetValues is expected to carry exactly the ints, doubles and strings kinds, no others.
    EXPECT_EQ(seen.manyKinds, (std::set<size_t>{kIntsKind, kDoublesKind, kStringsKind}));
    EXPECT_TRUE(seen.nan && seen.infinity && seen.negativeInfinity && seen.huge);
    EXPECT_TRUE(seen.intMin && seen.intMax && seen.zero && seen.one && seen.minusOne);
    EXPECT_TRUE(seen.emptyVector);
    EXPECT_TRUE(seen.longVector);
    EXPECT_TRUE(seen.longText);
    EXPECT_TRUE(seen.ampersand && seen.lineBreak && seen.backslashN && seen.percent && seen.nonLatin);
    EXPECT_TRUE(seen.fewerValues && seen.moreValues);
}

TEST(Fuzzer, MostCallsGoToAcceptedPairsSomeToRefusedOnes)
{
    const std::vector<IdKind> accepted{{12, 1}, {40, 2}};
    Fuzzer fuzzer(3, accepted, 100, 82);
    int singles = 0, onAccepted = 0, manyIds = 0, manyOnAccepted = 0;
    for (int i = 0; i < 4000; ++i) {
        const Step step = fuzzer.NextCall();
        if (const auto* set = std::get_if<SetStep>(&step)) {
            ++singles;
            // IdKind compares both id and kind, so the right id with another kind counts as a
            // refused call.
            const IdKind pair{set->id, set->value.index()};
            if (pair == accepted[0] || pair == accepted[1]) ++onAccepted;
            continue;
        }
        // SetValues of doubles names the double id, of strings the string id, mostly.
        const auto& many = std::get<SetValuesStep>(step);
        // Ids 12 and 40 are the accepted ids whose kind fits the vector's items. An ints vector
        // has no fitting id and is skipped.
        const std::uint16_t fitting = many.values.index() == kDoublesKind   ? 12
                                      : many.values.index() == kStringsKind ? 40
                                                                            : 0;
        if (fitting == 0) continue;
        for (const std::uint16_t id : many.ids) {
            ++manyIds;
            manyOnAccepted += id == fitting ? 1 : 0;
        }
    }
    const double share = static_cast<double>(onAccepted) / singles;
    EXPECT_GT(share, 0.75);
    EXPECT_LT(share, 0.95);
    EXPECT_GT(static_cast<double>(manyOnAccepted) / manyIds, 0.75);
}

TEST(Fuzzer, WithNothingAcceptedItStillCallsEveryKind)
{
    // With an empty accepted list every kind still appears, so the fuzzer chooses kinds on its own
    // and not only from accepted pairs.
    Fuzzer fuzzer(5, {}, 100, 82);
    std::set<size_t> kinds;
    for (int i = 0; i < 1000; ++i) {
        const Step step = fuzzer.NextCall();
        if (const auto* set = std::get_if<SetStep>(&step)) kinds.insert(set->value.index());
    }
    EXPECT_EQ(kinds.size(), kKindCount);
}

TEST(Fuzzer, SetsDrawAndSometimesInitialiseAnotherSizeThenTheNormalOne)
{
    Fuzzer fuzzer(11, EveryKindAccepted(), 300, 160);
    const std::vector<Step> fresh = fuzzer.FreshControlSteps();
    ASSERT_FALSE(fresh.empty());
    // FreshControlSteps ends with an Initialise at the normal size given to the constructor.
    const auto& first = std::get<InitialiseStep>(fresh.back());
    EXPECT_EQ(first.width, 300);
    EXPECT_EQ(first.height, 160);

    bool empty = false, largest = false, other = false, backToNormalAfterEach = true;
    bool previousWasOther = false;
    for (int i = 0; i < 20000; ++i) {
        const std::vector<Step> set = fuzzer.NextSet();
        ASSERT_TRUE(std::holds_alternative<DrawStep>(set.back()));
        const auto* initialise = std::get_if<InitialiseStep>(&set.front());
        // A set that starts with an Initialise at 300 by 160 is normal. previousWasOther carries
        // one set forward, so after an unusual size the very next set must restore the normal
        // size.
        const bool normal = initialise != nullptr && initialise->width == 300 && initialise->height == 160;
        if (previousWasOther && !normal) backToNormalAfterEach = false;
        previousWasOther = initialise != nullptr && !normal;
        if (initialise == nullptr || normal) continue;
        // Unusual sizes always name both width and height. The bounds 0 by 0 and 4000 by 3000 must
        // each be reached.
        ASSERT_TRUE(initialise->width && initialise->height);
        EXPECT_GE(*initialise->width, 0);
        EXPECT_LE(*initialise->width, 4000);
        EXPECT_LE(*initialise->height, 3000);
        empty = empty || (*initialise->width == 0 && *initialise->height == 0);
        largest = largest || (*initialise->width == 4000 && *initialise->height == 3000);
        other = true;
    }
    EXPECT_TRUE(empty);
    EXPECT_TRUE(largest);
    EXPECT_TRUE(other);
    EXPECT_TRUE(backToNormalAfterEach);
}

TEST(Fuzzer, TheSameSeedGivesTheSameSteps)
{
    auto steps = [](std::uint32_t seed) {
        Fuzzer fuzzer(seed, EveryKindAccepted(), 100, 82);
        // Comparing FormatScene text checks the steps as a fault scene would write them, not just
        // their count.
        Scene scene{100, 82, fuzzer.FreshControlSteps()};
        for (int i = 0; i < 100; ++i) {
            for (auto& step : fuzzer.NextSet()) scene.steps.push_back(std::move(step));
        }
        return FormatScene(scene);
    };
    EXPECT_EQ(steps(42), steps(42));
    // Another seed must change at least one step within 100 sets.
    EXPECT_NE(steps(42), steps(43));
}

} // namespace
} // namespace render
