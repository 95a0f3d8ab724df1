// Lines of the message log file.

#include "messagelogservice/LogLine.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    messagelogservice::LogTime time;
    long level;
    const wchar_t* source;
    const wchar_t* text;
    const char* expected;
};

TEST(LogLine, OneLinePerEntry)
{
    const LineCase cases[] = {
        {{2026, 3, 9, 7, 5, 3, 42}, 16, L"Tables", L"Cannot read", "2026-03-09 07:05:03.042 [16] Tables: Cannot read\r\n"},
        {{2026, 12, 31, 23, 59, 59, 999}, -1, L"Horm", L"", "2026-12-31 23:59:59.999 [-1] Horm: \r\n"},
        {{2026, 1, 1, 0, 0, 0, 0}, 2, L"A\r\nB", L"one\ntwo\r\n", "2026-01-01 00:00:00.000 [2] A  B: one two  \r\n"},
        {{2026, 1, 1, 0, 0, 0, 0}, 2, L"S", L"\u00E4", "2026-01-01 00:00:00.000 [2] S: \xE4\r\n"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(messagelogservice::formatLogLine(row.time, row.level, row.source, row.text), row.expected);
    }
}

} // namespace
