/*
 * Drives HormMgr through its public calls against FakePlatform and a model tree built by the
 * fixture. FakePlatform records each platform call as a text line and answers from settable
 * fields. WriteLog records every attribute write in order. The fixture is also the manager's
 * HormRegistry: it serves the status tree, an event service on a manual clock and a message log,
 * and it writes plug-in prepare and resume calls into the same call list, so order across both can
 * be checked. tick() advances the clock so the manager's scheduled work runs. Most tests attach,
 * prepare twice to reach phase 2, start, then compare calls, writes, debug lines and message-log
 * entries.
 */
#include "HormMgr.h"

#include "AttributePath.h"
#include "eventservice/Clock.h"
#include "eventservice/EventService.h"
#include "messagelogservice/MessageLogPlugin.h"
#include "model/ItemImpl.h"
#include "qiro/Text.h"
#include "qiro_test/FakePlugins.h"
#include "qiro_test/ServingPlugin.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace host::power {
namespace {

class FakePlatform final : public HormPlatform {
public:
    std::vector<std::wstring> calls;
    std::vector<std::wstring> debugLines;
    bool hibernateAllowed = true;
    SuspendResult suspend{true, 0};
    bool mountVolPresent = true;
    // Keyed by the volume text such as "D:". A volume without an entry gets a started, finished
    // run with exit code 0.
    std::map<std::wstring, ProcessRun> runs; // by volume
    std::set<wchar_t> drives;
    bool embeddedKey = true;
    // The marker exists from the start. deleteFile removes it and reports whether it was there.
    std::set<std::wstring> files = {std::wstring(updateMarkerPath)};
    bool timerResolution = true;

    void debugOutput(const std::wstring& text) override { debugLines.push_back(text); }
    void broadcast(const std::wstring& name) override { calls.push_back(L"broadcast " + name); }
    void sleep(unsigned milliseconds) override { calls.push_back(L"sleep " + std::to_wstring(milliseconds)); }
    // Each call moves time forward by 40 with no real waiting.
    std::uint64_t tickCount() override { return ticks += 40; }
    bool setTimerResolution(bool begin) override
    {
        calls.push_back(begin ? L"timeBeginPeriod" : L"timeEndPeriod");
        return timerResolution;
    }
    bool isHibernateAllowed() override { return hibernateAllowed; }
    SuspendResult suspendToHibernate() override
    {
        calls.push_back(L"suspend");
        return suspend;
    }
    std::wstring systemFolder() override { return L"C:\\sys"; }
    bool fileExists(const std::wstring& path) override
    {
        // MountVol.exe's presence is controlled separately from the file set.
        return path == L"C:\\sys\\MountVol.exe" ? mountVolPresent : files.count(path) != 0;
    }
    bool deleteFile(const std::wstring& path) override
    {
        calls.push_back(L"delete " + path);
        return files.erase(path) != 0;
    }
    ProcessRun runHidden(const std::wstring& application, const std::wstring& commandLine, unsigned timeout) override
    {
        calls.push_back(L"run " + application + L" | " + commandLine + L" | " + std::to_wstring(timeout));
        // Takes the two characters after the quoted program path. For "\"C:\sys\MountVol.exe\" D:
        // /P" that is "D:".
        const std::wstring volume = commandLine.substr(commandLine.find(L"\" ") + 2, 2);
        const auto found = runs.find(volume);
        return found == runs.end() ? ProcessRun{true, true, 0, 0} : found->second;
    }
    void disableDaylightSaving() override { calls.push_back(L"daylight saving off"); }
    bool embeddedSystemKeyExists() override { return embeddedKey; }
    bool driveExists(wchar_t letter) override { return drives.count(letter) != 0; }
    bool mountDevice(const DriveMount& mount) override
    {
        calls.push_back(L"mount " + std::wstring(1, mount.letter) + L" " + mount.device);
        // Always succeeds, so remounting never changes a case's outcome.
        return true;
    }

private:
    std::uint64_t ticks = 0;
};

// Every write to a model attribute, as "item\item:attribute=value".
struct WriteLog final : qiro::AttributeEventSink {
    std::map<qiro::Attribute*, std::string> labels;
    std::vector<std::string> writes;
    void attributeChanged(qiro::Attribute* attribute, qiro::Attribute*) override
    {
        // String values are narrowed and all others are written as longs. The label comes from
        // add().
        const std::string value = attribute->getValueType() == model::valueTypeOf(std::wstring())
                                      ? qiro::narrow(attribute->getValueAsString())
                                      : std::to_string(attribute->getValueAsLong());
        writes.push_back(labels[attribute] + "=" + value);
    }
};

class Fixture : public ::testing::Test, public HormRegistry {
protected:
    Fixture()
    {
        // The starting state holds every check back: no group-A model, a current show that is not
        // the default, no snapshot applied, auto backup on and the core down.
        plugins_.productInfo.model = L"Ky5k";
        add({"Show", "Current Show"}, "Value", std::wstring(L"D:\\Shows\\Other"));
        add({"Show", "Current Show"}, "IsLoading", 0L);
        add({"Show", "Current Show"}, "HideShowname", 0L);
        add({"Show", "Default Show"}, "Value", std::wstring(L"Default"));
        add({"Snapshot", "First Snapshot Applied"}, "Value", 0L);
        add({"Snapshot", "Auto Backup Enabled"}, "Value", 1L);
        add({"System Information", "Core"}, "Status", 0L);
        add({"System Information", "MessageLog"}, "Clear Command", 0L);
        add({"System Information", "Local I/O"}, "Status", 1L);
        add({"System Information", "Desk"}, "Status", 1L);
        for (int n = 1; n <= 6; ++n) add({"System Information", std::to_string(n) + " Stagebox"}, "Status", 1L);
        add({"System Information", "OS Information"}, "OS Version", std::wstring(L"WES7Sp1"));
        add({"Core", "Parameter Communication"}, "SendCoreStatus", 1L);
        add({"Hibernate", "Status"}, "Value", std::wstring());
        add({"Hibernate", "Enabled"}, "Value", 0L);
        plugins_.plugins[L"Status"] = &status_;
        plugins_.plugins[L"Events"] = &events_;
        plugins_.plugins[L"MessageLog"] = &messageLog_;
        manager_.setRegistry(static_cast<HormRegistry*>(this));
    }

