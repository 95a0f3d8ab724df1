#pragma once

// Narrow and wide texts convert character by character: a narrow byte widens to the wide
// character of the same code (Latin-1), a wide character narrows to its low byte.
// Names, item paths and search components are plain ASCII, so this is exact for them.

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

} // namespace qiro
