#include "messagelogservice/LogLine.h"

#include "qiro/Text.h"

#include <cstdio>

namespace messagelogservice {
namespace {

// The text as UTF-8 with line breaks as blanks.
std::string oneLine(std::wstring text)
{
    for (wchar_t& c : text)
        if (c == L'\r' || c == L'\n') c = L' ';
    return qiro::toUtf8(text);
}

} // namespace

std::string formatLogLine(const LogTime& time, long level, const std::wstring& source, const std::wstring& text)
{
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03d [%ld] ", time.year, time.month, time.day,
                  time.hour, time.minute, time.second, time.millisecond, level);
    return stamp + oneLine(source) + ": " + oneLine(text) + "\r\n";
}

} // namespace messagelogservice
