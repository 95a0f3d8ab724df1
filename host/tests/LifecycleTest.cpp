// The life cycle of fake plug-ins: start order, states, refusals, cycles, stop, unload, reload.

#include "FakeHost.h"

#include <gtest/gtest.h>

namespace {

using host_test::FakeInstallation;
using host_test::FakeLibrary;
using host_test::FakePluginSpec;
using host_test::Journal;
using qiro::DependencyEntry;
using qiro::DependencyStrong;
using qiro::DependencyWeak;

// One row of the start table: the plug-ins installed, the model they are loaded for, the names
// expected in the order their start ran, and the state expected for each plug-in afterwards.
struct StartCase {
    const char* name;
    std::vector<FakePluginSpec> plugins;
    const wchar_t* model;
    std::vector<std::wstring> startOrder;
    std::map<std::wstring, int> states;
};

class StartTable : public testing::TestWithParam<StartCase> {};

// startOrder is compared with getPluginNames, which lists plug-ins by start call; a plug-in absent
// from it never had start called, as the count checks below confirm.
TEST_P(StartTable, StartsInDependencyOrder)
{
    const StartCase& c = GetParam();
    FakeInstallation installation;
    for (const auto& spec : c.plugins) installation.add(spec);
    installation.load(c.model);
    installation.plugins->startAllPlugins();

    EXPECT_EQ(installation.plugins->getPluginNames(), c.startOrder);
    for (const auto& [name, state] : c.states) {
        EXPECT_EQ(installation.plugins->getPluginState(name), state) << host_test::text(name);
    }
    // Every plug-in whose start was called got exactly one start.
    for (const auto& name : c.startOrder) {
        EXPECT_EQ(installation.linesStartingWith("start " + host_test::text(name)).size(), 1u);
    }
    // The total of start lines rules out a start for any plug-in outside startOrder.
    EXPECT_EQ(installation.linesStartingWith("start ").size(), c.startOrder.size());
    // The sink hears allPluginsStarted last, after every start, the failing ones included.
    EXPECT_EQ(installation.journal.back(), "sink allPluginsStarted");
}

// A spec whose start reports failure; the refusal cases build on it.
FakePluginSpec failing(const wchar_t* name)
{
    FakePluginSpec spec{name};
    spec.startSucceeds = false;
    return spec;
}

// In a spec's brace list the second list holds dependencies (a bare name is strong), the third the
// plug-ins it extends, the fourth the models it runs on, and the fifth value sets whether start
// succeeds. A dependency filtered to Ky5k/Ky7k counts only on those models: on Ky7k the absent
// Missing leaves Alpha at 4 unstarted, on Ky6 Alpha starts. Each case name becomes a test name, so
// it must be a unique identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartTable,
    testing::Values(
        StartCase{"DependencyStartedOnDemand",
                  {{L"Alpha", {L"Zulu"}}, {L"Zulu"}},
                  L"Ky6",
                  {L"Zulu", L"Alpha"},
                  {{L"Alpha", 2}, {L"Zulu", 2}}},
        StartCase{"ModelExclusion",
                  {{L"Mixer", {}, {}, {L"Ky5k"}}, {L"Other"}},
                  L"Ky6",
                  {L"Other"},
                  {{L"Mixer", 6}, {L"Other", 2}}},
        StartCase{"ModelIncluded", {{L"Mixer", {}, {}, {L"Ky5k", L"Ky6"}}}, L"Ky6", {L"Mixer"}, {{L"Mixer", 2}}},
        StartCase{"DependencyFilterAppliesOnItsModel",
                  {{L"Alpha", {DependencyEntry(L"Missing", DependencyStrong, L"Ky5k/Ky7k")}}},
                  L"Ky7k",
                  {},
                  {{L"Alpha", 4}}},
        StartCase{"DependencyFilterIgnoredOnOtherModel",
                  {{L"Alpha", {DependencyEntry(L"Missing", DependencyStrong, L"Ky5k/Ky7k")}}},
                  L"Ky6",
                  {L"Alpha"},
                  {{L"Alpha", 2}}},
        StartCase{"WeakDependencyOnFailedPlugin",
                  {{L"Alpha", {DependencyEntry(L"Zulu", DependencyWeak)}}, failing(L"Zulu")},
                  L"Ky6",
                  {L"Zulu", L"Alpha"},
                  {{L"Alpha", 2}, {L"Zulu", 3}}},
        StartCase{"WeakDependencyMissing",
                  {{L"Alpha", {DependencyEntry(L"Missing", DependencyWeak)}}},
                  L"Ky6",
                  {L"Alpha"},
                  {{L"Alpha", 2}}},
        StartCase{"StrongDependencyMissingGives4", {{L"Alpha", {L"Missing"}}}, L"Ky6", {}, {{L"Alpha", 4}}},
        StartCase{"StrongDependencyFailedGivesItsState",
                  {{L"Alpha", {L"Zulu"}}, failing(L"Zulu")},
                  L"Ky6",
                  {L"Zulu"},
                  {{L"Alpha", 3}, {L"Zulu", 3}}},
        StartCase{"StrongDependencyAlreadyFailedGives4",
                  {failing(L"Alpha"), {L"Beta", {L"Alpha"}}},
                  L"Ky6",
                  {L"Alpha"},
                  {{L"Alpha", 3}, {L"Beta", 4}}},
        StartCase{"ExtendedPluginStartedFirst",
                  {{L"Addon", {}, {L"Base"}}, {L"Base"}},
                  L"Ky6",
                  {L"Base", L"Addon"},
                  {{L"Addon", 2}, {L"Base", 2}}},
        StartCase{"MissingStrongExtendedLeavesState0", {{L"Addon", {}, {L"Base"}}}, L"Ky6", {}, {{L"Addon", 0}}},
        StartCase{"MissingWeakExtendedPassedOver",
                  {{L"Addon", {}, {DependencyEntry(L"Base", DependencyWeak)}}},
                  L"Ky6",
                  {L"Addon"},
                  {{L"Addon", 2}}},
        StartCase{"FailingExtensionMarksExtended5",
                  {{L"Base"}, {L"Ext", {}, {L"Base"}, {}, false}},
                  L"Ky6",
                  {L"Base", L"Ext"},
                  {{L"Base", 5}, {L"Ext", 3}}},
        StartCase{"DependencyCycleEndsWith4",
                  {{L"Alpha", {L"Beta"}}, {L"Beta", {L"Alpha"}}},
                  L"Ky6",
                  {},
                  {{L"Alpha", 4}, {L"Beta", 4}}},
        StartCase{"SelfDependency", {{L"Alpha", {L"Alpha"}}}, L"Ky6", {}, {{L"Alpha", 4}}},
        StartCase{"ExtensionCycleEndsWith4",
                  {{L"Alpha", {}, {L"Beta"}}, {L"Beta", {}, {L"Alpha"}}},
                  L"Ky6",
                  {},
                  {{L"Alpha", 4}, {L"Beta", 4}}},
        // The strong side closes the cycle; the weak side starts without it.
        StartCase{"CycleClosedByStrongDependency",
                  {{L"Alpha", {DependencyEntry(L"Beta", DependencyWeak)}}, {L"Beta", {L"Alpha"}}},
                  L"Ky6",
                  {L"Alpha"},
                  {{L"Alpha", 2}, {L"Beta", 4}}},
        StartCase{"ChainOfThree",
                  {{L"A", {L"B"}}, {L"B", {L"C"}}, {L"C"}},
                  L"Ky6",
                  {L"C", L"B", L"A"},
                  {{L"A", 2}, {L"B", 2}, {L"C", 2}}}),
    [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// Mixer lists only Ky5k, so on the model load() uses it gets no start and no debugger lines, only
// a finished report with its state; Zulu starts before Alpha because Alpha depends on it.
TEST(Lifecycle, StartIsReportedToSinkAndDebuggerOutput)
{
    FakeInstallation installation;
    installation.add({L"Alpha", {L"Zulu"}});
    installation.add({L"Zulu"});
    installation.add({L"Mixer", {}, {}, {L"Ky5k"}});
    installation.load();
    // The expected timings rest on this step: each start shows 5 ms and the closing total 0.025
    // secs.
    installation.environment.tickStep = 5;
    installation.plugins->startAllPlugins();

    const Journal expected = {"sink starting Zulu", "start Zulu",        "sink finished Zulu 2",
                              "sink starting Alpha", "start Alpha",      "sink finished Alpha 2",
                              "sink finished Mixer 6", "sink allPluginsStarted"};
    EXPECT_EQ(installation.journal, expected);
    // Each start writes a starting line followed by an ok line with its time; the closing total is
    // in seconds, framed by blank lines.
    const std::vector<std::wstring> lines = {L"Zulu : starting...\n",  L"Zulu : ok (5 ms)\n",
                                             L"Alpha : starting...\n", L"Alpha : ok (5 ms)\n",
                                             L"\nTotal start-up time: 0.025 secs\n\n"};
    EXPECT_EQ(installation.environment.debugLines, lines);
}

// The lines that end the starts of `name` (each follows "<name> : starting..."), in order.
std::vector<std::wstring> startEndLines(const FakeInstallation& installation, const std::wstring& name)
{
    const std::vector<std::wstring>& lines = installation.environment.debugLines;
    std::vector<std::wstring> ends;
    // Comparing i + 1 with the size keeps lines[i + 1] in range and cannot wrap on an empty
    // vector, as size() - 1 would; a starting line with nothing after it yields no end line.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == name + L" : starting...\n") ends.push_back(lines[i + 1]);
    }
    return ends;
}

// messageLogRuns installs the MessageLog plug-in; line is the single line expected after Zulu's
// starting line.
struct StartLineCase {
    const char* name;
    bool messageLogRuns;
    bool succeeds;
    std::vector<std::wstring> entries; // what Zulu writes to the message log in its start
    std::wstring line;
};

class StartLineTable : public testing::TestWithParam<StartLineCase> {};

// A failed start says why when the plug-in wrote its reason to the message log meanwhile; the
// message log still gets every entry, and a start that succeeds keeps its plain line.
TEST_P(StartLineTable, FailedStartCarriesTheMessageLogEntries)
{
    const StartLineCase& c = GetParam();
    FakeInstallation installation;
    if (c.messageLogRuns) installation.addMessageLog();
    // The dependency on MessageLog is weak, so Zulu still starts in the case without a message
    // log, where its entries reach no log.
    FakePluginSpec zulu{L"Zulu", {DependencyEntry(L"MessageLog", DependencyWeak)}};
    zulu.startSucceeds = c.succeeds;
    zulu.logsInStart = c.entries;
    installation.add(zulu);
    installation.load();
    installation.plugins->startAllPlugins();

    EXPECT_EQ(startEndLines(installation, L"Zulu"), std::vector<std::wstring>{c.line});
    std::vector<std::string> logged;
    // Every entry reaches the message log with the plug-in name in front, whether the start
    // succeeded or not.
    if (c.messageLogRuns)
        for (const std::wstring& entry : c.entries) logged.push_back("Zulu: " + host_test::text(entry));
    EXPECT_EQ(installation.messageLog.entries, logged);
}

// Worked joins: in the second-entry case the carriage return and the line feed each become a
// space, as does the tab, giving two spaces after "one"; entries are separated by "; "; of six
// entries the first four are kept and the other 6 - 4 = 2 are counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartLineTable,
    testing::Values(
        StartLineCase{"NoEntry", true, false, {}, L"Zulu : starting failed (0 ms)\n"},
        StartLineCase{"NoMessageLog", false, false, {L"not written anywhere"}, L"Zulu : starting failed (0 ms)\n"},
        StartLineCase{"OneEntry",
                      true,
                      false,
                      {L"cannot read Gain.xml"},
                      L"Zulu : starting failed (0 ms): cannot read Gain.xml\n"},
        StartLineCase{"EntriesJoinedOnOneLine",
                      true,
                      false,
                      {L"line one\r\nline two\tend", L"second"},
                      L"Zulu : starting failed (0 ms): line one  line two end; second\n"},
        StartLineCase{"FourKeptTheRestCounted",
                      true,
                      false,
                      {L"a", L"b", L"c", L"d", L"e", L"f"},
                      L"Zulu : starting failed (0 ms): a; b; c; d (and 2 more in the message log)\n"},
        StartLineCase{"SuccessKeepsItsLine", true, true, {L"a note"}, L"Zulu : ok (0 ms)\n"}),
    [](const testing::TestParamInfo<StartLineCase>& info) { return info.param.name; });

