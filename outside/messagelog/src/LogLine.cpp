#include "messagelogservice/LogLine.h"

#include "qiro/Text.h"

#include <cstdio>

namespace messagelogservice {
namespace {

std::string oneLine(const std::wstring& text)
{
    std::string result = qiro::narrow(text);
    for (char& c : result) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return result;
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
