// The guard at the program's entry and at callback boundaries, and the request table of
// thread messages.

#include "CallbackBoundary.h"
#include "ProgramEntry.h"
#include "RecordingSystemLog.h"
#include "RequestTable.h"
#include "qiro/Exception.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <new>
#include <optional>
#include <stdexcept>

namespace {

using host_test::RecordingSystemLog;

// runGuarded hands back whatever the callable returns, and it writes a report only when something
// escapes the callable.
TEST(ProgramEntry, ResultPassesThroughWithoutReport)
{
    RecordingSystemLog log;
    EXPECT_EQ(host::runGuarded(log, [] { return 3; }), 3);
    EXPECT_TRUE(log.reports.empty());
}

TEST(ProgramEntry, EveryEscapingExceptionGivesOneReportAndExitCodeOne)
{
    // There is one of each kind that can escape: two framework exceptions, std::bad_alloc, another
    // std::exception and a thrown int. All five must be caught.
    const std::function<int()> throwers[] = {
        [] () -> int { throw qiro::NotFoundExceptionImpl(L"no such table"); },
        [] () -> int { throw qiro::InvalidSearchString{"Keyboard"}; },
        [] () -> int { throw std::bad_alloc(); },
        [] () -> int { throw std::runtime_error("plain"); },
        [] () -> int { throw 42; },
    };
    for (const auto& thrower : throwers) {
        RecordingSystemLog log;
        EXPECT_EQ(host::runGuarded(log, thrower), host::crashExitCode);
        ASSERT_EQ(log.reports.size(), 1u);
        // RecordingSystemLog stores "(none)" for a null handler, so this checks that even a thrown
        // int reaches the log with a described record.
        EXPECT_NE(log.reports[0], L"(none)");
    }
}

TEST(ProgramEntry, FrameworkExceptionReportsItsOwnRecord)
{
    RecordingSystemLog log;
    host::runGuarded(log, []() -> int { throw qiro::NotFoundExceptionImpl(L"no such table"); });
    ASSERT_EQ(log.reports.size(), 1u);
    EXPECT_NE(log.reports[0].find(L"no such table"), std::wstring::npos);
}

// The WM_QUIT waiting in this thread's queue, if any: its exit code.
std::optional<int> takeQuit()
{
    // PM_REMOVE takes the message off the queue, so each call sees only the quits posted since the
    // previous call.
    MSG message;
    if (!PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return std::nullopt;
    return static_cast<int>(message.wParam);
}

TEST(CallbackBoundary, ResultPassesThroughWithoutReportOrQuit)
{
    RecordingSystemLog log;
    // While this target exists, failures inside atCallbackBoundary are reported to this log, and
    // their quit is posted to this thread.
    const host::CallbackFailureTarget target(log, GetCurrentThreadId());
    // The first argument is the fallback. It is returned only when the callable throws, as the -7
    // below shows.
    EXPECT_EQ(host::atCallbackBoundary(-1, [] { return 3; }), 3);
    bool ran = false;
    host::atCallbackBoundary([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.reports.empty());
    EXPECT_EQ(takeQuit(), std::nullopt);
}

TEST(CallbackBoundary, AnExceptionIsReportedOnceAndEndsTheProgramWithOne)
{
    const std::function<long()> throwers[] = {
        [] () -> long { throw qiro::NotFoundExceptionImpl(L"no such table"); },
        [] () -> long { throw std::bad_alloc(); },
        [] () -> long { throw 42; },
    };
    for (const auto& thrower : throwers) {
        RecordingSystemLog log;
        const host::CallbackFailureTarget target(log, GetCurrentThreadId());
        // The boundary swallows the throw and returns the fallback, so the callback's caller sees
        // an ordinary return.
        EXPECT_EQ(host::atCallbackBoundary(-7L, thrower), -7L);
        ASSERT_EQ(log.reports.size(), 1u);
        EXPECT_NE(log.reports[0], L"(none)");
        EXPECT_EQ(takeQuit(), std::optional<int>(host::crashExitCode));

        // The program is ending already: a later failure asks again but writes no more reports.
        host::atCallbackBoundary([] { throw std::runtime_error("again"); });
        EXPECT_EQ(log.reports.size(), 1u);
        EXPECT_EQ(takeQuit(), std::optional<int>(host::crashExitCode));
    }
}

// add gives each value its own key, and take hands the value back once and removes it. Keys never
// given out, such as 0 or 12345, and keys already discarded give nothing.
TEST(RequestTable, KeysAreTakenOnceAndUnknownKeysGiveNothing)
{
    host::RequestTable<std::wstring> table;
    const auto first = table.add(L"Tables");
    const auto second = table.add(L"Keyboard");
    EXPECT_NE(first, second);
    EXPECT_EQ(table.take(second), std::optional<std::wstring>(L"Keyboard"));
    EXPECT_EQ(table.take(second), std::nullopt);
    EXPECT_EQ(table.take(0), std::nullopt);
    EXPECT_EQ(table.take(12345), std::nullopt);
    table.discard(first);
    EXPECT_EQ(table.take(first), std::nullopt);
}

} // namespace