// Each start line carries only that start's entries: not those of another plug-in's start, nor
// those of the same plug-in's earlier start, nor those it wrote in between through the message
// log it kept (which still reach the message log).
TEST(Lifecycle, StartEntriesBelongToTheirOwnStart)
{
    // Alpha depends on MessageLog, so its start and stop entries reach the message log; Zulu's
    // failed start comes after Alpha's entry, yet its line carries none of it.
    FakeInstallation installation;
    installation.addMessageLog();
    FakePluginSpec alpha{L"Alpha", {L"MessageLog"}};
    alpha.logsInStart = {L"alpha starts"};
    alpha.logsInStop = {L"alpha stops"};
    // The library reference lets the test change Alpha's spec before the reload, and the change
    // applies to the next start.
    FakeLibrary& alphaLibrary = installation.add(alpha);
    FakePluginSpec zulu = failing(L"Zulu");
    zulu.dependencies = {L"Alpha"};
    installation.add(zulu);
    installation.load();
    installation.plugins->startAllPlugins();
    // Alpha's second start fails without a word.
    installation.plugins->unloadPlugin(L"Alpha");
    alphaLibrary.spec.startSucceeds = false;
    alphaLibrary.spec.logsInStart.clear();
    installation.plugins->reloadPlugins();

    const std::vector<std::wstring> alphaEnds = {L"Alpha : ok (0 ms)\n", L"Alpha : starting failed (0 ms)\n"};
    EXPECT_EQ(startEndLines(installation, L"Alpha"), alphaEnds);
    // The reload does not start Zulu again, so it has a single end line.
    EXPECT_EQ(startEndLines(installation, L"Zulu"), std::vector<std::wstring>{L"Zulu : starting failed (0 ms)\n"});
    const std::vector<std::string> logged = {"Alpha: alpha starts", "Alpha: alpha stops"};
    EXPECT_EQ(installation.messageLog.entries, logged);
}

