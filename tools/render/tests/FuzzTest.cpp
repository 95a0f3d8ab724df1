#include "Fuzz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace render {
namespace {

// What a run of the fuzzer reaches: every kind, empty and long vectors, NaN, unknown and
// negative ids, SetValues with fewer values than ids.
TEST(Fuzzer, ReachesEveryKindAndTheExtremes)
{
    Fuzzer fuzzer(7);
    std::set<size_t> kinds;
    bool emptyVector = false, longVector = false, nan = false, negativeId = false, largeId = false;
    bool fewerValues = false, manyOfEachKind[3] = {};
    for (int i = 0; i < 2000; ++i) {
        const FuzzCall call = fuzzer.NextCall();
        if (call.many) {
            manyOfEachKind[call.values.index() - 3] = true; // the int, double and string vectors
            const size_t count = std::visit(
                [](const auto& v) -> size_t {
                    if constexpr (requires { v.size(); }) return v.size();
                    return 1;
                },
                call.values);
            fewerValues = fewerValues || count < call.ids.size();
            continue;
        }
        kinds.insert(call.single.value.index());
        negativeId = negativeId || call.single.id < 0;
        largeId = largeId || call.single.id > 1000;
        if (const auto* d = std::get_if<double>(&call.single.value)) nan = nan || std::isnan(*d);
        if (const auto* v = std::get_if<std::vector<int>>(&call.single.value)) {
            emptyVector = emptyVector || v->empty();
            longVector = longVector || v->size() >= 100;
        }
    }
    EXPECT_EQ(kinds.size(), std::variant_size_v<Value>);
    EXPECT_TRUE(emptyVector);
    EXPECT_TRUE(longVector);
    EXPECT_TRUE(nan);
    EXPECT_TRUE(negativeId);
    EXPECT_TRUE(largeId);
    EXPECT_TRUE(fewerValues);
    EXPECT_TRUE(manyOfEachKind[0] && manyOfEachKind[1] && manyOfEachKind[2]);
}

TEST(Fuzzer, TheSameSeedGivesTheSameCalls)
{
    Fuzzer first(42), second(42), other(43);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const FuzzCall a = first.NextCall(), b = second.NextCall(), c = other.NextCall();
        EXPECT_EQ(a.many, b.many);
        EXPECT_EQ(a.ids, b.ids);
        EXPECT_EQ(a.single.id, b.single.id);
        EXPECT_EQ(a.single.value.index(), b.single.value.index());
        differs = differs || a.single.id != c.single.id || a.many != c.many;
    }
    EXPECT_TRUE(differs);
}

TEST(Fuzzer, AcceptedIdsComeBackWithTheirKind)
{
    Fuzzer fuzzer(3);
    FuzzCall known;
    known.single = SetStep{12, std::vector<double>{1.0}};
    fuzzer.Accepted(known);
    int reused = 0;
    for (int i = 0; i < 400; ++i) {
        const FuzzCall call = fuzzer.NextCall();
        if (!call.many && call.single.id == 12 && std::holds_alternative<std::vector<double>>(call.single.value)) ++reused;
    }
    // Half the calls come from the accepted list, which holds only this one.
    EXPECT_GT(reused, 150);
}

} // namespace
} // namespace render
