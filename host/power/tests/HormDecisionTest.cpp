/*
 * Tests the pure decision functions: isGroupA and hasSecondDrive over model names, and decideTick
 * over TickState values. The table test builds states, feeds each one to decideTick and compares
 * only its three action flags.
 */
#include "HormDecision.h"

#include <gtest/gtest.h>

namespace host::power {
namespace {

// The smallest state in which phase 1 may begin on a model outside group A.
TickState readyForPhaseOne(bool groupA)
{
    TickState s;
    s.groupA = groupA;
    s.firstSnapshotApplied = 1;
    return s;
}

TEST(HormDecision, ModelGroups)
{
    for (const wchar_t* model : {L"Ky2k", L"Ky3k", L"Ky1"}) EXPECT_TRUE(isGroupA(model)) << model;
    // Matching is exact and case-sensitive: a lower-case name, a trailing space or an empty name
    // is not group A.
    for (const wchar_t* model : {L"Ky5k", L"ky1", L"", L"Ky1 "}) EXPECT_FALSE(isGroupA(model));
    EXPECT_TRUE(hasSecondDrive(L"Ky2k"));
    EXPECT_TRUE(hasSecondDrive(L"Ky3k"));
    EXPECT_FALSE(hasSecondDrive(L"Ky1"));
    EXPECT_FALSE(hasSecondDrive(L"Ky5k"));
}

TEST(HormDecision, Table)
{
    struct Row {
        const char* what;
        TickState state;
        bool prepare, start, showName;
    };
    std::vector<Row> rows;
    rows.push_back({"group B, first snapshot applied: phase 1", readyForPhaseOne(false), true, false, false});
    rows.push_back({"group A without the core: nothing", readyForPhaseOne(true), false, false, false});
    {
        // Rows in one block share and mutate s, so each row's state is the previous one plus one
        // change.
        TickState s = readyForPhaseOne(true);
        s.coreStatus = 1;
        rows.push_back({"group A with the core: phase 1", s, true, false, false});
        s.isLoading = 1;
        rows.push_back({"loading holds phase 1 back", s, false, false, false});
    }
    {
        TickState s = readyForPhaseOne(false);
        s.firstSnapshotApplied = 0;
        rows.push_back({"no snapshot applied: nothing", s, false, false, false});
    }
    {
        TickState s;
        s.prepared1 = true;
        // s has no snapshot applied and no core, so the next row shows that phase 2 depends on
        // neither.
        rows.push_back({"phase 2 needs the default show", s, false, false, false});
        s.showIsDefault = true;
        rows.push_back({"phase 2 with the default show", s, true, false, false});
        s.groupA = true;
        rows.push_back({"phase 2 on group A needs the core", s, false, false, false});
    }
    {
        TickState s;
        s.prepared1 = s.prepared2 = true;
        s.showIsDefault = true;
        rows.push_back({"both phases done: start", s, false, true, false});
        s.groupA = true;
        rows.push_back({"start needs no core on group A", s, false, true, false});
        s.autoBackupEnabled = 1;
        rows.push_back({"auto backup holds the start back", s, false, false, false});
        s.autoBackupEnabled = 0;
        s.startRequested = true;
        rows.push_back({"a pending start is not repeated", s, false, false, false});
        s.startRequested = false;
        // The boundary of the try limit: 9 earlier tries still start and 10 block the start.
        s.startTries = 9;
        rows.push_back({"ninth try still starts", s, false, true, false});
        s.startTries = 10;
        rows.push_back({"at most ten tries", s, false, false, false});
        s.startTries = 0;
        s.showIsDefault = false;
        rows.push_back({"start needs the default show", s, false, false, false});
    }
    {
        TickState s = readyForPhaseOne(false);
        // A resumed state suppresses phase 1 even though the snapshot is applied.
        s.resumed = true;
        rows.push_back({"resumed: only the show name comes back", s, false, false, true});
        s.groupA = true;
        rows.push_back({"resumed group A waits for the core", s, false, false, false});
        s.coreStatus = 1;
        s.isLoading = 1;
        rows.push_back({"resumed while loading: nothing", s, false, false, false});
    }
    // Only the three action flags are checked; any other fields of TickActions are not compared.
    for (const Row& row : rows) {
        const TickActions actions = decideTick(row.state);
        EXPECT_EQ(actions.broadcastPrepare, row.prepare) << row.what;
        EXPECT_EQ(actions.broadcastStart, row.start) << row.what;
        EXPECT_EQ(actions.showShowname, row.showName) << row.what;
    }
}

} // namespace
} // namespace host::power
