#include "ArmedTimers.h"
#include "DependencyRows.h"
#include "InfoLayout.h"
#include "ModuleSizes.h"
#include "PluginListModel.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace host {
namespace {

PluginEvent loaded(const std::wstring& name, std::uintptr_t module = 0x10000000)
{
    PluginEvent event;
    event.kind = PluginEvent::ModuleLoaded;
    event.name = name;
    const std::uint32_t file[4] = {1, 2, 3, 4};
    event.version = qiro::PluginVersion(file, file, L"", qiro::BuildRelease);
    event.module = module;
    return event;
}

PluginEvent stateEvent(PluginEvent::Kind kind, const std::wstring& name, int state)
{
    PluginEvent event;
    event.kind = kind;
    event.name = name;
    event.state = state;
    return event;
}

// Each row is one window's history of timer calls; a firing shows whether the window acts on a
// timer message for that id at that moment (false: forged, or a repeat after the one firing).
TEST(ArmedTimers, AWindowActsOnceOnEachTimerItSet)
{
    struct Call {
        bool arm; // else fire
        std::uintptr_t id;
        bool acted = false; // for a firing
    };
    const struct {
        const char* what;
        std::vector<Call> calls;
    } histories[] = {
        {"never set", {{false, 1}, {false, 0}}},
        {"fires once", {{true, 1}, {false, 1, true}, {false, 1}}},
        {"another id does not touch it", {{true, 1}, {false, 2}, {false, 1, true}}},
        {"two timers", {{true, 1}, {true, 2}, {false, 2, true}, {false, 1, true}, {false, 2}}},
        {"set twice before it fired", {{true, 1}, {true, 1}, {false, 1, true}, {false, 1}}},
        {"set again after its firing", {{true, 2}, {false, 2, true}, {true, 2}, {false, 2, true}, {false, 2}}},
    };
    for (const auto& history : histories) {
        ArmedTimers timers;
        for (std::size_t i = 0; i < history.calls.size(); ++i) {
            const Call& call = history.calls[i];
            if (call.arm) {
                timers.arm(call.id);
            } else {
                EXPECT_EQ(timers.fire(call.id), call.acted) << history.what << ", call " << i;
            }
        }
    }
}

TEST(PluginListModel, RowsShowEveryStateText)
{
    const struct {
        int state;
        const wchar_t* text;
    } cases[] = {{0, L"not loaded"}, {1, L"loading ..."},          {2, L"loaded"},
                 {3, L"failed to load"}, {4, L"missing dependencies"}, {5, L"missing extensions"},
                 {6, L""},           {7, L"stopping ..."},         {8, L"stopped"}};
    for (const auto& c : cases) {
        PluginListModel model;
        model.apply(loaded(L"P"));
        const auto* row = model.apply(stateEvent(PluginEvent::StateChanged, L"P", c.state));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->cells[ColumnStatus], c.text) << c.state;
    }
}

TEST(PluginListModel, LoadedModuleRowHasVersionAndAddressAndUnknownNamesAreDropped)
{
    PluginListModel model;
    model.apply(loaded(L"Zeta", 0x6a400000));
    model.apply(loaded(L"Alpha", 0x7ff612340000ull));
    ASSERT_EQ(model.rows().size(), 2u);
    EXPECT_EQ(model.rows()[0].name(), L"Alpha");
    EXPECT_EQ(model.rows()[0].cells[ColumnBaseAddress], L"0x7ff612340000");
    EXPECT_EQ(model.rows()[1].cells[ColumnBaseAddress], L"0x6a400000");
    EXPECT_EQ(model.rows()[1].cells[ColumnVersion], L"1.2.3.4 (Release)");
    EXPECT_EQ(model.rows()[1].cells[ColumnStatus], L"not loaded");
    EXPECT_EQ(model.apply(stateEvent(PluginEvent::StateChanged, L"Nobody", 2)), nullptr);
    EXPECT_EQ(model.rows().size(), 2u);
}

TEST(PluginListModel, StartsShowLoadTimesOrderAndTotal)
{
    PluginListModel model;
    StartTiming timing;
    const struct {
        const wchar_t* name;
        std::uint64_t duration;
        const wchar_t* loadTime;
    } starts[] = {{L"A", 120, L"120 ms"}, {L"B", 40, L"40 ms"}, {L"C", 2000, L"2000 ms"}, {L"D", 70000, L"65535 ms"}};
    std::uint64_t now = 5000;
    int order = 0;
    for (const auto& start : starts) {
        model.apply(loaded(start.name));
        timing.starting(start.name, now);
        model.apply(stateEvent(PluginEvent::StateChanged, start.name, 1));
        now += start.duration;
        const StartTiming::Finished finished = timing.finished(start.name, now);
        PluginEvent event = stateEvent(PluginEvent::StartFinished, start.name, 2);
        event.milliseconds = finished.milliseconds;
        event.loadOrder = finished.loadOrder;
        const auto* row = model.apply(event);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->cells[ColumnLoadTime], start.loadTime);
        EXPECT_EQ(row->cells[ColumnLoadOrder], std::to_wstring(++order));
        EXPECT_EQ(row->cells[ColumnStatus], L"loaded");
        if (order == 3) {
            EXPECT_EQ(model.loadTimeHeader(), L"Load Time (2 s)");
        }
    }
    EXPECT_EQ(model.loadTimeHeader(), L"Load Time (67 s)");
}