    // Detaches explicitly so the manager releases the fixture's plug-ins and model before the
    // members are destroyed.
    ~Fixture() override { manager_.detach(); }

    qiro::Plugins& plugins() override { return plugins_; }
    void prepareHibernate(int phase) override { platform_.calls.push_back(L"plug-ins prepare " + std::to_wstring(phase)); }
    void resumeFromHibernate() override { platform_.calls.push_back(L"plug-ins resume"); }

    model::AttributeImpl& add(const std::vector<std::string>& items, const std::string& name, model::Value value)
    {
        // Reuses existing items along the path and creates missing ones, building a label such as
        // "Show\Current Show:Value".
        model::ItemContent* item = &root_;
        std::string label;
        for (const std::string& part : items) {
            model::ItemContent* child = item->child(part);
            item = child != nullptr ? child : &item->items().addItem(part);
            label += (label.empty() ? "" : "\\") + part;
        }
        model::AttributeImpl& attribute = item->addAttribute(name, std::move(value));
        writes_.labels[&attribute] = label + ":" + name;
        attribute.addEventSink(&writes_);
        return attribute;
    }

    qiro::Attribute& at(const std::vector<std::string>& items, const std::string& name)
    {
        qiro::Attribute* attribute = findAttribute(&root_, items, name);
        // A missing attribute is reported as a test failure.
        EXPECT_NE(attribute, nullptr);
        return *attribute;
    }

    std::wstring hibernateStatus() { return at({"Hibernate", "Status"}, "Value").getValueAsString(); }

    void tick()
    {
        // Each tick advances the manual clock by 2500 ms and runs every event due by then.
        time_ += 2500;
        eventservice::runUntil(eventService_, clock_, time_);
    }

    long broadcasts(const std::wstring& name)
    {
        return std::count(platform_.calls.begin(), platform_.calls.end(), L"broadcast " + name);
    }