TEST(Lifecycle, StopRunsInReverseStartOrderAndReleasesTheRest)
{
    FakeInstallation installation;
    installation.add({L"Alpha", {L"Zulu"}});
    installation.add({L"Zulu"});
    installation.add(failing(L"Failing"));
    installation.add({L"Mixer", {}, {}, {L"Ky5k"}});
    installation.load();
    installation.plugins->startAllPlugins();
    // Clearing the journal and dropping the sink leaves only the calls of the stop itself.
    installation.journal.clear();
    installation.plugins->setEventSink(nullptr);
    installation.plugins->stopAllPlugins();

    // A failed start still gets stop and release; the excluded plug-in only release.
    const Journal expected = {"stop Failing", "release Failing", "stop Alpha",   "release Alpha",
                              "stop Zulu",    "release Zulu",    "release Mixer"};
    // The start order was Zulu, Alpha, Failing, so stops run Failing, Alpha, Zulu; Mixer, never
    // started, is only released, and last.
    EXPECT_EQ(installation.journal, expected);
    // Stopping empties the list of started names.
    EXPECT_TRUE(installation.plugins->getPluginNames().empty());
    EXPECT_EQ(installation.environment.dispatches, 3);
    EXPECT_EQ(installation.environment.debugLines.back(), L"\nTotal shutdown time: 0 secs\n\n");
}

