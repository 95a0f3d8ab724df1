/*
 * Tests the sampler's text formatting and its sampling schedule using injected clocks and sample
 * sources, then reads the facts of the running machine. The Recorder fixture numbers each sample
 * through handleCount, so the tests can see which samples the thinning kept. The timer test drives
 * the sampler's own thread and stops it with a wait before reading the samples, so the count it
 * compares cannot change afterwards.
 */
#include "SystemInfo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace host::log {
namespace {

// Titles are centred in a 38-wide run with two blanks on each side, and an odd remainder goes to
// the right. For example, "Handles" has 7 characters, 38 - 4 - 7 = 27 splits into 13 and 14, and
// an empty title gives 17 and 17. A title too long for the run gets only the blanks.
TEST(SystemInfoText, GroupTitles)
{
    const struct {
        const wchar_t* title;
        std::size_t left, right;
    } cases[] = {{L"Handles", 13, 14}, {L"Physical Memory", 9, 10}, {L"Totals", 14, 14}, {L"", 17, 17}};
    for (const auto& c : cases)
        EXPECT_EQ(groupTitle(c.title), std::wstring(c.left, L'=') + L"  " + c.title + L"  " + std::wstring(c.right, L'='));
    const std::wstring longTitle(40, L'x');
    EXPECT_EQ(groupTitle(longTitle), L"  " + longTitle + L"  ");
}

// Adding 9999999 hundred-nanosecond units shows that fractions of a second are cut, not rounded.
// Hours are not capped, so 360000 s reads 100:00:00.
TEST(SystemInfoText, CpuTimes)
{
    const struct {
        std::uint64_t seconds;
        const wchar_t* expected;
    } cases[] = {{0, L"0:00:00"}, {3725, L"1:02:05"}, {59, L"0:00:59"}, {360000, L"100:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(cpuTimeText(c.seconds * 10000000 + 9999999), c.expected);
}

// Versions 5.0 to 6.0 have names, and other versions show as "Windows major.minor". A service pack
// minor of 0 is left out, and empty processor, memory and disk texts leave out their lines
// entirely.
TEST(SystemInfoText, SystemNamesAndServicePacks)
{
    const struct {
        unsigned long major, minor;
        const wchar_t* name;
    } names[] = {{5, 0, L"Windows 2000"}, {5, 1, L"Windows XP"}, {5, 2, L"Windows Server 2003"},
                 {6, 0, L"Windows Vista"}, {6, 1, L"Windows 6.1"}, {10, 0, L"Windows 10.0"}};
    for (const auto& c : names) EXPECT_EQ(systemName(c.major, c.minor), c.name);

    StartupFacts facts;
    facts.majorVersion = 5;
    facts.minorVersion = 1;
    facts.servicePackMajor = 3;
    EXPECT_EQ(systemInformationSection(facts), L"\n[System Information]\nWindows XP\nService Pack 3\n");
    facts.servicePackMinor = 1;
    facts.processorName = L"Test CPU";
    facts.processorSpeed = quantityText(2.4, L"GHz");
    facts.memorySize = quantityText(4.0, L"GB");
    facts.systemDiskCheck = diskCheckText({DiskState::Clean, 0});
    facts.dataDiskCheck = diskCheckText({DiskState::Dirty, 0});
    EXPECT_EQ(systemInformationSection(facts),
              L"\n[System Information]\nWindows XP\nService Pack 3.1\n\nTest CPU\n2.4 GHz, 4 GB RAM\n"
              L"\nDisk Check of System Partition : OK ('dirty' flag is not set)\n"
              L"Disk Check of Data Partition : Not OK ! ('dirty' flag is set)\n");
}

// A failed check shows its error code in lower-case hex and must not contain the "OK (" text of
// the clean outcome.
TEST(SystemInfoText, DiskTextsNeverCallAFailureOk)
{
    EXPECT_EQ(diskCheckText({DiskState::Clean, 0}), L"OK ('dirty' flag is not set)");
    EXPECT_EQ(diskCheckText({DiskState::Dirty, 0}), L"Not OK ! ('dirty' flag is set)");
    const std::wstring failed = diskCheckText({DiskState::Failed, static_cast<long>(0x8004100Cu)});
    EXPECT_EQ(failed.find(L"OK ("), std::wstring::npos);
    EXPECT_NE(failed.find(L"0x8004100c"), std::wstring::npos) << failed;
}

// quantityText keeps six significant digits, so 1.23456789 becomes 1.23457. A string of blanks
// only trims to empty.
TEST(SystemInfoText, QuantitiesAndBlanks)
{
    EXPECT_EQ(quantityText(2.4, L"GHz"), L"2.4 GHz");
    EXPECT_EQ(quantityText(1.23456789, L"GB"), L"1.23457 GB");
    EXPECT_EQ(withoutLeadingBlanks(L"   Intel"), L"Intel");
    EXPECT_EQ(withoutLeadingBlanks(L" "), L"");
}

// 2*1024*1024 pages of 4096 bytes are shown in bytes as 8589934592. The five lines are the leading
// empty line, the title, the group titles, the column names and the single sample.
TEST(SystemInfoText, MemoryStatusColumnsLineUp)
{
    Sample sample;
    sample.time = {2026, 12, 14, 8, 30, 5};
    sample.pageSize = 4096;
    sample.physicalTotal = 2 * 1024 * 1024; // 8 GiB: more than 32 bits
    sample.handleCount = 321;
    sample.cpuTime100ns = 3725ull * 10000000;
    sample.threadCount = 12;
    sample.processCount = 40;
    const std::wstring text = memoryStatusSection({sample});
    std::vector<std::wstring> lines;
    for (std::size_t start = 0, end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], L"[Memory Status]");
    // The group row starts after the 23-wide time column, which is the 19-character date and time
    // plus four blanks. The first group title is 38 wide and is followed by four blanks.
    EXPECT_EQ(lines[2].substr(0, 23 + 38 + 4), std::wstring(23, L' ') + groupTitle(L"Physical Memory") + L"    ");
    // Every column ends at the same place in the names line and the sample line.
    EXPECT_EQ(lines[3].size(), lines[4].size());
    EXPECT_EQ(lines[3].substr(0, 33), std::wstring(28, L' ') + L"Total");
    EXPECT_EQ(lines[4].substr(0, 33), L"14.12.2026 08:30:05    8589934592");
    EXPECT_NE(lines[4].find(L"       321"), std::wstring::npos);
    // The last three columns are CPU time, threads and processes, each right-aligned. 3725 s shows
    // as 1:02:05.
    EXPECT_EQ(lines[4].substr(lines[4].size() - 38), L"   1:02:05            12            40");
}

// Every taken sample carries its 1-based sequence number in handleCount, and the clock returns
// whatever now holds, so tests steer time by assignment.
struct Recorder {
    std::uint64_t now = 0;
    int taken = 0;
    SystemInfo info{StartupFacts{}, [this] { return now; }, [this] {
                        Sample sample;
                        sample.handleCount = static_cast<unsigned long>(++taken);
                        return sample;
                    }};
};

// The interval is 60000 ms and must be exceeded, not just reached, before the next sample is
// taken.
TEST(SystemInfoSampling, SamplesOnlyAfterTheIntervalHasPassed)
{
    Recorder r;
    r.now = 1000;
    r.info.tick(); // the first sample is due at once
    EXPECT_EQ(r.info.samples().size(), 1u);
    r.now = 61000; // exactly the interval: not yet
    r.info.tick();
    EXPECT_EQ(r.info.samples().size(), 1u);
    r.now = 61001;
    r.info.tick();
    EXPECT_EQ(r.info.samples().size(), 2u);
}

// At the 51st due sample, the 50 kept samples are halved to every other one (1, 3, ..., 49, which
// is 25 samples) and the new sample 51 is appended, giving 26. The interval then doubles to
// 120000, so a tick 60001 ms later takes nothing, while one a further 60000 ms on (120001 in all)
// takes the 27th.
TEST(SystemInfoSampling, FiftySamplesThinToTwentyFiveBeforeTheNewOneAndTheIntervalDoubles)
{
    Recorder r;
    for (int i = 0; i < 50; ++i) {
        r.now = 1 + static_cast<std::uint64_t>(i) * 60001;
        r.info.tick();
    }
    ASSERT_EQ(r.info.samples().size(), 50u);
    EXPECT_EQ(r.info.sampleInterval(), 60000u);
    r.now += 60001;
    r.info.tick();
    const std::vector<Sample> kept = r.info.samples();
    ASSERT_EQ(kept.size(), 26u);
    EXPECT_EQ(kept[0].handleCount, 1u);
    EXPECT_EQ(kept[1].handleCount, 3u);
    EXPECT_EQ(kept[24].handleCount, 49u);
    EXPECT_EQ(kept[25].handleCount, 51u);
    EXPECT_EQ(r.info.sampleInterval(), 120000u);
    r.now += 60001;
    r.info.tick();
    EXPECT_EQ(r.info.samples().size(), 26u);
    r.now += 60000;
    r.info.tick();
    EXPECT_EQ(r.info.samples().size(), 27u);
}

// A clock earlier than the last sample counts as due rather than waiting for time to catch up.
// dropSamples then empties the list.
TEST(SystemInfoSampling, AClockGoingBackwardsStillSamples)
{
    Recorder r;
    r.now = 500000;
    r.info.tick();
    r.now = 1000;
    r.info.tick();
    EXPECT_EQ(r.info.samples().size(), 2u);
    r.info.dropSamples();
    EXPECT_TRUE(r.info.samples().empty());
}

// Each clock read advances by 100000 ms, more than the interval, so every timer tick samples.
// stopTimer(true) waits for the timer, so no sample lands after the count is read.
TEST(SystemInfoSampling, TheTimerSamplesUntilStoppedWithWait)
{
    std::atomic<std::uint64_t> now{0};
    std::atomic<int> taken{0};
    SystemInfo info(StartupFacts{}, [&] { return now += 100000; }, [&] {
        ++taken;
        return Sample{};
    });
    info.start(1);
    while (taken < 5) std::this_thread::yield();
    info.stopTimer(true);
    EXPECT_EQ(info.samples().size(), static_cast<std::size_t>(taken.load()));
}

} // namespace
} // namespace host::log

namespace host::log {
namespace {

// This machine's facts: under Wine WMI has no dirty flag, so the disk checks must read as failed.
TEST(SystemInfoFacts, ReadFromThisMachine)
{
    // Checks only what any Windows host fills: a nonzero major version, a memory text in GB and
    // non-empty disk-check texts.
    const StartupFacts facts = readStartupFacts();
    EXPECT_NE(facts.majorVersion, 0u);
    EXPECT_NE(facts.memorySize.find(L" GB"), std::wstring::npos);
    for (const std::wstring& check : {facts.systemDiskCheck, facts.dataDiskCheck}) EXPECT_FALSE(check.empty());
    // A live process has at least one thread, and the page size comes from GetPerformanceInfo.
    const Sample sample = takeProcessSample();
    EXPECT_GT(sample.threadCount, 0u);
    EXPECT_GT(sample.pageSize, 0u);
}

} // namespace
} // namespace host::log
