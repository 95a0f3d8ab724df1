#include "xmlservice/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace xmlservice {
namespace {

// The number's characters as narrow text, from the first non-blank, with a leading "+" dropped
// (std::from_chars reads only "-"). Characters beyond ASCII cannot belong to a number.
std::string numberText(std::wstring_view text)
{
    std::size_t start = 0;
    while (start < text.size() && (text[start] == L' ' || text[start] == L'\t' || text[start] == L'\r' ||
                                   text[start] == L'\n'))
        ++start;
    if (start < text.size() && text[start] == L'+') {
        ++start;
        if (start < text.size() && text[start] == L'-') return std::string();
    }
    std::string result;
    for (std::size_t i = start; i < text.size() && text[i] < 0x80; ++i) result.push_back(static_cast<char>(text[i]));
    return result;
}

} // namespace

long parseLong(std::wstring_view text)
{
    const std::string digits = numberText(text);
    long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
    return error == std::errc() ? value : 0;
}

double parseDouble(std::wstring_view text)
{
    const std::string digits = numberText(text);
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    // "inf" and "nan" are no decimal numbers.
    return error == std::errc() && std::isfinite(value) ? value : 0.0;
}

} // namespace xmlservice