    bool debugged(const std::wstring& line)
    {
        return std::find(platform_.debugLines.begin(), platform_.debugLines.end(), line) != platform_.debugLines.end();
    }

    void prepareBoth()
    {
        // Two prepares take the manager through phases 1 and 2. The logs are cleared so the test
        // sees only what follows.
        manager_.prepare(0);
        manager_.prepare(0);
        platform_.calls.clear();
        writes_.writes.clear();
    }

    // The root item is served as the "Status" plug-in.
    model::ItemImpl root_{"Status"};
    WriteLog writes_;
    eventservice::ManualClock clock_;
    eventservice::EventService eventService_{clock_};
    messagelogservice::MessageLogService messageLogService_;
    qiro_test::ServingPlugin<qiro::Item> status_{L"Status", &root_};
    qiro_test::ServingPlugin<events::Events> events_{L"Events", &eventService_};
    qiro_test::ServingPlugin<messagelog::MessageLog> messageLog_{L"MessageLog", &messageLogService_};
    qiro_test::FakePlugins plugins_;
    FakePlatform platform_;
    // Declared after the platform and the plug-ins, so it is constructed after them and destroyed
    // before them.
    HormMgr manager_{platform_};
    eventservice::Milliseconds time_ = 0;
};

TEST_F(Fixture, AttachMarksTheModelAndTheTickBroadcastsPrepareWhenTheSnapshotIsApplied)
{
    manager_.attach();
    EXPECT_EQ(hibernateStatus(), L"Initialized");
    EXPECT_EQ(at({"Hibernate", "Enabled"}, "Value").getValueAsLong(), 1);
    tick();
    EXPECT_EQ(broadcasts(prepareMessageName), 0);
    at({"Snapshot", "First Snapshot Applied"}, "Value").setValue(1L);
    tick();
    EXPECT_EQ(broadcasts(prepareMessageName), 1);
}

TEST_F(Fixture, GroupAWaitsForTheCore)
{
    plugins_.productInfo.model = L"Ky1";
    at({"Snapshot", "First Snapshot Applied"}, "Value").setValue(1L);
    manager_.attach();
    tick();
    EXPECT_EQ(broadcasts(prepareMessageName), 0);
    at({"System Information", "Core"}, "Status").setValue(1L);
    tick();
    EXPECT_EQ(broadcasts(prepareMessageName), 1);
}

TEST_F(Fixture, PhaseTwoAndTheStartWaitForTheDefaultShowAndNoAutoBackup)
{
    manager_.attach();
    manager_.prepare(0);
    ASSERT_TRUE(manager_.prepared1());
    tick();
    EXPECT_EQ(broadcasts(prepareMessageName), 0);
    at({"Show", "Current Show"}, "Value").setValue(std::wstring(L"D:\\Shows\\Default"));
    tick();
    EXPECT_EQ(broadcasts(prepareMessageName), 1);
    manager_.prepare(0);
    ASSERT_TRUE(manager_.prepared2());
    at({"Snapshot", "Auto Backup Enabled"}, "Value").setValue(1L);
    tick();
    EXPECT_EQ(broadcasts(startMessageName), 0);
    at({"Snapshot", "Auto Backup Enabled"}, "Value").setValue(0L);
    platform_.hibernateAllowed = false;
    // Hibernate is not allowed, so each start fails. The twenty ticks still produce only ten start
    // broadcasts because of the try limit.
    for (int i = 0; i < 20; ++i) {
        tick();
        manager_.startHibernate(); // fails, so the tick tries again
    }
    EXPECT_EQ(broadcasts(startMessageName), 10);
    EXPECT_EQ(manager_.startTries(), 10);
}

TEST_F(Fixture, PrepareRunsPhaseOneThenPhaseTwoWithItsWritesInOrder)
{
    manager_.attach();
    writes_.writes.clear();
    manager_.prepare(0);
    EXPECT_EQ(manager_.phase(), 1);
    // Phase 1 calls the plug-ins, then sleeps 300 ms twice. The status text brackets a write that
    // turns auto backup off.
    EXPECT_EQ(platform_.calls, (std::vector<std::wstring>{L"plug-ins prepare 1", L"sleep 300", L"sleep 300"}));
    EXPECT_EQ(writes_.writes, (std::vector<std::string>{"Hibernate\\Status:Value=Preparing Phase 1...",
                                                        "Snapshot\\Auto Backup Enabled:Value=0",
                                                        "Hibernate\\Status:Value=Prepared Phase 1"}));
    writes_.writes.clear();
    platform_.calls.clear();
    manager_.prepare(0);
    EXPECT_EQ(manager_.phase(), 2);
    EXPECT_EQ(platform_.calls, (std::vector<std::wstring>{L"plug-ins prepare 2", L"sleep 300", L"sleep 300"}));
    // Phase 2 hides the show name, marks core status, the snapshot and every device status with
    // -1, and pulses the message-log clear command 1 then 0, all between the two status texts.
    std::vector<std::string> expected = {"Hibernate\\Status:Value=Preparing Phase 2...",
                                         "Show\\Current Show:HideShowname=1",
                                         "Core\\Parameter Communication:SendCoreStatus=-1",
                                         "Snapshot\\First Snapshot Applied:Value=-1",
                                         "Snapshot\\Auto Backup Enabled:Value=0",
                                         "System Information\\MessageLog:Clear Command=1",
                                         "System Information\\MessageLog:Clear Command=0",
                                         "System Information\\Local I/O:Status=-1",
                                         "System Information\\Desk:Status=-1"};
    for (int n = 1; n <= 6; ++n) expected.push_back("System Information\\" + std::to_string(n) + " Stagebox:Status=-1");
    expected.push_back("Hibernate\\Status:Value=Prepared Phase 2");
    EXPECT_EQ(writes_.writes, expected);
    EXPECT_TRUE(manager_.prepared2());

    platform_.debugLines.clear();
    writes_.writes.clear();
    manager_.prepare(0);
    // A third prepare writes only a debug line and changes no attribute.
    EXPECT_EQ(platform_.debugLines, std::vector<std::wstring>{L"HORM: Prepared phase 1 & 2"});
    EXPECT_TRUE(writes_.writes.empty());
}

TEST_F(Fixture, StartBeforePhaseTwoOnlyWritesTheDebugText)
{
    manager_.attach();
    manager_.broadcastStart();
    writes_.writes.clear();
    platform_.calls.clear();
    // Without phase 2, a start touches neither the model nor the platform, and a pending start is
    // cleared.
    manager_.startHibernate();
    EXPECT_FALSE(manager_.startRequested());
    EXPECT_TRUE(writes_.writes.empty());
    EXPECT_TRUE(platform_.calls.empty());
    EXPECT_TRUE(debugged(L"Start Hibernate failed, prepare application first !"));
}

struct StartCase {
    const char* what;
    const wchar_t* model;
    bool allowed;
    bool mountVolPresent;
    ProcessRun unmountD;
    SuspendResult suspend;
    bool resumed;
    const wchar_t* log; // message-log text, empty for none
    std::vector<std::wstring> calls; // after the daylight-saving call
};

TEST_F(Fixture, StartHibernatePaths)
{
    // Each expected run line is the application, the quoted command line and the 10000 ms
    // time-out.
    const std::wstring runD = L"run C:\\sys\\MountVol.exe | \"C:\\sys\\MountVol.exe\" D: /P | 10000";
    const std::wstring runE = L"run C:\\sys\\MountVol.exe | \"C:\\sys\\MountVol.exe\" E: /P | 10000";
    const std::wstring mountD = L"mount D \\Device\\HarddiskVolume3";
    const std::wstring mountE = L"mount E \\Device\\HarddiskVolume4";
    const ProcessRun ok{true, true, 0, 0};
    // The expected calls follow the daylight-saving call. Every path except "not allowed" ends by
    // remounting the drives. A failed D: unmount does not stop the E: attempt on models with a
    // second drive.
    const std::vector<StartCase> cases = {
        {"not allowed", L"Ky5k", false, true, ok, {true, 0}, false, L"Start to hibernate failed, access denied !", {}},
        {"MountVol missing", L"Ky5k", true, false, ok, {true, 0}, false,
         L"Start to hibernate failed, could not unmount data drive !", {mountD}},
        {"MountVol fails", L"Ky5k", true, true, {true, true, 1, 0}, {true, 0}, false,
         L"Start to hibernate failed, could not unmount data drive !", {runD, L"sleep 1000", mountD}},
        {"MountVol does not end", L"Ky2k", true, true, {true, false, 0, 258}, {true, 0}, false,
         L"Start to hibernate failed, could not unmount data drive !",
         {runD, L"sleep 1000", runE, L"sleep 1000", mountD, mountE}},
        {"MountVol cannot start", L"Ky5k", true, true, {false, false, 0, 5}, {true, 0}, false,
         L"Start to hibernate failed, could not unmount data drive !", {runD, L"sleep 1000", mountD}},
        {"suspend fails", L"Ky3k", true, true, ok, {false, 5}, false, L"Start to hibernate failed, access denied !",
         {runD, L"sleep 1000", runE, L"sleep 1000", L"suspend", mountD, mountE}},
        {"suspend and wake", L"Ky5k", true, true, ok, {true, 0}, true, L"", {runD, L"sleep 1000", L"suspend", mountD}},
        {"suspend and wake with E:", L"Ky2k", true, true, ok, {true, 0}, true, L"",
         {runD, L"sleep 1000", runE, L"sleep 1000", L"suspend", mountD, mountE}},
    };
    for (const StartCase& c : cases) {
        // Each case gets a fresh platform, message log and manager. The fixture's model is shared,
        // so the status and HideShowname values carry over between cases.
        FakePlatform platform;
        platform.hibernateAllowed = c.allowed;
        platform.mountVolPresent = c.mountVolPresent;
        platform.runs[L"D:"] = c.unmountD;
        platform.suspend = c.suspend;
        messagelogservice::MessageLogService messageLog;
        qiro_test::ServingPlugin<messagelog::MessageLog> messageLogPlugin(L"MessageLog", &messageLog);
        plugins_.plugins[L"MessageLog"] = &messageLogPlugin;
        plugins_.productInfo.model = c.model;
        HormMgr manager(platform);
        manager.setRegistry(static_cast<HormRegistry*>(this));
        manager.attach();
        manager.prepare(0);
        manager.prepare(0);
        manager.broadcastStart();
        platform.calls.clear();
        manager.startHibernate();
        // Detached before the checks so the case's message log and platform are checked after the
        // manager has let go of them.
        manager.detach();

        ASSERT_FALSE(platform.calls.empty()) << c.what;
        EXPECT_EQ(platform.calls.front(), L"daylight saving off") << c.what;
        EXPECT_EQ(std::vector<std::wstring>(platform.calls.begin() + 1, platform.calls.end()), c.calls) << c.what;
        EXPECT_EQ(manager.resumed(), c.resumed) << c.what;
        EXPECT_FALSE(manager.startRequested()) << c.what;
        EXPECT_EQ(hibernateStatus(), c.resumed ? L"Resuming..." : L"Start Hibernate failed") << c.what;
        EXPECT_EQ(at({"Show", "Current Show"}, "HideShowname").getValueAsLong(), 1) << c.what;
        const std::vector<messagelogservice::LogEntry> entries = messageLog.entries();
        // An empty expected text means no message-log entry at all.
        if (*c.log == 0) {
            EXPECT_TRUE(entries.empty()) << c.what;
        } else {
            ASSERT_EQ(entries.size(), 1u) << c.what;
            EXPECT_EQ(entries[0].level, 2);
            EXPECT_EQ(entries[0].source, L"Horm");
            EXPECT_EQ(entries[0].text, c.log) << c.what;
        }
        // After a resume, phase 2 is no longer marked and a further start makes no platform call.
        if (c.resumed) {
            EXPECT_FALSE(manager.prepared2());
            platform.calls.clear();
            manager.startHibernate();
            EXPECT_TRUE(platform.calls.empty()) << "resumed: starting again does nothing";
        }
    }
}

TEST_F(Fixture, UnmountFailureReportsMountVolsExitCode)
{
    // MountVol's exit code 7 appears as the error in the debug line.
    platform_.runs[L"D:"] = ProcessRun{true, true, 7, 0};
    manager_.attach();
    prepareBoth();
    manager_.startHibernate();
    EXPECT_TRUE(debugged(L"HORM: Start to hibernate failed, could not unmount data drive, Error=7"));
}

TEST_F(Fixture, AnUnmountPastItsTimeSaysItWasStopped)
{
    // A run that was stopped adds a separate debug line. Its error 258 is the wait time-out.
    platform_.runs[L"D:"] = ProcessRun{true, false, 0, 258, true};
    manager_.attach();
    prepareBoth();
    manager_.startHibernate();
    EXPECT_TRUE(debugged(L"HORM: Unmount of volume D: did not end within 10000 msec and was stopped, Error=258"));
    EXPECT_TRUE(debugged(L"HORM: Start to hibernate failed, could not unmount data drive, Error=258"));
}

TEST_F(Fixture, TheResumeEventResumesThePlugInsAndDeletesTheMarker)
{
    manager_.attach();
    // Power event 7 is ignored; only resumeAutomatic resumes.
    manager_.powerEvent(7);
    EXPECT_TRUE(platform_.calls.empty());
    EXPECT_FALSE(manager_.resumed());
    manager_.powerEvent(resumeAutomatic);
    EXPECT_TRUE(manager_.resumed());
    // On resume the plug-ins come first, then the timer period is ended and begun again, then the
    // marker is deleted.
    EXPECT_EQ(platform_.calls, (std::vector<std::wstring>{L"plug-ins resume", L"timeEndPeriod", L"timeBeginPeriod",
                                                          std::wstring(L"delete ") + updateMarkerPath}));
    EXPECT_TRUE(platform_.files.empty());
    EXPECT_TRUE(debugged(std::wstring(L"Deleted file ") + updateMarkerPath));
    EXPECT_EQ(hibernateStatus(), L"Resumed");
    // Resumed: the tick only shows the show name again.
    at({"Show", "Current Show"}, "HideShowname").setValue(1L);
    at({"Snapshot", "First Snapshot Applied"}, "Value").setValue(1L);
    tick();
    EXPECT_EQ(broadcasts(prepareMessageName), 0);
    EXPECT_EQ(at({"Show", "Current Show"}, "HideShowname").getValueAsLong(), 0);
}

TEST_F(Fixture, TimerAccuracyFailureIsReported)
{
    platform_.timerResolution = false;
    manager_.setTimerAccuracy();
    EXPECT_TRUE(debugged(L"Could not set timer accuracy to '1' msec"));
}

TEST_F(Fixture, WithoutEventsOrStatusAttachDoesNotCrash)
{
    // Without the Events plug-in, attach still marks the model and writes a debug line. Without
    // Status, a new manager still reaches phase 1.
    plugins_.plugins.erase(L"Events");
    manager_.attach();
    EXPECT_EQ(hibernateStatus(), L"Initialized");
    EXPECT_FALSE(platform_.debugLines.empty());
    manager_.detach();
    plugins_.plugins.erase(L"Status");
    HormMgr other(platform_);
    other.setRegistry(static_cast<HormRegistry*>(this));
    other.attach();
    other.prepare(0);
    EXPECT_TRUE(other.prepared1());
    other.detach();
}

TEST_F(Fixture, SecondDriveIsNotMountedOnOtherModelsAndNeedsTheEmbeddedKey)
{
    // Without the embedded-system key, mounting fails. With D: present, nothing is mounted. With
    // OS Version "XPe" and D: absent, D: is mounted from HarddiskVolume2, unlike the
    // HarddiskVolume3 the start paths use under the fixture's default OS version.
    platform_.embeddedKey = false;
    EXPECT_FALSE(manager_.mountDataDrive());
    platform_.embeddedKey = true;
    platform_.drives.insert(L'D');
    EXPECT_TRUE(manager_.mountDataDrive());
    EXPECT_TRUE(platform_.calls.empty());
    at({"System Information", "OS Information"}, "OS Version").setValue(std::wstring(L"XPe"));
    platform_.drives.clear();
    EXPECT_TRUE(manager_.mountDataDrive());
    EXPECT_EQ(platform_.calls, std::vector<std::wstring>{L"mount D \\Device\\HarddiskVolume2"});
}

} // namespace
} // namespace host::power
