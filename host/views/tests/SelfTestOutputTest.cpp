#include "SelfTestLogfileOutput.h"

#include <gtest/gtest.h>

#include <sstream>

namespace host {
namespace {

struct Report {
    std::wostringstream stream;
    SelfTestLogfileOutput output{stream};
    std::wstring summary()
    {
        output.writeSummary();
        return stream.str();
    }
};

TEST(SelfTestOutput, PluginWithoutTestsSaysSoAndCountsNothing)
{
    Report report;
    report.output.beginPlugin(L"Empty");
    report.output.endPlugin();
    EXPECT_EQ(report.summary(), L"Testing Empty\n no tests defined!\n\nTotal: 0  failed: 0  succeeded: 0");
}

TEST(SelfTestOutput, FailedChecksGiveOneFailedTestWithEveryReason)
{
    Report report;
    report.output.beginPlugin(L"P");
    report.output.startTest(L"A");
    report.output.check(false, L"x");
    report.output.check(true, L"not shown");
    report.output.check(false, L"y");
    report.output.stopTest();
    report.output.endPlugin();
    EXPECT_EQ(report.output.getFailedCount(L"P"), 1);
    EXPECT_EQ(report.output.getSucceededCount(L"P"), 0);
    EXPECT_EQ(report.summary(), L"Testing P\n  Test case 'A' failed.\n    Reason: x\ny\n"
                                L"  Total: 1  failed: 1  succeeded: 0\n\nTotal: 1  failed: 1  succeeded: 0");
}

TEST(SelfTestOutput, ReasonsBelongToTheirOwnTestOnly)
{
    Report report;
    report.output.beginPlugin(L"P");
    report.output.check(false, L"outside");
    report.output.startTest(L"A");
    report.output.fail(L"first");
    report.output.startTest(L"B");
    report.output.check(false, L"second");
    report.output.stopTest();
    report.output.startTest(L"C");
    report.output.stopTest();
    report.output.endPlugin();
    const std::wstring summary = report.summary();
    EXPECT_NE(summary.find(L"  Test case 'A' failed.\n    Reason: first\n  Test case 'B' failed.\n    Reason: second\n"
                           L"  Test case 'C' succeeded.\n"),
              std::wstring::npos)
        << summary;
    EXPECT_EQ(summary.find(L"outside"), std::wstring::npos);
    EXPECT_EQ(report.output.getFailedCount(L"P"), 2);
    EXPECT_EQ(report.output.getSucceededCount(L"P"), 1);
}

TEST(SelfTestOutput, UnmatchedCallsAreReportedUnderThePluginAndNotCounted)
{
    struct Case {
        const char* label;
        void (*calls)(SelfTestLogfileOutput&);
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"stopTest without startTest", [](SelfTestLogfileOutput& o) { o.stopTest(); },
         L"  Test case 'P' failed.\n    Reason: stopTest() without matching startTest()\n"},
        {"succeed without startTest", [](SelfTestLogfileOutput& o) { o.succeed(); },
         L"  Test case 'P' failed.\n    Reason: stopTest() without matching startTest()\n"},
        {"fail without startTest", [](SelfTestLogfileOutput& o) { o.fail(L"r"); },
         L"  Test case 'P' failed.\n    Reason: stopTest() without matching startTest()\n"},
        {"startTest twice", [](SelfTestLogfileOutput& o) { o.startTest(L"A"); o.startTest(L"B"); o.succeed(); },
         L"  Test case 'P' failed.\n    Reason: startTest() without matching stopTest()\n  Test case 'B' succeeded.\n"},
        {"test open at endPlugin", [](SelfTestLogfileOutput& o) { o.startTest(L"A"); o.check(false, L"x"); },
         L"  Test case 'P' failed.\n    Reason: startTest() without matching stopTest()\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Report report;
        report.output.beginPlugin(L"P");
        c.calls(report.output);
        report.output.endPlugin();
        const int counted = report.output.getSucceededCount(L"P") + report.output.getFailedCount(L"P");
        const std::wstring summary = report.summary();
        EXPECT_NE(summary.find(c.expected), std::wstring::npos) << summary;
        EXPECT_EQ(summary.find(L"Reason: x"), std::wstring::npos) << summary;
        EXPECT_EQ(counted, std::wstring(c.expected).find(L"succeeded") != std::wstring::npos ? 1 : 0);
    }
}

TEST(SelfTestOutput, SummaryAddsUpEveryPluginInNameOrder)
{
    Report report;
    report.output.beginPlugin(L"Second");
    report.output.startTest(L"s1");
    report.output.succeed();
    report.output.startTest(L"s2");
    report.output.fail(L"broken");
    report.output.endPlugin();
    report.output.beginPlugin(L"First");
    report.output.startTest(L"f1");
    report.output.stopTest();
    report.output.startTest(L"f2");
    report.output.succeed();
    report.output.endPlugin();

    EXPECT_EQ(report.output.getTotalSucceeded(), 3);
    EXPECT_EQ(report.output.getTotalFailed(), 1);
    EXPECT_EQ(report.output.getSucceededCount(L"Unknown"), 0);
    const std::wstring summary = report.summary();
    EXPECT_LT(summary.find(L"Testing First"), summary.find(L"Testing Second"));
    EXPECT_NE(summary.find(L"  Total: 2  failed: 0  succeeded: 2\n"), std::wstring::npos);
    EXPECT_NE(summary.find(L"  Total: 2  failed: 1  succeeded: 1\n"), std::wstring::npos);
    EXPECT_EQ(summary.substr(summary.rfind(L'\n') + 1), L"Total: 4  failed: 1  succeeded: 3");
    EXPECT_EQ(summary.find(L"Testing Unknown"), std::wstring::npos);
}

TEST(SelfTestOutput, RunningAPluginAgainReplacesItsBlockButKeepsCounting)
{
    Report report;
    report.output.beginPlugin(L"P");
    report.output.startTest(L"first run");
    report.output.succeed();
    report.output.endPlugin();
    report.output.beginPlugin(L"P");
    report.output.startTest(L"second run");
    report.output.succeed();
    report.output.endPlugin();
    EXPECT_EQ(report.output.getSucceededCount(L"P"), 2);
    const std::wstring summary = report.summary();
    EXPECT_EQ(summary.find(L"first run"), std::wstring::npos);
    EXPECT_NE(summary.find(L"second run"), std::wstring::npos);
}

} // namespace
} // namespace host
