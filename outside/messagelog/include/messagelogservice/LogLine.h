#pragma once

// One line of the message log file, made from an entry and the local time it was logged.

#include <string>

namespace messagelogservice {

struct LogTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// "2026-03-09 07:05:03.042 [16] Tables: text\r\n" in UTF-8 (ASCII text stays byte for byte as
// it is). Line breaks inside the source or text become blanks, so every entry stays one line of
// the file.
std::string formatLogLine(const LogTime& time, long level, const std::wstring& source, const std::wstring& text);

} // namespace messagelogservice