TEST(Lifecycle, UnloadStopsDirectDependantsFirst)
{
    FakeInstallation installation;
    installation.add({L"Base"});
    installation.add({L"DepOne", {L"Base"}});
    installation.add({L"DepTwo", {L"Base"}});
    installation.load();
    installation.plugins->startAllPlugins();
    installation.journal.clear();
    installation.plugins->unloadPlugin(L"Base");

    const Journal expected = {
        "sink stopping DepOne", "stop DepOne", "release DepOne", "free DepOne", "sink changed DepOne 8",
        "sink stopping DepTwo", "stop DepTwo", "release DepTwo", "free DepTwo", "sink changed DepTwo 8",
        "sink stopping Base",   "stop Base",   "release Base",   "free Base",   "sink changed Base 8",
    };
    // DepOne and DepTwo each go through stop, release, free and a changed report before Base goes
    // through the same steps.
    EXPECT_EQ(installation.journal, expected);
    for (const wchar_t* name : {L"Base", L"DepOne", L"DepTwo"}) {
        // Unloaded plug-ins still report a state, 8, but no longer give an object.
        EXPECT_EQ(installation.plugins->getPluginState(name), 8);
        EXPECT_EQ(installation.plugins->getPlugin(name), nullptr);
    }
}

TEST(Lifecycle, UnloadOfExtensionStopsWhatDependsOnItsExtendedPluginAfterIt)
{
    FakeInstallation installation;
    installation.add({L"Base"});
    installation.add({L"Ext", {}, {L"Base"}});
    installation.add({L"User", {L"Base"}});
    installation.load();
    installation.plugins->startAllPlugins();
    // User depends on Base, the plug-in Ext extends, which makes it an indirect dependant of Ext.
    EXPECT_EQ(installation.plugins->getIndirectDependants(L"Ext").size(), 1u);
    installation.journal.clear();
    installation.plugins->unloadPlugin(L"Ext");

    // Ext stops before User, while Base keeps running.
    EXPECT_EQ(installation.linesStartingWith("stop "), (std::vector<std::string>{"stop Ext", "stop User"}));
    EXPECT_EQ(installation.plugins->getPluginState(L"Base"), 2);
}