TEST(PluginListModel, RefusedStartShowsNoLoadTime)
{
    StartTiming timing;
    timing.starting(L"A", 100);
    EXPECT_EQ(timing.finished(L"A", 150).milliseconds, 50);
    const StartTiming::Finished refused = timing.finished(L"Refused", 400);
    EXPECT_FALSE(refused.milliseconds.has_value());
    EXPECT_EQ(refused.loadOrder, 2);

    PluginListModel model;
    model.apply(loaded(L"Refused"));
    PluginEvent event = stateEvent(PluginEvent::StartFinished, L"Refused", 4);
    event.loadOrder = refused.loadOrder;
    const auto* row = model.apply(event);
    EXPECT_EQ(row->cells[ColumnLoadTime], L"");
    EXPECT_EQ(row->cells[ColumnStatus], L"missing dependencies");
    EXPECT_EQ(model.loadTimeHeader(), L"Load Time (0 s)");
}

TEST(PluginListModel, EachNotificationSizesOnlyItsColumns)
{
    using Fits = std::vector<ColumnFit>;
    const struct {
        PluginEvent::Kind kind;
        Fits fits;
    } cases[] = {
        {PluginEvent::ModuleLoaded, Fits{{ColumnName, false}, {ColumnVersion, false}}},
        {PluginEvent::Starting, Fits{{ColumnStatus, false}, {ColumnLoadTime, true}}},
        {PluginEvent::StateChanged, Fits{{ColumnStatus, false}, {ColumnLoadTime, true}}},
        {PluginEvent::Stopping, Fits{{ColumnStatus, false}}},
        {PluginEvent::StartFinished, Fits{{ColumnLoadTime, true}}},
        {PluginEvent::AllStarted, Fits{}},
    };
    for (const auto& c : cases) EXPECT_EQ(columnsToFit(c.kind), c.fits) << c.kind;
}

