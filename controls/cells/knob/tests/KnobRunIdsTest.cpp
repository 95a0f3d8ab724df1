/*
 * Checks each shared id run against its own setter, so a run's ids are proven before any cell
 * joins them with its own. The rows come from KnobRunIdTables.h, the same ones the cell tests use.
 */
#include "qiro/cells/FrequencyRatioRun.h"
#include "qiro/cells/KnobHead.h"
#include "qiro/cells/LevelRun.h"
#include "qiro/cells/PanCompExpRun.h"

#include "qiro_knob_testing/KnobRunIdTables.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::cells;
using qiro_testkit::ExpectIdsReachTheirMembers;

// Each run against its own parameter function; the cells check the same rows joined with their
// own ids.
TEST(KnobRunIds, HeadIdsReachTheirMembers)
{
    ExpectIdsReachTheirMembers(qiro_knob_testing::KnobHeadIdRows<KnobHeadParameters>(), SetKnobHeadParameter);
}

TEST(KnobRunIds, LevelRunIdsReachTheirMembers)
{
    ExpectIdsReachTheirMembers(qiro_knob_testing::LevelRunIdRows<LevelRunParameters>(), SetLevelRunParameter);
}

TEST(KnobRunIds, PanCompExpRunIdsReachTheirMembers)
{
    ExpectIdsReachTheirMembers(qiro_knob_testing::PanCompExpRunIdRows<PanCompExpRunParameters>(),
                               SetPanCompExpRunParameter);
}

TEST(KnobRunIds, FrequencyRatioRunIdsReachTheirMembers)
{
    ExpectIdsReachTheirMembers(qiro_knob_testing::FrequencyRatioRunIdRows<FrequencyRatioRunParameters>(),
                               SetFrequencyRatioRunParameter);
}

} // namespace