TEST(Lifecycle, UnloadOfPluginNotStartedDoesNothing)
{
    FakeInstallation installation;
    installation.add(failing(L"Zulu"));
    installation.load();
    installation.plugins->startAllPlugins();
    installation.journal.clear();
    installation.plugins->unloadPlugin(L"Zulu");
    // An unknown name is passed over the same way.
    installation.plugins->unloadPlugin(L"Unknown");
    EXPECT_TRUE(installation.journal.empty());
    EXPECT_EQ(installation.plugins->getPluginState(L"Zulu"), 3);
}

TEST(Lifecycle, ReloadBringsUnloadedPluginsBackAndStopsEachOnce)
{
    FakeInstallation installation;
    installation.add({L"Base"});
    installation.add({L"User", {L"Base"}});
    installation.load();
    installation.plugins->startAllPlugins();
    installation.plugins->unloadPlugin(L"Base");
    // Unloaded entries are passed over until reloaded.
    installation.plugins->startAllPlugins();
    EXPECT_EQ(installation.plugins->getPluginState(L"Base"), 8);
    installation.journal.clear();

    installation.plugins->reloadPlugins();
    EXPECT_EQ(installation.plugins->getPluginState(L"Base"), 2);
    EXPECT_EQ(installation.plugins->getPluginState(L"User"), 2);
    // The reload makes a second object from Base's library rather than reusing the first.
    EXPECT_EQ(installation.loader.library(FakeInstallation::pathOf(L"Base")).objectsMade, 2);
    // getPluginNames keeps every start call, so the reload's starts follow those of the first run.
    EXPECT_EQ(installation.plugins->getPluginNames(),
              (std::vector<std::wstring>{L"Base", L"User", L"Base", L"User"}));

    installation.journal.clear();
    installation.plugins->setEventSink(nullptr);
    installation.plugins->stopAllPlugins();
    // Although each plug-in started twice, the stop reaches only the current objects, once each,
    // in reverse start order.
    EXPECT_EQ(installation.journal, (Journal{"stop User", "release User", "stop Base", "release Base"}));
}

TEST(Lifecycle, ReloadStartsNothingWhenALibraryFailsToLoad)
{
    FakeInstallation installation;
    installation.add({L"Base"});
    installation.add({L"Other"});
    installation.load();
    installation.plugins->startAllPlugins();
    installation.plugins->unloadPlugin(L"Base");
    installation.plugins->unloadPlugin(L"Other");
    // With Other's library failing to load, the reload starts nothing: Base, whose library still
    // loads, stays at 0 and is not restarted.
    installation.loader.library(FakeInstallation::pathOf(L"Other")).loads = false;
    installation.journal.clear();
    installation.plugins->reloadPlugins();
    EXPECT_EQ(installation.plugins->getPluginState(L"Base"), 0);
    EXPECT_EQ(installation.plugins->getPluginState(L"Other"), 8);
    EXPECT_TRUE(installation.linesStartingWith("start ").empty());
}

TEST(Lifecycle, SecondLibraryWithSameNameReplacesTheFirst)
{
    FakeInstallation installation;
    // Both files in the listing give a plug-in named Same; the one loaded second keeps the name.
    installation.environment.folderListings[FakeInstallation::folder()] = {L"QiroA.dll", L"QiroB.dll"};
    installation.loader.add(FakeInstallation::folder() + L"\\QiroA.dll", {L"Same"});
    installation.loader.add(FakeInstallation::folder() + L"\\QiroB.dll", {L"Same"});
    installation.plugins->init(L"C:\\qiro", 1, L"", 2);
    installation.plugins->findPluginModules(FakeInstallation::folder(), L"*.dll");
    installation.plugins->loadPlugins();
    // The displaced object of the first library is released.
    EXPECT_EQ(installation.journal, Journal{"release Same"});
    installation.plugins->startAllPlugins();
    // After start the name resolves to the object from QiroB.dll.
    EXPECT_EQ(installation.plugins->getPlugin(L"Same"),
              installation.loader.library(FakeInstallation::folder() + L"\\QiroB.dll").object);
}

