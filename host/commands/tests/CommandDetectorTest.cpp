/*
 * Tests the CommandDetector on its own; the helper type feeds a string as key codes and collects
 * the commands reported. The tests check the sixteen-letter cap and that no word ends with
 * another, which lets the row-order search report at most one match per key. They also check a
 * table of typed sequences, and that the buffer survives both a command and an ignored key.
 */
#include "CommandDetector.h"

#include <gtest/gtest.h>

namespace host::commands {
namespace {

// Feeds the keys; gives the commands run, in order.
std::vector<Command> type(CommandDetector& detector, const std::wstring& keys)
{
    std::vector<Command> run;
    for (const wchar_t key : keys) {
        const Command command = detector.keyReleased(static_cast<unsigned>(key));
        if (command != Command::None) run.push_back(command);
    }
    return run;
}

TEST(CommandDetector, LongestWordIsSixteen) { EXPECT_EQ(longestCommandWord(), 16u); }

TEST(CommandDetector, NoWordIsASuffixOfAnother)
{
    for (const wchar_t* a : commandWords)
        for (const wchar_t* b : commandWords) {
            const std::wstring shorter = a, longer = b;
            // Equal words are skipped, and so is any pair where a is longer than b. The length
            // streamed on failure identifies the pair.
            if (shorter == longer || shorter.size() > longer.size()) continue;
            EXPECT_NE(longer.compare(longer.size() - shorter.size(), shorter.size(), shorter), 0) << longer.size();
        }
}

// In SHUTDOWNDUMPLOG the buffer keeps growing after SHUTDOWN matches, and seven letters later it
// ends with DUMPLOG.
TEST(CommandDetector, Table)
{
    const struct {
        const wchar_t* keys;
        std::vector<Command> expected;
    } cases[] = {
        {L"EXITQIRO", {Command::ExitQiro}},
        {L"XEXITQIRO", {Command::ExitQiro}},                    // an extra leading letter changes nothing
        {L"EXIT1Q;IRO", {Command::ExitQiro}},                   // digits and punctuation are ignored
        {L"EXITqIRO", {}},                                      // only upper-case letter codes count
        {L"MACROSTOPP", {Command::MacroStop}},                  // one more P does not run it again
        {L"SHUTDOWNDUMPLOG", {Command::Shutdown, Command::DumpLog}},
        {L"PREPAREHIBERNATE", {Command::PrepareHibernate}},
        {L"LOADVIEWERLOADVIEWER", {Command::LoadViewer, Command::LoadViewer}},
        {L"", {}},
    };
    // Each case gets a fresh detector, so no case sees letters left over from the one before.
    for (const auto& c : cases) {
        CommandDetector detector;
        EXPECT_EQ(type(detector, c.keys), c.expected) << std::wstring(c.keys).size();
    }
}

TEST(CommandDetector, SeventeenLettersKeepTheLastSixteen)
{
    CommandDetector detector;
    type(detector, L"ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(detector.buffer(), L"BCDEFGHIJKLMNOPQ");
    // The digit is rejected before the buffer changes, so the last sixteen letters stay.
    type(detector, L"1");
    EXPECT_EQ(detector.buffer(), L"BCDEFGHIJKLMNOPQ");
}

TEST(CommandDetector, TheBufferIsNotClearedAfterACommand)
{
    CommandDetector detector;
    EXPECT_EQ(type(detector, L"DUMPLOG"), std::vector<Command>{Command::DumpLog});
    EXPECT_EQ(detector.buffer(), L"DUMPLOG");
}

} // namespace
} // namespace host::commands
