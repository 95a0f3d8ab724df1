/*
 * Checks the id probe, which offers a SetStep of every value kind at every id in a range to a
 * callback and keeps, in trial order, the id and kind of each step the callback accepts. A
 * scripted callback pins down the order and the range ends, and a loaded level control, answering
 * through Apply, must yield exactly its known table.
 */
#include "Apply.h"
#include "IdProbe.h"

#include "qiro_test/paths.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

#include <set>

namespace render {
namespace {

// Positions of kinds in the SetStep value variant as index() reports them; they hold only while
// the variant keeps its alternatives in this order.
constexpr size_t kInt = 0, kDouble = 1, kString = 2, kUint = 7, kChars = 8;

TEST(IdProbe, TriesEveryKindAtEveryIdOfTheRange)
{
    std::vector<std::pair<int, size_t>> tried;
    const auto accepted = ProbeIds(
        [&](const SetStep& step) {
            tried.emplace_back(step.id, step.value.index());
            return step.id == 3 || (step.id == -2 && step.value.index() == kDouble);
        },
        -2, 3);
    // Both ends of the range count: -2 to 3 is six ids, and each id is tried in every kind before
    // the next id.
    ASSERT_EQ(tried.size(), 6 * kKindCount);
    EXPECT_EQ(tried.front(), (std::pair<int, size_t>{-2, 0}));
    EXPECT_EQ(tried[kKindCount - 1], (std::pair<int, size_t>{-2, kKindCount - 1}));
    EXPECT_EQ(tried.back(), (std::pair<int, size_t>{3, kKindCount - 1}));
    // Accepted pairs come back in trial order: the double at -2 first, then id 3 in every kind.
    std::vector<IdKind> expected{{-2, kDouble}};
    for (size_t kind = 0; kind < kKindCount; ++kind) expected.push_back(IdKind{3, kind});
    EXPECT_EQ(accepted, expected);
    EXPECT_EQ(ProbeIds([](const SetStep&) { return false; }).size(), 0u);
}

// The level cell's parameter table: ids 1 to 38, each with one kind; an int id takes both
// integer overloads, a string id both string overloads.
std::vector<IdKind> LevelCellTable()
{
    const std::set<int> strings{3, 4, 11, 12, 13, 14, 15, 18, 19, 20, 28, 33, 34, 38};
    std::vector<IdKind> table;
    for (std::int16_t id = 1; id <= 38; ++id) {
        if (id == 9) {
            table.push_back({id, kDouble});
        } else if (strings.count(id) != 0) {
            // Kinds are pushed in index order (string 2 before chars 8, int 0 before uint 7)
            // because that is the probe's order within one id.
            table.push_back({id, kString});
            table.push_back({id, kChars});
        } else {
            table.push_back({id, kInt});
            table.push_back({id, kUint});
        }
    }
    return table;
}

TEST(IdProbe, FindsTheLevelCellsTable)
{
    qiro_testkit::FakeResourceLibrary library;
    qiro_testkit::LoadedControl control(qiro_test::programDirectory() + L"\\QiroLevelControl.dll", &library);
    ASSERT_TRUE(control);
    const auto accepted = ProbeIds([&](const SetStep& step) { return Apply(*control.get(), step); });
    EXPECT_EQ(accepted, LevelCellTable());
}

} // namespace
} // namespace render