TEST(Lifecycle, LoadPluginStartsANewLibrary)
{
    FakeInstallation installation;
    installation.add({L"Base"});
    installation.load();
    installation.plugins->startAllPlugins();
    // loadPlugin starts the late library at once, as Base, its dependency, is already running.
    installation.loader.add(L"C:\\extra\\QiroLate.plugin", {L"Late", {L"Base"}});
    installation.plugins->loadPlugin(L"C:\\extra\\QiroLate.plugin");
    EXPECT_EQ(installation.plugins->getPluginState(L"Late"), 2);
    EXPECT_EQ(installation.plugins->getPluginNames(), (std::vector<std::wstring>{L"Base", L"Late"}));
}

TEST(Lifecycle, LoadPluginOfARunningNameKeepsTheRunningObject)
{
    FakeInstallation installation;
    host_test::FakeLibrary& base = installation.add({L"Base"});
    installation.load();
    installation.plugins->startAllPlugins();
    qiro::Plugin* running = installation.plugins->getPlugin(L"Base");
    installation.loader.add(L"C:\\extra\\Copy.dll", {L"Base"});
    installation.plugins->setEventSink(nullptr);
    installation.journal.clear();

    // The same file again: GetPlugin gives the running object, which must not be released.
    installation.plugins->loadPlugin(FakeInstallation::pathOf(L"Base"));
    // Another file with the same name: its object is released, its library freed.
    installation.plugins->loadPlugin(L"C:\\extra\\Copy.dll");

    // The first free comes from loading the same file again; the release and second free come from
    // Copy.dll, whose plug-in logs under the same name.
    EXPECT_EQ(installation.journal, (Journal{"free Base", "release Base", "free Base"}));
    EXPECT_EQ(installation.plugins->getPlugin(L"Base"), running);
    EXPECT_EQ(base.object, running);
    // The running library is left with one reference, so loading its file again left no extra
    // reference behind.
    EXPECT_EQ(base.references, 1);
}

struct DisplacedCase {
    const char* what;
    std::vector<FakePluginSpec> plugins; // "Same" among them
    int stateBefore;                     // of "Same" when the other library comes
    Journal displaced;                   // what the first object of "Same" gets
};

// A second library whose plug-in has the name of one that is not running: the first object
// goes. Whose start was called gets its stop first, so no sink or service of it outlives it.
TEST(Lifecycle, ADisplacedObjectIsStoppedWhenItsStartWasCalled)
{
    // Each case brings Same to a different state before the second library arrives; only in the
    // first two did its start run, so only they expect a stop.
    const DisplacedCase cases[] = {
        {"start failed", {failing(L"Same")}, 3, {"stop Same", "release Same"}},
        {"started, its extension failed",
         {{L"Same"}, {L"Ext", {}, {L"Same"}, {}, false}},
         5,
         {"stop Same", "release Same"}},
        {"never started: its dependency is missing", {{L"Same", {L"Missing"}}}, 4, {"release Same"}},
        // It takes the failed state of the plug-in it extends, started on its behalf; its own
        // start never ran.
        {"never started: the plug-in it extends failed", {{L"Same", {}, {L"Zulu"}}, failing(L"Zulu")}, 3,
         {"release Same"}},
    };
    // A loop with a fresh installation per case; an ASSERT failure leaves the whole test body and
    // skips the remaining cases.
    for (const DisplacedCase& c : cases) {
        FakeInstallation installation;
        for (const FakePluginSpec& spec : c.plugins) installation.add(spec);
        installation.load();
        installation.plugins->startAllPlugins();
        ASSERT_EQ(installation.plugins->getPluginState(L"Same"), c.stateBefore) << c.what;
        installation.loader.add(L"C:\\extra\\Copy.dll", {L"Same"});
        installation.plugins->setEventSink(nullptr);
        installation.journal.clear();

        installation.plugins->loadPlugin(L"C:\\extra\\Copy.dll");

        // Both libraries log under the plug-in's name: the first object's calls come before
        // the new object is started.
        Journal expected = c.displaced;
        // The new object gets its single start after the displaced object's calls.
        expected.push_back("start Same");
        EXPECT_EQ(installation.journal, expected) << c.what;
        EXPECT_EQ(installation.plugins->getPluginState(L"Same"), 2) << c.what;

        // At the end only the new object is stopped, once.
        installation.journal.clear();
        installation.plugins->stopAllPlugins();
        EXPECT_EQ(installation.linesStartingWith("stop Same"), std::vector<std::string>{"stop Same"}) << c.what;
    }
}

