#include "NumberText.h"

#include <charconv>
#include <cmath>

namespace tables {

std::string longText(long value) { return std::to_string(value); }

std::string generalText(double value, int significantDigits)
{
    // Streams write "nan" and "inf" for these; to_chars agrees.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits);
    return std::string(buffer, result.ptr);
}

} // namespace tables
