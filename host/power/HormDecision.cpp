/*
 * Turns one snapshot of the hibernate state into the actions for a tick: broadcast prepare (phase
 * 1 or phase 2), broadcast start, or show the show name after the wake. Prepare and start never
 * fire together, because prepare needs prepared2 false and start needs it true.
 */
#include "HormDecision.h"

namespace host::power {

bool isGroupA(const std::wstring& model) { return model == L"Ky2k" || model == L"Ky3k" || model == L"Ky1"; }

bool hasSecondDrive(const std::wstring& model) { return model == L"Ky2k" || model == L"Ky3k"; }

TickActions decideTick(const TickState& s)
{
    TickActions actions;
    // Models outside group A skip the core check; group A needs a core status of exactly 1.
    const bool coreReady = !s.groupA || s.coreStatus == 1;
    const bool idle = s.isLoading == 0;
    if (!s.resumed && !s.prepared1 && !s.prepared2 && idle && s.firstSnapshotApplied == 1 && coreReady)
        actions.broadcastPrepare = true;
    bool phaseTwoRequested = false;
    if (!s.resumed && s.prepared1 && !s.prepared2 && idle && s.showIsDefault && coreReady) {
        actions.broadcastPrepare = true;
        phaseTwoRequested = true;
    }
    // The caller's counter limits start to mostStartTries (10) broadcasts in total.
    if (!phaseTwoRequested && !s.resumed && !s.startRequested && s.prepared1 && s.prepared2 && idle &&
        s.showIsDefault && s.autoBackupEnabled == 0 && s.startTries < mostStartTries)
        actions.broadcastStart = true;
    if (s.resumed && idle && coreReady) actions.showShowname = true;
    return actions;
}

} // namespace host::power
