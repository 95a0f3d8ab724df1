#include "messagelogservice/LogLine.h"

#include <cstdio>

namespace messagelogservice {
namespace {

void putUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

bool isHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The text as UTF-8 with line breaks as blanks; a surrogate without its partner becomes U+FFFD.
std::string oneLine(const std::wstring& text)
{
    std::string result;
    result.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const wchar_t c = text[at];
        if (c == L'\r' || c == L'\n') {
            result.push_back(' ');
        } else if (isHighSurrogate(c) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
            putUtf8(result, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[at + 1] - 0xDC00));
            ++at;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            putUtf8(result, 0xFFFD);
        } else {
            putUtf8(result, static_cast<char32_t>(c));
        }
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
