/*
 * Checks host::parseCommandLine against a table of command lines, and host::startModeFor against
 * pairs of modes. Each row gives the expected host mode, model word, level and hibernate flag, so
 * a new parsing rule needs only a new row.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct CommandLineCase {
    const wchar_t* commandLine;
    int mode;
    const wchar_t* model;
    const wchar_t* level;
    bool hibernateSwitch;
};

class CommandLineTable : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTable, ReadsModeModelAndLevel)
{
    const CommandLineCase& c = GetParam();
    const host::CommandLine parsed = host::parseCommandLine(c.commandLine);
    EXPECT_EQ(parsed.hostMode, c.mode) << c.commandLine;
    EXPECT_EQ(parsed.modelWord, c.model) << c.commandLine;
    EXPECT_EQ(parsed.dspCapacityLevel, c.level) << c.commandLine;
    EXPECT_EQ(parsed.hibernateSwitch, c.hibernateSwitch) << c.commandLine;
}

// The rows fix these results: no switch gives mode 2; model words come back capitalised, as ky5k
// becomes Ky5k; l1 then l3 leaves level 3; ky8 and l4 are not taken; words without a slash or dash
// do nothing; /selftest gives 5 even after /hibernate, which still sets the flag; -splash before
// /pluginswindow gives 0, and the reverse order gives 1.
INSTANTIATE_TEST_SUITE_P(
    Words, CommandLineTable,
    testing::Values(
        CommandLineCase{L"StartQiro.exe", 2, L"", L"0", false},
        CommandLineCase{L"StartQiro.exe /HIBERNATE ky5k L2", 3, L"Ky5k", L"2", true},
        CommandLineCase{L"StartQiro.exe -splash /pluginswindow", 0, L"", L"0", false},
        CommandLineCase{L"StartQiro.exe /pluginswindow -splash", 1, L"", L"0", false},
        CommandLineCase{L"StartQiro.exe l4 ky8 /unknown", 2, L"", L"0", false},
        CommandLineCase{L"StartQiro.exe /selftest", 5, L"", L"0", false},
        CommandLineCase{L"StartQiro.exe   KY7K    ky2h  l1  l3", 2, L"Ky2h", L"3", false},
        CommandLineCase{L"StartQiro.exe pluginswindow selftest", 2, L"", L"0", false},
        CommandLineCase{L"StartQiro.exe /hibernate /selftest", 5, L"", L"0", true},
        // The program path is skipped by the quoting rule: a folder named like a switch or a
        // model does not count, and an argument may follow the closing quote directly.
        CommandLineCase{L"\"C:\\Program Files\\-splash ky5k\\StartQiro.exe\" ky1", 2, L"Ky1", L"0", false},
        CommandLineCase{L"\"C:\\qiro\\StartQiro.exe\"/selftest ky4h", 5, L"Ky4h", L"0", false},
        CommandLineCase{L"C:\\qiro\\-splash\\StartQiro.exe /hibernate", 3, L"", L"0", true}));

// Each pair is a host mode, then its expected start mode: mode 3 maps to 1, mode 1 maps to 0, and
// the others map to 2.
TEST(StartMode, FollowsTheHostMode)
{
    const std::pair<int, int> cases[] = {{0, 2}, {1, 0}, {2, 2}, {3, 1}, {5, 2}};
    for (const auto& [mode, startMode] : cases) EXPECT_EQ(host::startModeFor(mode), startMode) << mode;
}

} // namespace
