/*
 * Tests SearchImpl: how a string splits into components and a trailing comparison, the circular
 * cursor and its stack of saved positions, how matches compares longs, doubles and strings with
 * the comparison value, the order in which the hooks fire, and how comparisonFor handles
 * operators. Most tests run through tables of cases, each labelled with SCOPED_TRACE.
 */
#include "qiro/SearchImpl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Every component from the first through the end position, read by walking the cursor.
std::vector<std::string> walk(qiro::SearchImpl& search)
{
    std::vector<std::string> seen;
    for (;;) {
        seen.push_back(search.getComponent());
        // isLastComponent is already true on the last component, so the walk stops there without
        // reaching the end position.
        if (search.isLastComponent()) break;
        search.advance();
    }
    return seen;
}

TEST(SearchPath, SplitsAtBackslashesAndTakesTheComparisonFromTheLastComponent)
{
    struct Case {
        const char* text;
        std::vector<std::string> components;
        std::string op; // "\0" for none
        std::wstring value;
    };
    // With no operator, getComparisonOperator gives a one-character string holding '\0', not an
    // empty string.
    const std::string none(1, '\0');
    const Case cases[] = {
        {"a\\b", {"a", "b"}, none, L""},
        {"\\a", {"", "a"}, none, L""},
        {"a\\\\b", {"a", "", "b"}, none, L""},
        {"a\\b\\", {"a", "b"}, none, L""},
        {"Status\\GPIO\\Value=1", {"Status", "GPIO", "Value"}, "=", L"1"},
        {"A\\B<", {"A", "B"}, "<", L""},
        {"A=1\\B", {"A=1", "B"}, none, L""},
        {"x>M", {"x"}, ">", L"M"},
        {"Value=<5", {"Value"}, "=", L"<5"},
        {"Level<-10", {"Level"}, "<", L"-10"},
        {"Name>M=N", {"Name"}, ">", L"M=N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        qiro::SearchImpl search(c.text);
        EXPECT_EQ(walk(search), c.components);
        EXPECT_EQ(search.getComparisonOperator(), c.op);
        EXPECT_EQ(search.hasComparison(), c.op != none);
        EXPECT_EQ(search.getComparisonValue(), c.value);
        // getComponents stays empty for every string.
        EXPECT_TRUE(search.getComponents().empty());
    }
}

TEST(SearchPath, EmptyStringHasNoComponentAndMatchesEverything)
{
    qiro::SearchImpl search("");
    EXPECT_EQ(search.getComponent(), "");
    EXPECT_EQ(search.peekNextComponent(), "");
    EXPECT_TRUE(search.isLastComponent());
    EXPECT_FALSE(search.hasComparison());
    // With no components, advancing from position 0 wraps back to 0 and still reads empty.
    EXPECT_EQ(search.nextComponent(), "");
    // There is no comparison value, so every candidate matches.
    EXPECT_TRUE(search.matches(7L));
    EXPECT_TRUE(search.matches(-1.5));
    EXPECT_TRUE(search.matches(std::wstring(L"x")));
    EXPECT_TRUE(search.getComponents().empty());
}

TEST(SearchPath, CursorIsCircularThroughTheEndPosition)
{
    qiro::SearchImpl search("A\\B");
    EXPECT_EQ(search.getComponent(), "A");
    EXPECT_EQ(search.peekNextComponent(), "B");
    EXPECT_FALSE(search.isLastComponent());
    // The cursor is now on "B", the last component.
    search.advance();
    EXPECT_TRUE(search.isLastComponent());
    EXPECT_EQ(search.peekNextComponent(), "");
    EXPECT_EQ(search.nextComponent(), ""); // end position
    // isLastComponent stays true at the end position as well.
    EXPECT_TRUE(search.isLastComponent());
    // Advancing from the end position wraps to the first component.
    search.advance();
    EXPECT_EQ(search.getComponent(), "A");
}

TEST(SearchPath, SavedPositionsRestoreLastInFirstOut)
{
    qiro::SearchImpl search("A\\B\\C");
    EXPECT_EQ(search.popPosition(), 0); // nothing saved: the position stays
    EXPECT_EQ(search.getComponent(), "A");

    search.enterItem(nullptr); // saves "A"
    search.advance();
    search.pushPosition(); // saves "B"
    search.advance();
    EXPECT_EQ(search.getComponent(), "C");
    // The latest save, "B", comes back first, with one saved position left.
    EXPECT_EQ(search.popPosition(), 1);
    EXPECT_EQ(search.getComponent(), "B");
    EXPECT_EQ(search.popPosition(), 0);
    EXPECT_EQ(search.getComponent(), "A");
    EXPECT_EQ(search.popPosition(), 0);
    EXPECT_EQ(search.getComponent(), "A");
}

TEST(SearchMatches, ComparesLongsDoublesAndStrings)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* search;
        long longCandidate;
        bool longMatches;
        double doubleCandidate;
        bool doubleMatches;
    };
    const Case cases[] = {
        {"Status\\GPIO\\Value=1", 1, true, 1.0, true},
        {"Status\\GPIO\\Value=1", 2, false, 1.5, false},
        {"A\\B<", 5, true, nan, true}, // empty value: always true
        {"V=abc", 0, true, 0.0, true}, // no number reads as 0
        {"V=abc", 5, false, 5.0, false},
        {"Level<-10", -11, true, -10.5, true},
        {"Level<-10", -10, false, -10.0, false},
        {"Level>-10", -9, true, nan, false}, // NaN fails every comparison
        {"Level= 7", 7, true, 7.0, true},    // leading blank skipped
        {"Gain=-10.5", -10, true, -10.5, true}, // a long reads up to the point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        qiro::SearchImpl search(c.search);
        // Each row checks the long and the double overload against the same search.
        EXPECT_EQ(search.matches(c.longCandidate), c.longMatches);
        EXPECT_EQ(search.matches(c.doubleCandidate), c.doubleMatches);
    }
    qiro::SearchImpl nanEqual("V=1");
    // NaN tested for equality with 1 fails as well.
    EXPECT_FALSE(nanEqual.matches(nan));
}