TEST(PluginListModel, CellComparisonUsesNumbersWhenBothHaveThem)
{
    const struct {
        const wchar_t* a;
        const wchar_t* b;
        int sign;
    } cases[] = {{L"120 ms", L"40 ms", 1},     {L"40 ms", L"2000 ms", -1}, {L"  7", L"7", 0},
                 {L"Alpha", L"Beta", -1},      {L"10", L"Beta", -1},       {L"beta", L"Beta", 1},
                 {L"0x6a40", L"0x1000", 0},    {L"", L"a", -1}};
    for (const auto& c : cases) {
        const int result = compareCellTexts(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << L" / " << c.b;
    }
}

TEST(ModuleSizes, SizeTexts)
{
    const struct {
        std::uint64_t bytes;
        const wchar_t* text;
    } cases[] = {{0, L"0 B"},           {9999, L"9999 B"},         {10000, L"10 kB"},
                 {500000, L"488 kB"},   {1024000, L"1000 kB"},     {2500000, L"2'441 kB"},
                 {1025024, L"1'001 kB"}, {104857600, L"102'400 kB"}};
    for (const auto& c : cases) EXPECT_EQ(moduleSizeText(c.bytes), c.text) << c.bytes;
}

TEST(ModuleSizes, RowsHaveTotalsAroundTheModulesInInsertionOrder)
{
    const std::vector<ModuleEntry> modules = {
        {L"StartQiro.exe", 500000}, {L"ntdll.dll", 2500000}, {L"QiroTables.dll", 9999}};
    const std::vector<ModuleRow> expected = {{L"** Total **", L"2'939 kB"},
                                             {L"QiroTables.dll", L"9999 B"},
                                             {L"ntdll.dll", L"2'441 kB"},
                                             {L"StartQiro.exe", L"488 kB"},
                                             {L"** Total (Qiro only) **", L"498 kB"}};
    EXPECT_EQ(moduleRows(modules), expected);
    EXPECT_EQ(moduleDetailsTitle(3), L"Module details (3 modules)");
}

TEST(DependencyRows, RowsForEveryRelation)
{
    std::map<std::wstring, int> states = {{L"Core", 2}, {L"Gui", 4}, {L"Ext", 2}, {L"Deep", 8}, {L"Odd", 6}};
    DependencyFacts facts;
    facts.state = [&](const std::wstring& name) {
        const auto found = states.find(name);
        return found == states.end() ? 0 : found->second;
    };
    qiro::PluginInfo info;
    info.dependencies.insert(qiro::DependencyEntry(L"Core", qiro::DependencyStrong));
    info.dependencies.insert(qiro::DependencyEntry(L"Unregistered", qiro::DependencyWeak));
    info.dependencies.insert(qiro::DependencyEntry(L"Odd", qiro::DependencyWeak));
    facts.info = info;
    qiro::PluginInfo extender;
    extender.extendedPlugins.insert(qiro::DependencyEntry(L"Mixer"));
    qiro::PluginInfo unrelated;
    unrelated.extendedPlugins.insert(qiro::DependencyEntry(L"Other"));
    facts.startedPlugins = {{L"Core", unrelated}, {L"Ext", extender}};
    facts.directDependants.insert(qiro::DependencyEntry(L"Gui"));
    facts.indirectDependants.insert(qiro::DependencyEntry(L"Deep"));

    const std::vector<DependencyRow> expected = {
        {L"Core", L"loaded", L"strong"},          {L"Odd", L"missing", L"weak"},
        {L"Unregistered", L"not loaded", L"weak"}, {L"Ext", L"loaded", L"extension"},
        {L"Gui", L"missing dependencies", L"direct dependant"}, {L"Deep", L"missing", L"indirect dependant"}};
    EXPECT_EQ(dependencyRows(L"Mixer", facts), expected);

    facts.info.reset(); // not started: no dependency rows, the rest stays
    const std::vector<DependencyRow> notStarted(expected.begin() + 3, expected.end());
    EXPECT_EQ(dependencyRows(L"Mixer", facts), notStarted);
}

TEST(InfoLayout, GeometryPositionAndTitleByKind)
{
    const struct {
        InfoKind kind;
        InfoGeometry geometry;
        Point position; // on a 1920 x 1080 screen
    } cases[] = {{InfoAbout, {220, 100, 400, 320}, {760, 380}},
                 {InfoSplash, {150, 100, 450, 250}, {735, 145}},
                 {InfoStartWindow, {150, 130, 450, 280}, {735, 400}}};
    for (const auto& c : cases) {
        const InfoGeometry g = infoGeometry(c.kind);
        EXPECT_EQ(g.topBand, c.geometry.topBand);
        EXPECT_EQ(g.lowerBand, c.geometry.lowerBand);
        EXPECT_EQ(g.width, c.geometry.width);
        EXPECT_EQ(g.height, c.geometry.height);
        EXPECT_EQ(infoPosition(c.kind, 1920, 1080), c.position) << c.kind;
    }
    EXPECT_EQ(infoTitle(L"Ky5k"), L"Calyra Ky5000");
    EXPECT_EQ(infoTitle(L"Ky4h"), L"Calyra Ky400");
    EXPECT_EQ(infoTitle(L"Ky9x"), L"Calyra Ky9x");
    EXPECT_EQ(logoFileName(L"Ky5k", L""), L"Logo Release Ky5k.bmp");
    EXPECT_EQ(logoFileName(L"Ky5k", L"Installing ..."), L"Logo Ky5k.bmp");
    const std::uint32_t version[4] = {5, 2, 1, 77};
    EXPECT_EQ(versionLine(version, L"Build 9"), L"Version 5.2.1 - Build 9");
}

TEST(InfoLayout, ProgressNeverDividesByZeroAndBarFollowsIt)
{
    EXPECT_EQ(progressPercent(3, 4), 75);
    EXPECT_EQ(progressPercent(4, 4), 100);
    EXPECT_EQ(progressPercent(5, 4), 100);
    EXPECT_EQ(progressPercent(0, 0), 100);
    EXPECT_EQ(progressPercent(1, 3), 33);

    const InfoGeometry splash = infoGeometry(InfoSplash);
    const struct {
        int percent;
        Box filled;
    } cases[] = {{0, {113, 211, 113, 219}}, {50, {113, 211, 225, 219}}, {100, {113, 211, 336, 219}}};
    for (const auto& c : cases) {
        const ProgressBar bar = progressBar(splash, c.percent);
        EXPECT_EQ(bar.frame, (Box{112, 210, 337, 220}));
        EXPECT_EQ(bar.filled, c.filled) << c.percent;
    }
}

} // namespace
} // namespace host

namespace host {
namespace {

TEST(InfoLayout, SplashHidesWhenTheLastModuleHasStartedOnly)
{
    SplashProgress progress;
    progress.setTotal(4);
    EXPECT_EQ(progress.percent(), -1);
    progress.starting(L"Tables");
    EXPECT_EQ(progress.text(), L"Loading Tables");
    const bool hides[] = {false, false, false, true, false};
    const int percents[] = {25, 50, 75, 100, 100};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(progress.finished(), hides[i]) << i;
        EXPECT_EQ(progress.percent(), percents[i]);
        EXPECT_EQ(progress.text(), L"");
    }
    progress.stopping(L"Tables");
    EXPECT_EQ(progress.text(), L"Stopping Tables");

    SplashProgress none; // no modules: no division by zero
    EXPECT_FALSE(none.finished());
    EXPECT_EQ(none.percent(), 100);
}

} // namespace
} // namespace host
