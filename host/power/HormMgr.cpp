/*
 * Drives the host's hibernate sequence from values in the Status model. attach looks up
 * attributes, caches their values and subscribes to them and to the periodic tick;
 * attributeChanged keeps the caches current. Each tick, eventFired packs the caches and the flags
 * prepared1_, prepared2_, startRequested_ and resumed_ into a TickState for decideTick and
 * broadcasts what it asks for. prepare moves through phase 1 and then phase 2 on successive calls,
 * startHibernate unmounts the data drives and suspends, and powerEvent handles the automatic
 * resume. detach removes every subscription attach made.
 */
#include "HormMgr.h"

#include "AttributePath.h"
#include "messagelog/MessageLog.h"
#include "qiro/Plugin.h"

namespace host::power {

namespace {

// Milliseconds MountVol.exe may run before runHidden stops it; the same value appears in the
// timeout log line.
constexpr unsigned unmountTimeout = 10000;
constexpr wchar_t dashes[] = L"---------------------------------------------";

} // namespace

HormMgr::HormMgr(HormPlatform& platform) : platform_(platform) {}

HormMgr::~HormMgr() = default;

void HormMgr::setRegistry(HormRegistry* registry) { registry_ = registry; }

qiro::Item* HormMgr::statusRoot() const
{
    // Null when no registry is set or it has no "Status" service; every attribute lookup in this
    // class starts here.
    return registry_ == nullptr ? nullptr : qiro::getService<qiro::Item>(&registry_->plugins(), L"Status");
}

std::wstring HormMgr::model() const
{
    // An empty model matches neither isGroupA nor hasSecondDrive, so without a registry the core
    // is not waited for and E: is left alone.
    return registry_ == nullptr ? std::wstring() : registry_->plugins().getProductInfo().model;
}

void HormMgr::setTimerAccuracy()
{
    // Clears any earlier setting before requesting 1 ms; a failed request is only reported to the
    // debugger, not retried.
    platform_.setTimerResolution(false);
    if (!platform_.setTimerResolution(true)) platform_.debugOutput(L"Could not set timer accuracy to '1' msec");
}

void HormMgr::releaseTimerAccuracy() { platform_.setTimerResolution(false); }

void HormMgr::attach()
{
    qiro::Item* root = statusRoot();
    // Without the Status tree nothing is watched and no tick is subscribed, so the manager stays
    // idle.
    if (root == nullptr) return;
    hideShownameAttribute_ = findAttribute(root, {"Show", "Current Show"}, "HideShowname");
    // The current show is a string, so it is handled apart from the long values below; its sink
    // keeps currentShow_ in step.
    if ((currentShowAttribute_ = findAttribute(root, {"Show", "Current Show"}, "Value")) != nullptr) {
        currentShow_ = currentShowAttribute_->getValueAsString();
        currentShowAttribute_->addEventSink(this);
    }
    if ((defaultShowAttribute_ = findAttribute(root, {"Show", "Default Show"}, "Value")) != nullptr)
        defaultShowPath_ = L"D:\\Shows\\" + defaultShowAttribute_->getValueAsString();
    // Each row binds an attribute pointer member and its cached long by reference, so the loop
    // fills the members directly; a missing attribute leaves the cached default (-1 or 0) in
    // place.
    const struct {
        qiro::Attribute*& attribute;
        long& copy;
        std::vector<std::string> items;
        const char* name;
    } watched[] = {
        {isLoadingAttribute_, isLoading_, {"Show", "Current Show"}, "IsLoading"},
        {firstSnapshotAppliedAttribute_, firstSnapshotApplied_, {"Snapshot", "First Snapshot Applied"}, "Value"},
        {autoBackupEnabledAttribute_, autoBackupEnabled_, {"Snapshot", "Auto Backup Enabled"}, "Value"},
        {coreStatusAttribute_, coreStatus_, {"System Information", "Core"}, "Status"},
    };
    for (const auto& w : watched) {
        w.attribute = findAttribute(root, w.items, w.name);
        if (w.attribute == nullptr) continue;
        w.copy = w.attribute->getValueAsLong();
        w.attribute->addEventSink(this);
    }
    setStatus(L"Initialized");
    setLong({"Hibernate", "Enabled"}, "Value", 1);

    // May be null; logFailure then logs nothing.
    messageLog_ = qiro::getService<messagelog::MessageLog>(&registry_->plugins(), L"MessageLog");

    events::Events* events = qiro::getService<events::Events>(&registry_->plugins(), L"Events");
    events::PeriodicEventCollection* periodic = events == nullptr ? nullptr : events->getPeriodicEvents();
    tickEvent_ = periodic == nullptr ? nullptr : periodic->get("2500ms");
    // Without this periodic event decideTick is never called, so nothing is broadcast; the
    // attribute sinks stay registered until detach.
    if (tickEvent_ == nullptr) {
        platform_.debugOutput(L"HORM: no \"2500ms\" event of \"Events\": hibernate mode does not run");
        return;
    }
    tickEvent_->addEventSink(this);
}

void HormMgr::detach()
{
    if (tickEvent_ != nullptr) tickEvent_->removeEventSink(this);
    tickEvent_ = nullptr;
    // Unsubscribes each attribute attach subscribed and nulls every pointer, so a repeated detach
    // finds nothing to remove and a later attributeChanged matches no member.
    for (qiro::Attribute** attribute : {&currentShowAttribute_, &isLoadingAttribute_, &firstSnapshotAppliedAttribute_,
                                        &autoBackupEnabledAttribute_, &coreStatusAttribute_}) {
        if (*attribute != nullptr) (*attribute)->removeEventSink(this);
        *attribute = nullptr;
    }
    hideShownameAttribute_ = nullptr;
    defaultShowAttribute_ = nullptr;
    messageLog_ = nullptr;
}

void HormMgr::attributeChanged(qiro::Attribute* attribute, qiro::Attribute*)
{
    // Matches by pointer identity against the cached attributes; a notification from any other
    // attribute is ignored.
    if (attribute == nullptr) return;
    if (attribute == currentShowAttribute_) currentShow_ = attribute->getValueAsString();
    else if (attribute == firstSnapshotAppliedAttribute_) firstSnapshotApplied_ = attribute->getValueAsLong();
    else if (attribute == coreStatusAttribute_) coreStatus_ = attribute->getValueAsLong();
    else if (attribute == autoBackupEnabledAttribute_) autoBackupEnabled_ = attribute->getValueAsLong();
    else if (attribute == isLoadingAttribute_) isLoading_ = attribute->getValueAsLong();
}

void HormMgr::eventFired(void*)
{
    TickState state;
    // The model is read again on every tick, not cached at attach.
    state.groupA = isGroupA(model());
    state.resumed = resumed_;
    state.prepared1 = prepared1_;
    state.prepared2 = prepared2_;
    state.startRequested = startRequested_;
    state.isLoading = isLoading_;
    state.firstSnapshotApplied = firstSnapshotApplied_;
    state.coreStatus = coreStatus_;
    state.autoBackupEnabled = autoBackupEnabled_;
    // Exact, case-sensitive comparison of the prefixed default show with the current show.
    state.showIsDefault = defaultShowPath_ == currentShow_;
    state.startTries = startTries_;
    const TickActions actions = decideTick(state);
    // The order is fixed, but decideTick never sets prepare and start in the same tick.
    if (actions.broadcastPrepare) broadcastPrepare();
    if (actions.broadcastStart) broadcastStart();
    if (actions.showShowname) setHideShowname(false);
}

// Changes no state, so the same prepare is broadcast again every tick until prepare sets the next
// flag.
void HormMgr::broadcastPrepare() { platform_.broadcast(prepareMessageName); }

bool HormMgr::broadcastStart()
{
    // Counting the try and setting startRequested_ stops decideTick from sending again until
    // startHibernate fails and clears it; after 10 tries no start is sent at all. Always returns
    // true.
    platform_.broadcast(startMessageName);
    ++startTries_;
    startRequested_ = true;
    return true;
}

void HormMgr::setStatus(const std::wstring& text)
{
    // Skipped without notice when the Status tree or the Hibernate Status attribute is missing.
    if (qiro::Attribute* status = findAttribute(statusRoot(), {"Hibernate", "Status"}, "Value")) status->setValue(text);
}

void HormMgr::setHideShowname(bool hide) { setLong({"Show", "Current Show"}, "HideShowname", hide ? 1 : 0); }

void HormMgr::setLong(const std::vector<std::string>& items, const std::string& attribute, long value)
{
    if (qiro::Attribute* found = findAttribute(statusRoot(), items, attribute)) found->setValue(value);
}

void HormMgr::logFailure(const std::wstring& text)
{
    // Nothing is logged before attach has found the service or after detach.
    if (messageLog_ != nullptr) messageLog_->log(2, L"Horm", text);
}

void HormMgr::prepare(std::uintptr_t)
{
    if (prepared1_ && prepared2_) {
        platform_.debugOutput(L"HORM: Prepared phase 1 & 2");
        return;
    }
    // Neither flag set selects phase 1, only prepared1_ selects phase 2, and both set returned
    // above.
    if (!prepared1_ && !prepared2_) {
        setStatus(L"Preparing Phase 1...");
        phase_ = 1;
        platform_.debugOutput(L"HORM: Preparing Phase 1");
    }
    if (prepared1_ && !prepared2_) {
        setStatus(L"Preparing Phase 2...");
        phase_ = 2;
        platform_.debugOutput(L"HORM: Preparing Phase 2");
    }
    // The plug-ins prepare first; the 300 ms sleep separates that from the manager's own model
    // changes below.
    if (registry_ != nullptr) registry_->prepareHibernate(phase_);
    platform_.sleep(300);
    if (phase_ == 1) {
        // Turning auto backup off also meets decideTick's condition that autoBackupEnabled be 0
        // before start is broadcast.
        setLong({"Snapshot", "Auto Backup Enabled"}, "Value", 0);
        prepared1_ = true;
        setStatus(L"Prepared Phase 1");
        platform_.debugOutput(L"HORM: Prepared Phase 1");
    } else if (phase_ == 2) {
        platform_.debugOutput(L"HORM: Prepared Phase 2");
        setLong({"Show", "Current Show"}, "HideShowname", 1);
        setLong({"Core", "Parameter Communication"}, "SendCoreStatus", -1);
        setLong({"Snapshot", "First Snapshot Applied"}, "Value", -1);
        setLong({"Snapshot", "Auto Backup Enabled"}, "Value", 0);
        setLong({"System Information", "MessageLog"}, "Clear Command", 1);
        setLong({"System Information", "MessageLog"}, "Clear Command", 0);
        setLong({"System Information", "Local I/O"}, "Status", -1);
        setLong({"System Information", "Desk"}, "Status", -1);
        // Reaches items "1 Stagebox" through "6 Stagebox".
        for (int n = 1; n <= 6; ++n) setLong({"System Information", std::to_string(n) + " Stagebox"}, "Status", -1);
        prepared2_ = true;
        setStatus(L"Prepared Phase 2");
        platform_.debugOutput(L"HORM: Prepared Phase 2");
    }
    platform_.sleep(300);
}

void HormMgr::remountAfterFailure(bool secondDrive)
{
    mountDataDrive();
    if (secondDrive) mountSecondDrive();
}

void HormMgr::startHibernate()
{
    // resumed_ is never cleared in this class, so only one hibernate cycle runs per process.
    if (resumed_) return;
    if (!prepared2_) {
        platform_.debugOutput(L"Start Hibernate failed, prepare application first !");
        // Clearing startRequested_ lets decideTick broadcast start again on a later tick, up to
        // the try limit.
        startRequested_ = false;
        return;
    }
    setStatus(L"Hibernating...");
    platform_.disableDaylightSaving();
    if (statusRoot() != nullptr) {
        setHideShowname(true);
        setLong({"System Information", "MessageLog"}, "Clear Command", 1);
        setLong({"System Information", "MessageLog"}, "Clear Command", 0);
    }
    // The show name stays hidden and the log stays cleared when this check fails; those changes
    // are not undone.
    if (!platform_.isHibernateAllowed()) {
        setStatus(L"Start Hibernate failed");
        logFailure(L"Start to hibernate failed, access denied !");
        platform_.debugOutput(L"Start to hibernate failed, access denied");
        startRequested_ = false;
        return;
    }
    const bool secondDrive = hasSecondDrive(model());
    // The error is captured before E: is unmounted because each failed unmount overwrites
    // unmountError_; E:'s own result is ignored.
    const bool unmounted = unmountVolume(L"D:");
    const unsigned long error = unmountError_;
    if (secondDrive) unmountVolume(L"E:");
    if (!unmounted) {
        // Both drives are mounted again even when only D: failed; a drive that is still present
        // makes its mount call return early.
        remountAfterFailure(secondDrive);
        logFailure(L"Start to hibernate failed, could not unmount data drive !");
        platform_.debugOutput(L"HORM: Start to hibernate failed, could not unmount data drive, Error=" +
                              std::to_wstring(error));
        setStatus(L"Start Hibernate failed");
        startRequested_ = false;
        return;
    }
    platform_.debugOutput(L"Start hibernating...");
    // The code after a successful return treats the machine as woken.
    const SuspendResult suspended = platform_.suspendToHibernate();
    if (!suspended.succeeded) {
        remountAfterFailure(secondDrive);
        logFailure(L"Start to hibernate failed, access denied !");
        platform_.debugOutput(L"Start Hibernate failed in 'SetSuspendState', Error=" + std::to_wstring(suspended.error));
        setStatus(L"Start Hibernate failed");
        startRequested_ = false;
        return;
    }
    // Clearing the cycle flags stops the prepare and start broadcasts; resumed_ makes later ticks
    // show the show name once the idle and core conditions hold.
    prepared1_ = prepared2_ = startRequested_ = false;
    resumed_ = true;
    setStatus(L"Resuming...");
    platform_.debugOutput(dashes);
    platform_.debugOutput(L"------------ RESUME FROM HIBERNATE-----------");
    platform_.debugOutput(dashes);
    platform_.debugOutput(L"Startup from Suspend State...");
    mountDataDrive();
    if (secondDrive) mountSecondDrive();
}

void HormMgr::powerEvent(std::uintptr_t event)
{
    // Only the automatic-resume event (resumeAutomatic, 18) is handled; every other event is
    // ignored.
    if (event != resumeAutomatic) return;
    // Set here as well as in startHibernate, so either path alone marks the cycle as resumed.
    resumed_ = true;
    if (registry_ != nullptr) registry_->resumeFromHibernate();
    setTimerAccuracy();
    // The marker is deleted only if it exists; a failed delete is not reported.
    if (platform_.fileExists(updateMarkerPath) && platform_.deleteFile(updateMarkerPath))
        platform_.debugOutput(std::wstring(L"Deleted file ") + updateMarkerPath);
    platform_.debugOutput(L"HORM: Resumed from Hibernate");
    setStatus(L"Resumed");
}

bool HormMgr::unmountVolume(const std::wstring& volume)
{
    const std::wstring program = platform_.systemFolder() + L"\\MountVol.exe";
    if (!platform_.fileExists(program)) {
        unmountError_ = 2; // the file was not found
        platform_.debugOutput(L"HORM: Unmount : Could not find MountVol.exe !");
        return false;
    }
    const std::uint64_t begin = platform_.tickCount();
    // For "D:" the command line is the quoted system-folder MountVol.exe path followed by D: /P,
    // run hidden for at most 10000 ms.
    const ProcessRun run = platform_.runHidden(program, L"\"" + program + L"\" " + volume + L" /P", unmountTimeout);
    const bool done = run.started && run.finished && run.exitCode == 0;
    if (done) {
        platform_.debugOutput(L"HORM: Unmounted volume " + volume + L" within " +
                              std::to_wstring(platform_.tickCount() - begin) + L" msec");
    } else {
        // Not started or not finished: the error of that step; finished: MountVol's exit code.
        unmountError_ = run.started && run.finished ? run.exitCode : run.error;
        if (run.stopped) {
            platform_.debugOutput(L"HORM: Unmount of volume " + volume + L" did not end within " +
                                  std::to_wstring(unmountTimeout) + L" msec and was stopped, Error=" +
                                  std::to_wstring(unmountError_));
        } else {
            platform_.debugOutput(L"HORM: Unmount of volume " + volume + L" failed, Error=" +
                                  std::to_wstring(unmountError_));
        }
    }
    // The one-second pause follows success and failure alike, so unmounting D: and E: takes at
    // least two seconds.
    platform_.sleep(1000);
    return done;
}

bool HormMgr::mountDataDrive()
{
    // Mounting is attempted only where the embedded-system key exists; elsewhere it returns false
    // without checking the drive.
    if (!platform_.embeddedSystemKeyExists()) return false;
    const qiro::Attribute* osVersion = findAttribute(statusRoot(), {"System Information", "OS Information"}, "OS Version");
    // The data partition's device depends on the OS version: WES7Sp1 uses HarddiskVolume3, and any
    // other or missing version uses HarddiskVolume2.
    const bool wes7 = osVersion != nullptr && osVersion->getValueAsString() == L"WES7Sp1";
    // An existing D: counts as success and is left as it is.
    if (platform_.driveExists(L'D')) return true;
    return platform_.mountDevice({L'D', wes7 ? L"\\Device\\HarddiskVolume3" : L"\\Device\\HarddiskVolume2"});
}

bool HormMgr::mountSecondDrive()
{
    if (!platform_.embeddedSystemKeyExists()) return false;
    if (platform_.driveExists(L'E')) return true;
    return platform_.mountDevice({L'E', L"\\Device\\HarddiskVolume4"});
}

} // namespace host::power