TEST(SearchMatches, StringsCompareOrdinally)
{
    // Strings compare by character code, so case changes the result.
    qiro::SearchImpl greater("x>M");
    EXPECT_TRUE(greater.matches(std::wstring(L"N")));
    EXPECT_FALSE(greater.matches(std::wstring(L"M")));
    EXPECT_TRUE(greater.matches(std::wstring(L"m"))); // lower case sorts after upper case
    qiro::SearchImpl equal("Name=Channel 3");
    EXPECT_TRUE(equal.matches(std::wstring(L"Channel 3")));
    // Equality is exact, including case.
    EXPECT_FALSE(equal.matches(std::wstring(L"channel 3")));
}

TEST(SearchResults, KeptInOrderWithNotifications)
{
    // Overrides the three hooks to record their order, and resultAdded logs the result count it
    // sees.
    struct RecordingSearch : qiro::SearchImpl {
        using SearchImpl::SearchImpl;
        std::vector<std::string> events;
        void resultAdded(void*) override { events.push_back("result:" + std::to_string(getResults().size())); }
        void itemEntered(qiro::Item*) override { events.push_back("entered"); }
        void positionPopped() override { events.push_back("popped"); }
    };
    RecordingSearch search("A\\B");
    EXPECT_TRUE(search.getResults().empty());
    // Only the addresses of p and q are stored, as opaque results.
    int p = 0, q = 0;
    search.addResult(&p);
    search.addResult(&q);
    // Results keep the order they were added in.
    EXPECT_EQ(search.getResults(), (std::vector<void*>{&p, &q}));
    search.enterItem(nullptr);
    search.popPosition();
    // resultAdded runs before the pointer is appended.
    EXPECT_EQ(search.events, (std::vector<std::string>{"result:0", "result:1", "entered", "popped"}));
}

TEST(ComparisonFor, UnknownOperatorComparesForEquality)
{
    // With "?" as the operator, 3 matches 3 but not 4.
    EXPECT_TRUE(qiro::comparisonFor<long>("?").compare(3, 3));
    EXPECT_FALSE(qiro::comparisonFor<long>("?").compare(3, 4));
    // Two lookups of one operator give the same object, so comparisonFor hands back a shared
    // comparison rather than building a new one.
    EXPECT_EQ(&qiro::comparisonFor<long>("<"), &qiro::comparisonFor<long>("<"));
    EXPECT_TRUE(qiro::comparisonFor<std::wstring>(">").compare(L"b", L"a"));
}

} // namespace
