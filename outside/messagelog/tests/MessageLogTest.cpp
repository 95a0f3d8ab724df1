// The message log keeps every entry and appends it to Logfiles\Qiro.log in the data directory,
// in-process and loaded as the host loads it.

#include "messagelogservice/MessageLogPlugin.h"
#include "model_test/LoadedPlugin.h"
#include "qiro_test/FakePlugins.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Binary mode keeps the "\r" of every "\r\n" line end, and getline splits only on "\n", so each
// expected line below ends in "\r".
std::string fileText(const std::wstring& path)
{
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lines of at most 24 characters stay whole: "earlier line\r" has 13, so the line already in the
// file survives unchanged while each written entry loses its first 24 characters.
std::vector<std::string> lineEnds(const std::string& text)
{
    // Each line without its time stamp (the first 24 characters).
    std::vector<std::string> result;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) result.push_back(line.size() > 24 ? line.substr(24) : line);
    return result;
}

// The log file already holds a line before start, and it must still come first afterwards, so the
// plugin appends to the file rather than truncating it.
TEST(MessageLog, AppendsToTheLogFileOfTheDataDirectoryAndKeepsEntries)
{
    qiro_test::TemporaryDirectory folder;
    folder.write(L"Logfiles\\Qiro.log", "earlier line\r\n");
    qiro_test::FakePlugins registry;
    registry.settings[L"DataDirectory"] = folder.path();
    messagelogservice::MessageLogPlugin plugin;
    ASSERT_TRUE(plugin.start(&registry));
    // The file path is the DataDirectory setting followed by Logfiles\Qiro.log.
    EXPECT_EQ(plugin.service().file(), folder.file(L"Logfiles\\Qiro.log"));

    // Each entry is written as "[level] source: text" after the stamp, in the order of the log
    // calls.
    plugin.getService()->log(16, L"Tables", L"Cannot read the XML file");
    plugin.getService()->log(2, L"Horm", L"Start to hibernate failed, access denied !");

    const auto entries = plugin.service().entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, 16);
    EXPECT_EQ(entries[0].source, L"Tables");
    EXPECT_EQ(entries[1].text, L"Start to hibernate failed, access denied !");
    EXPECT_EQ(lineEnds(fileText(folder.file(L"Logfiles\\Qiro.log"))),
              (std::vector<std::string>{"earlier line\r", "[16] Tables: Cannot read the XML file\r",
                                        "[2] Horm: Start to hibernate failed, access denied !\r"}));
}

TEST(MessageLog, CreatesTheLogfilesFolder)
{
    qiro_test::TemporaryDirectory folder;
    qiro_test::FakePlugins registry;
    // The trailing backslash on the data directory still gives the same file, and no Logfiles
    // folder exists beforehand, so the plugin creates it.
    registry.settings[L"DataDirectory"] = folder.path() + L"\\";
    messagelogservice::MessageLogPlugin plugin;
    ASSERT_TRUE(plugin.start(&registry));
    plugin.getService()->log(1, L"S", L"T");
    EXPECT_EQ(lineEnds(fileText(folder.file(L"Logfiles\\Qiro.log"))), (std::vector<std::string>{"[1] S: T\r"}));
}

TEST(MessageLog, CreatesTheWholeFolderChainOfADataDirectoryWhoseParentsDoNotExist)
{
    qiro_test::TemporaryDirectory folder;
    qiro_test::FakePlugins registry;
    // None of the folders from Users down exist; only the temporary folder itself does.
    registry.settings[L"DataDirectory"] = folder.file(L"Users\\Console\\Application Data\\Qiro");
    std::vector<std::wstring> reports;
    // This constructor takes a callback that receives each problem the plugin reports; the test
    // collects them.
    messagelogservice::MessageLogPlugin plugin([&reports](const std::wstring& line) { reports.push_back(line); });
    ASSERT_TRUE(plugin.start(&registry));
    plugin.getService()->log(16, L"Tables", L"first");
    plugin.getService()->log(16, L"Tables", L"second");
    EXPECT_EQ(lineEnds(fileText(folder.file(L"Users\\Console\\Application Data\\Qiro\\Logfiles\\Qiro.log"))),
              (std::vector<std::string>{"[16] Tables: first\r", "[16] Tables: second\r"}));
    // No report at all shows that creating the whole folder chain raised no problem.
    EXPECT_EQ(reports, std::vector<std::wstring>{});
}

