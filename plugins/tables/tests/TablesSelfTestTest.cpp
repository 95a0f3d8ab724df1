// The tables self test over the demo reference file and over broken copies of it.

#include "TablesSelfTest.h"
#include "TestPlugins.h"

#include "qiro_test/FakePlugins.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tables {
namespace {

using tables_test::RecordingSelfTest;

// The file is read in binary mode, so its bytes, line ends included, reach the edited copies
// unchanged.
std::string demoReferenceFile()
{
    std::ifstream in(std::filesystem::path(qiro_test::sourcePath(L"demo/installation/system/tables/tables.xml")),
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only the first occurrence is replaced; a missing pattern records a test failure and returns the
// text unchanged, so a stale pattern cannot go unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Each test writes its reference file into a fresh temporary folder, or points at the program
// folder for the untouched demo; only the Xml plug-in is registered.
class TablesSelfTestRun : public testing::Test {
protected:
    void SetUp() override { registry_.plugins[L"Xml"] = tables_test::xmlPlugin(); }

    // Runs the self test over a reference file with these contents.
    void runOver(const std::string& referenceFile)
    {
        // The file goes at system\tables\tables.xml below MainDirectory, the same place it has in
        // the demo installation.
        main_.write(L"system\\tables\\tables.xml", referenceFile);
        registry_.settings[L"MainDirectory"] = main_.path();
        runSelfTest(&output_, &registry_);
    }

    std::vector<std::wstring> caseNames() const
    {
        std::vector<std::wstring> names;
        for (const auto& c : output_.cases) names.push_back(c.name);
        return names;
    }

    qiro_test::TemporaryDirectory main_;
    qiro_test::FakePlugins registry_;
    RecordingSelfTest output_;
};

TEST_F(TablesSelfTestRun, AllCasesSucceedOnTheDemoInstallation)
{
    registry_.settings[L"MainDirectory"] = qiro_test::programDirectory();
    runSelfTest(&output_, &registry_);

    EXPECT_EQ(output_.getTotalSucceeded(), 27);
    EXPECT_EQ(output_.getTotalFailed(), 0);
    EXPECT_EQ(output_.misuses, 0);
    ASSERT_EQ(output_.cases.size(), 27u);
    EXPECT_EQ(output_.cases[0].name, L"Load Tables XML file");
    EXPECT_EQ(output_.cases[1].name, L"Load Tables");
    EXPECT_EQ(output_.cases[2].name, L"getName");
    EXPECT_EQ(output_.cases[14].name, L"getStringValue(double)");
    EXPECT_EQ(output_.cases[26].name, L"getUpperIndex(-67L)");
    // RecordingSelfTest counts only closed cases, so a case left unclosed would drop out of the
    // totals checked above.
    for (const auto& c : output_.cases) EXPECT_TRUE(c.closed) << c.name;
}

TEST_F(TablesSelfTestRun, AWrongGainRowFailsOnlyItsCases)
{
    // Quarter steps from -69.0: row 38 is -59.75 and -60.0 moves to row 37; the row count stays.
    std::string file = replaced(demoReferenceFile(), "<Value>-69.25</Value>", "<Value>-69.0</Value>");
    file = replaced(file, "<Value>60.25</Value>", "<Value>60.5</Value>");
    runOver(file);

    ASSERT_EQ(output_.cases.size(), 27u);
    const std::vector<std::wstring> failed = {L"getValueAsDouble", L"getIndex(double)"};
    EXPECT_EQ(output_.failedNames(), failed);
    // cases[3] is getValueAsDouble, and its single reason comes from the check that failed; 25 is
    // the 27 cases less the two failed ones.
    EXPECT_EQ(output_.cases[3].reasons, std::vector<std::wstring>{L"getValueAsDouble failed."});
    EXPECT_EQ(output_.getTotalSucceeded(), 25);
}

TEST_F(TablesSelfTestRun, AMissingReferenceFileFailsTheFirstCaseAndStops)
{
    // The temporary folder is still empty, so the reference file is missing; the run opens one
    // case, fails it and opens no other.
    registry_.settings[L"MainDirectory"] = main_.path();
    runSelfTest(&output_, &registry_);

    ASSERT_EQ(output_.cases.size(), 1u);
    EXPECT_EQ(output_.cases[0].name, L"Load Tables XML file");
    EXPECT_TRUE(output_.cases[0].failed);
    EXPECT_TRUE(output_.cases[0].closed);
    EXPECT_EQ(output_.cases[0].reasons, std::vector<std::wstring>{L"Tables test failed"});
}

TEST_F(TablesSelfTestRun, WithoutTheXmlPluginTheFirstCaseFails)
{
    // Without Xml the first case fails with the same generic reason as a missing file.
    registry_.plugins.erase(L"Xml");
    registry_.settings[L"MainDirectory"] = qiro_test::programDirectory();
    runSelfTest(&output_, &registry_);

    ASSERT_EQ(output_.cases.size(), 1u);
    EXPECT_EQ(output_.cases[0].reasons, std::vector<std::wstring>{L"Tables test failed"});
    EXPECT_EQ(output_.misuses, 0);
}

TEST_F(TablesSelfTestRun, AFileWithoutTheFourTablesReportsEachAndStopsAtTheFirstRow)
{
    // The file holds a Table and a StringTable under other names and an unknown element, but none
    // of the four tables the self test looks up.
    runOver(R"(<?xml version="1.0"?><Tables><Table Name="Other"/><StringTable Name="Strings"/><Note/></Tables>)");

    const std::vector<std::wstring> names = {L"Load Tables XML file", L"Load Tables", L"getName", L"getValueAsDouble"};
    EXPECT_EQ(caseNames(), names);
    ASSERT_EQ(output_.cases.size(), 4u);
    const std::vector<std::wstring> missing = {
        L"Gain Table missing from Tables.xml.", L"Pan Table missing from Tables.xml.",
        L"Unit Tests Double Table missing from Tables.xml.", L"Unit Tests Long Table missing from Tables.xml."};
    // Load Tables gives one reason for each missing table, in this order, instead of stopping at
    // the first.
    EXPECT_EQ(output_.cases[1].reasons, missing);
    // The tables built from nothing still bear their names; their first row access ends the run.
    EXPECT_FALSE(output_.cases[2].failed);
    EXPECT_EQ(output_.cases[3].reasons, std::vector<std::wstring>{L"Tables test failed"});
    EXPECT_EQ(output_.misuses, 0);
}

TEST_F(TablesSelfTestRun, ALaterTableOfATestNameReplacesTheEarlier)
{
    // A second UnitTestsLong, rising 0..5: the -80/-68/-67 cases no longer hold.
    const std::string later = R"(<Table Name="UnitTestsLong"><From><Value>0</Value><ImageIndex>0</ImageIndex></From>
        <To><Value>5</Value><ImageIndex>5</ImageIndex></To><Step>1</Step><ValueType>Long</ValueType></Table></Tables>)";
    // The added table goes after the demo's own UnitTestsLong and the later one is used, so only
    // the five index cases fail while all 27 still run.
    runOver(replaced(demoReferenceFile(), "</Tables>", later));

    const std::vector<std::wstring> failed = {L"getUpperIndex(-80L)", L"getLowerIndex(-68L)", L"getUpperIndex(-68L)",
                                              L"getLowerIndex(-67L)", L"getUpperIndex(-67L)"};
    EXPECT_EQ(output_.failedNames(), failed);
    EXPECT_EQ(output_.cases.size(), 27u);
}

} // namespace
} // namespace tables