TEST(Lifecycle, ModuleWithoutObjectIsSkipped)
{
    FakeInstallation installation;
    // The library yields no object, so no entry is made for it and only Base is listed with its
    // state.
    installation.add({L"Empty"}).getPluginGivesNothing = true;
    installation.add({L"Base"});
    installation.load();
    installation.plugins->startAllPlugins();
    EXPECT_EQ(installation.plugins->pluginStates(), (std::vector<std::pair<std::wstring, int>>{{L"Base", 2}}));
}

TEST(Lifecycle, ExceptionFromStartNamesThePluginAndPassesOn)
{
    FakeInstallation installation;
    FakePluginSpec thrower{L"Thrower"};
    thrower.startThrows = true;
    installation.add(thrower);
    installation.load();
    // The exception leaves startAllPlugins as the same type, after a debugger line naming the
    // plug-in.
    EXPECT_THROW(installation.plugins->startAllPlugins(), std::runtime_error);
    EXPECT_EQ(installation.environment.debugLines.back(), L"Plug-in Thrower: exception from start\n");
}

TEST(Lifecycle, HibernationReachesStartedPluginsInNameOrder)
{
    FakeInstallation installation;
    installation.add({L"Zulu"});
    installation.add({L"Alpha"});
    installation.add(failing(L"Mid"));
    installation.load();
    installation.plugins->startAllPlugins();
    installation.journal.clear();
    installation.plugins->prepareHibernate(1);
    installation.plugins->resumeFromHibernate();
    // Alpha comes before Zulu though Zulu was added first, and Mid, whose start failed, gets
    // neither call.
    EXPECT_EQ(installation.journal, (Journal{"prepareHibernate Alpha 1", "prepareHibernate Zulu 1", "resume Alpha",
                                             "resume Zulu"}));
}

} // namespace

namespace {

// Runs the work as the main thread would, noting each call.
class RecordingRunner final : public host::MainThreadRunner {
public:
    // The environment is held by reference, so it must outlive the runner.
    explicit RecordingRunner(host_test::FakeEnvironment& environment) : environment_(environment) {}
    void runOnMainThread(const std::function<void()>& work) override
    {
        ++calls;
        const unsigned long caller = environment_.threadId;
        // The work runs with thread id 1, the id the test treats as the main thread; the caller's
        // id is put back afterwards so the test goes on as that thread.
        environment_.threadId = 1;
        work();
        environment_.threadId = caller;
    }
    int calls = 0;

private:
    host_test::FakeEnvironment& environment_;
};

TEST(Lifecycle, LoadPluginFromAnotherThreadRunsOnTheMainThread)
{
    FakeInstallation installation;
    installation.load();
    RecordingRunner runner(installation.environment);
    installation.plugins->setMainThreadRunner(&runner);
    installation.loader.add(L"C:\\extra\\QiroOne.plugin", {L"One"});
    installation.loader.add(L"C:\\extra\\QiroTwo.plugin", {L"Two"});

    installation.plugins->loadPlugin(L"C:\\extra\\QiroOne.plugin"); // on the main thread (id 1)
    EXPECT_EQ(runner.calls, 0);
    installation.environment.threadId = 2; // the user-interface thread
    // From thread 2 the load goes through the runner, once; both plug-ins end up started either
    // way.
    installation.plugins->loadPlugin(L"C:\\extra\\QiroTwo.plugin");
    EXPECT_EQ(runner.calls, 1);
    EXPECT_EQ(installation.plugins->getPluginState(L"One"), 2);
    EXPECT_EQ(installation.plugins->getPluginState(L"Two"), 2);
}

} // namespace
