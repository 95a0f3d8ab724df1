#pragma once

// The hibernate manager's tick as a pure decision: which step the application is ready for.

#include <string>

namespace host::power {

struct TickState {
    bool groupA = false; // models that also need the core running
    bool resumed = false;
    bool prepared1 = false;
    bool prepared2 = false;
    bool startRequested = false;
    long isLoading = 0;
    long firstSnapshotApplied = -1;
    long coreStatus = -1;
    long autoBackupEnabled = 0;
    bool showIsDefault = false;
    int startTries = 0;
};

struct TickActions {
    bool broadcastPrepare = false;
    bool broadcastStart = false;
    bool showShowname = false;
};

constexpr int mostStartTries = 10;

// "Ky2k", "Ky3k" and "Ky1" wait for the core as well.
bool isGroupA(const std::wstring& model);
// The models with a second data drive E:.
bool hasSecondDrive(const std::wstring& model);

TickActions decideTick(const TickState& state);

} // namespace host::power
