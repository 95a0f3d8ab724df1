// The guard at the program's entry and at callback boundaries, and the request table of
// thread messages.

#include "ProgramEntry.h"
#include "RequestTable.h"
#include "qiro/Exception.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

class RecordingSystemLog final : public host::SystemLogService {
public:
    std::vector<std::wstring> reports; // description of each record, "(none)" without one

    void setVersion(const qiro::ModuleVersion&) override {}
    void installTopLevelFilter() override {}
    void setModel(const std::wstring&) override {}
    void setFolders(const std::wstring&) override {}
    void resetStartTime() override {}
    void writeExceptionReport(exceptionhandler::ExceptionHandler* handler) override
    {
        reports.push_back(handler == nullptr ? L"(none)" : handler->getDescription());
    }
    void writeSystemLogDump() override {}
};

TEST(ProgramEntry, ResultPassesThroughWithoutReport)
{
    RecordingSystemLog log;
    EXPECT_EQ(host::runGuarded(log, [] { return 3; }), 3);
    EXPECT_TRUE(log.reports.empty());
}

TEST(ProgramEntry, EveryEscapingExceptionGivesOneReportAndExitCodeOne)
{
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