TEST(MessageLog, AFolderThatCannotBeMadeIsReportedOnceNotPerEntry)
{
    qiro_test::TemporaryDirectory folder;
    // A plain file named data occupies the data directory's path, so data\Logfiles cannot be
    // created.
    folder.write(L"data", "a file where the data directory should be");
    qiro_test::FakePlugins registry;
    registry.settings[L"DataDirectory"] = folder.file(L"data");
    std::vector<std::wstring> reports;
    messagelogservice::MessageLogPlugin plugin([&reports](const std::wstring& line) { reports.push_back(line); });
    ASSERT_TRUE(plugin.start(&registry));
    for (int i = 0; i < 3; ++i) plugin.getService()->log(16, L"Tables", L"kept in memory");
    EXPECT_EQ(plugin.service().entries().size(), 3u);
    // Three entries but a single report: the failure to create the folder is reported once, not
    // again for each entry.
    ASSERT_EQ(reports.size(), 1u);
    // rfind with position 0 is a prefix test; what follows "error " is not fixed by the test, and
    // PrintToString shows the whole report if it fails.
    EXPECT_EQ(reports[0].rfind(L"MessageLog: cannot create " + folder.file(L"data\\Logfiles") + L", error ", 0), 0u)
        << testing::PrintToString(reports[0]);
}

TEST(MessageLog, TextOutsideLatin1ReachesTheFileAsUtf8)
{
    qiro_test::TemporaryDirectory folder;
    qiro_test::FakePlugins registry;
    registry.settings[L"DataDirectory"] = folder.path();
    messagelogservice::MessageLogPlugin plugin;
    ASSERT_TRUE(plugin.start(&registry));
    // The euro sign U+20AC must reach the file as its three UTF-8 bytes, while the ASCII rest
    // stays byte for byte.
    plugin.getService()->log(2, L"Horm", L"\u20AC 5, ASCII as it is");
    EXPECT_EQ(lineEnds(fileText(folder.file(L"Logfiles\\Qiro.log"))),
              (std::vector<std::string>{"[2] Horm: \xE2\x82\xAC 5, ASCII as it is\r"}));
}

TEST(MessageLog, KeepsEntriesWhenNoFileCanBeWritten)
{
    qiro_test::TemporaryDirectory folder;
    folder.write(L"data", "a file where the data directory should be");
    // One case has an empty data directory and one has a path blocked by a file; start must still
    // succeed and entries must still be kept in both.
    for (const std::wstring& dataDirectory : {std::wstring(), folder.file(L"data")}) {
        qiro_test::FakePlugins registry;
        registry.settings[L"DataDirectory"] = dataDirectory;
        messagelogservice::MessageLogPlugin plugin;
        // EXPECT rather than ASSERT, so a failed start in the first case still lets the second
        // case run.
        EXPECT_TRUE(plugin.start(&registry));
        plugin.getService()->log(16, L"Tables", L"kept");
        ASSERT_EQ(plugin.service().entries().size(), 1u);
        EXPECT_EQ(plugin.service().entries()[0].text, L"kept");
    }
}

TEST(MessageLog, PluginLibraryWritesAcrossTheBoundary)
{
    // Loads the plugin library as the host does; a null get() means no plugin was obtained from
    // it.
    model_test::LoadedPlugin library(L"QiroMessageLog.dll");
    ASSERT_NE(library.get(), nullptr);
    EXPECT_EQ(library.get()->getName(), L"MessageLog");

    qiro_test::TemporaryDirectory folder;
    qiro_test::FakePlugins registry;
    registry.settings[L"DataDirectory"] = folder.path();
    ASSERT_TRUE(library.get()->start(&registry));
    // The entry is logged through the MessageLog service the library hands out, not through the
    // in-process plugin class.
    library.service<messagelog::MessageLog>()->log(16, L"Tables", L"from the test");
    // The file is read only after stop, so the check covers what the file holds once the plugin
    // has stopped.
    library.get()->stop();
    EXPECT_EQ(lineEnds(fileText(folder.file(L"Logfiles\\Qiro.log"))),
              (std::vector<std::string>{"[16] Tables: from the test\r"}));
}

} // namespace
