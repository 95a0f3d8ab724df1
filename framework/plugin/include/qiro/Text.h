#pragma once

// Narrow and wide texts convert character by character: a narrow byte widens to the wide
// character of the same code (Latin-1), a wide character narrows to its low byte.
// Names, item paths and search components are plain ASCII, so this is exact for them.
// Files meant for people (logs, reports) are written with toUtf8.

#include <string>
#include <string_view>

namespace qiro {

inline std::wstring widen(std::string_view text)
{
    std::wstring result;
    result.reserve(text.size());
    for (char c : text) result.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return result;
}

inline std::string narrow(std::wstring_view text)
{
    std::string result;
    result.reserve(text.size());
    for (wchar_t c : text) result.push_back(static_cast<char>(static_cast<unsigned char>(c & 0xFF)));
    return result;
}

// The text as UTF-8 (ASCII stays byte for byte the same); a surrogate without its partner
// becomes U+FFFD.
inline std::string toUtf8(std::wstring_view text)
{
    const auto put = [](std::string& out, char32_t code) {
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
    };
    const auto isHigh = [](wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    const auto isLow = [](wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const wchar_t c = text[at];
        if (isHigh(c) && at + 1 < text.size() && isLow(text[at + 1])) {
            put(result, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (static_cast<char32_t>(text[at + 1]) - 0xDC00));
            ++at;
        } else if (isHigh(c) || isLow(c)) {
            put(result, 0xFFFD);
        } else {
            put(result, static_cast<char32_t>(c));
        }
    }
    return result;
}

} // namespace qiro
