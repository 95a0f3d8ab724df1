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
    };
    for (const auto& row : cases) {
        EXPECT_EQ(messagelogservice::formatLogLine(row.time, row.level, row.source, row.text), row.expected);
    }
}

TEST(LogLine, TextOutsideAsciiIsWrittenAsUtf8)
{
    const LineCase cases[] = {
        {{2026, 1, 1, 0, 0, 0, 0}, 2, L"S", L"\u20AC 5", "2026-01-01 00:00:00.000 [2] S: \xE2\x82\xAC 5\r\n"},
        {{2026, 1, 1, 0, 0, 0, 0}, 2, L"S", L"\u00E4", "2026-01-01 00:00:00.000 [2] S: \xC3\xA4\r\n"},
        {{2026, 1, 1, 0, 0, 0, 0}, 2, L"S\u00DF", L"x", "2026-01-01 00:00:00.000 [2] S\xC3\x9F: x\r\n"},
        {{2026, 1, 1, 0, 0, 0, 0}, 2, L"S", L"\u07FF\u0800\uFFFF", "2026-01-01 00:00:00.000 [2] S: \xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\r\n"},
        // U+1F600 as its surrogate pair, then surrogates without their partner.
        {{2026, 1, 1, 0, 0, 0, 0}, 2, L"S", L"\xD83D\xDE00", "2026-01-01 00:00:00.000 [2] S: \xF0\x9F\x98\x80\r\n"},
        {{2026, 1, 1, 0, 0, 0, 0}, 2, L"S", L"a\xD83D" L"b\xDE00", "2026-01-01 00:00:00.000 [2] S: a\xEF\xBF\xBD" "b\xEF\xBF\xBD\r\n"},
        {{2026, 1, 1, 0, 0, 0, 0}, 2, L"S", L"\xD83D", "2026-01-01 00:00:00.000 [2] S: \xEF\xBF\xBD\r\n"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(messagelogservice::formatLogLine(row.time, row.level, row.source, row.text), row.expected);
    }
}

} // namespace
