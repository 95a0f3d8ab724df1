#include "NumberText.h"

#include <algorithm>
#include <charconv>

namespace tables {

std::string longText(long value) { return std::to_string(value); }

std::string generalText(double value, int significantDigits)
{
    // More than 17 digits add nothing to a double; the limit keeps every result within the buffer.
    const int digits = std::clamp(significantDigits, 1, 17);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return std::string(buffer, result.ptr);
}

} // namespace tables
